#pragma once
// The synthesiser: one "layer" is an oscillator or noise source with an
// ADSR envelope, an optional pitch slide, vibrato, tremolo, FM, drive and
// swept filters. Effects and instruments are both built from layers; the
// text formats of recipes and songs describe layers with the same keys
// (see parse_layer_key).
#include <cstdint>
#include <string>
#include <vector>

namespace jq::audio {

enum class Wave { kSine, kSquare, kSaw, kTriangle, kNoise };

// A value that may slide from a to b over a layer ("800" or "800:200").
struct Sweep {
    double a = 0, b = 0;
    bool set = false;
    // Exponential interpolation for positive values (pitches, cut-offs), linear otherwise.
    double at(double frac) const;
};

struct Layer {
    Wave wave = Wave::kSine;
    double at = 0;     // start, seconds (effects) or beats offset (unused in songs)
    double len = 0.1;  // length in seconds including the release
    Sweep freq{440, 440, true};
    std::vector<double> notes;  // arpeggio: one copy of the layer per note
    double step = 0.08;         // seconds between arpeggio notes
    double attack = 0.002, decay = 0.05, sustain = 1.0, release = 0.02;
    double vol = 0.5;
    Sweep lowpass, highpass, bandpass;  // biquad filters, swept over the layer
    double q = 0.707;
    double smooth = 0;                     // one-pole low-pass cut-off (Hz), 0 = off
    double vib_rate = 0, vib_depth = 0;    // vibrato, depth as a fraction of the frequency
    double trem_rate = 0, trem_depth = 0;  // tremolo, depth 0..1
    double fm_ratio = 0, fm_index = 0;     // sine modulator at ratio x frequency
    double drive = 0;                      // tanh soft clipping amount, 0 = clean
    double duty = 0.5;                     // square wave duty cycle
    double crackle = 0;                    // noise only: clicks per second instead of steady noise
    int repeat = 1;                        // copies of the layer ...
    double every = 0.1;                    // ... this many seconds apart,
    double rstep = 0;                      // each this many semitones higher,
    double rdecay = 1;                     // and this much quieter than the one before
    double detune = 0;                     // cents (instrument layers)
    double octave = 0;                     // octaves (instrument layers)
    double jitter = 0;                     // random pitch wobble per repeat, semitones
    double gate = 0.9;                     // instrument layers: fraction of the note's length held
};

// Deterministic noise so every build renders the same bytes.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed ? seed : 0x9e3779b97f4a7c15ull) {}
    std::uint64_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return s_;
    }
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double bipolar() { return uniform() * 2.0 - 1.0; }

private:
    std::uint64_t s_;
};

// Applies one "key=value" of the layer vocabulary; throws std::runtime_error
// naming the key when it is unknown or its value does not parse.
void parse_layer_key(Layer& layer, const std::string& key, const std::string& value);
Wave parse_wave(const std::string& name);  // throws on an unknown name

// Note names: C4 = middle C, A4 = 440 Hz; sharps "C#4", flats "Db4".
// Returns false when the text is not a note name.
bool note_frequency(const std::string& name, double& hz);

// Mixes one layer into out (mono) at the given sample rate. For instrument
// notes the caller overrides the start, length and pitch; freq_scale
// multiplies the layer's own pitch.
void render_layer(const Layer& layer, std::vector<float>& out, int rate, Rng& rng);
void render_note(const Layer& layer, double start_s, double hold_s, double hz, double vol,
                 std::vector<float>& out, int rate, Rng& rng);

// Feedback echo in place: delay seconds, feedback 0..1, wet mix 0..1, with
// a gentle low-pass in the feedback path so repeats darken.
void echo(std::vector<float>& x, int rate, int channels, double delay, double feedback, double mix);

// Two-pole (RBJ) biquad: low-pass, high-pass or band-pass.
class Biquad {
public:
    enum Kind { kLowPass, kHighPass, kBandPass };
    void set(Kind kind, double hz, double q, int rate);
    float process(float x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole low-pass.
class OnePole {
public:
    void set(double hz, int rate);
    float process(float x) { return static_cast<float>(y_ += k_ * (x - y_)); }

private:
    double k_ = 1, y_ = 0;
};

}  // namespace jq::audio
