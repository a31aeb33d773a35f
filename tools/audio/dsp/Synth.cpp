/*
 * Turns layer descriptions into samples. Text values are parsed into a Layer, then render_layer
 * (effects) or render_note (instrument notes) works out start, length, pitch and volume for each
 * copy and hands it to render_one, which adds the samples to a mono buffer. Inside render_one a
 * sample passes from oscillator or noise through the filters, drive and tremolo to the envelope.
 * The caller's Rng is advanced by noise and by pitch jitter, so the order of the calls is part of
 * what determines the output.
 */
#include "tools/audio/dsp/Synth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <tuple>

namespace jq::audio {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The whole string has to be consumed, so "12x" and an empty value throw as well as plain garbage.
double to_double(const std::string& key, const std::string& v) {
    double d = 0;
    const auto* end = v.data() + v.size();
    const auto [p, ec] = std::from_chars(v.data(), end, d);
    if (ec != std::errc() || p != end) throw std::runtime_error("bad number \"" + v + "\" for " + key);
    return d;
}

// A number, a note name, or "a:b" of either.
Sweep to_sweep(const std::string& key, const std::string& v) {
    // Note names are tried first, so "C4:C5" slides from about 261.6 to 523.3 Hz.
    auto one = [&](const std::string& s) {
        double hz = 0;
        if (note_frequency(s, hz)) return hz;
        return to_double(key, s);
    };
    Sweep s;
    s.set = true;
    const auto colon = v.find(':');
    if (colon == std::string::npos) {
        s.a = s.b = one(v);
    } else {
        s.a = one(v.substr(0, colon));
        s.b = one(v.substr(colon + 1));
    }
    return s;
}

std::pair<double, double> to_pair(const std::string& key, const std::string& v) {
    const auto colon = v.find(':');
    if (colon == std::string::npos) throw std::runtime_error(key + " wants RATE:DEPTH, got \"" + v + "\"");
    return {to_double(key, v.substr(0, colon)), to_double(key, v.substr(colon + 1))};
}

// PolyBLEP correction that removes most of the aliasing of the hard edges.
double blep(double t, double dt) {
    // t is the phase in cycles and dt the phase step per sample; only the sample on either side of
    // the wrap is corrected. With dt 0.01 and t 0.005, t becomes 0.5 and the result is -0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double envelope(const Layer& l, double t, double len) {
    if (t < 0 || t >= len) return 0;
    const double rel_start = std::max(0.0, len - l.release);
    auto held = [&](double u) {
        if (u < l.attack) return u / std::max(l.attack, 1e-6);
        u -= l.attack;
        if (u < l.decay) return 1.0 - (1.0 - l.sustain) * (u / std::max(l.decay, 1e-6));
        return l.sustain;
    };
    if (t < rel_start) return held(t);
    const double level = held(rel_start);
    return level * (1.0 - (t - rel_start) / std::max(len - rel_start, 1e-6));
}

// One copy of a layer: start and length in seconds, pitch sweep in Hz.
void render_one(const Layer& l, double start, double len, Sweep freq, double vol, std::vector<float>& out,
                int rate, Rng& rng) {
    const auto first = static_cast<std::ptrdiff_t>(std::llround(start * rate));
    const auto count = static_cast<std::ptrdiff_t>(std::llround(len * rate));
    if (count <= 0) return;
    if (first + count > static_cast<std::ptrdiff_t>(out.size()))
        out.resize(static_cast<std::size_t>(first + count), 0.0f);

    Biquad lp, hp, bp;
    OnePole smooth;
    if (l.smooth > 0) smooth.set(l.smooth, rate);
    // Cut-offs are held below half the sample rate, where the biquad's alpha would reach zero; at
    // 48000 Hz the cap is 21600 Hz.
    const double nyq = rate * 0.45;
    auto refresh = [&](double frac) {
        if (l.lowpass.set) lp.set(Biquad::kLowPass, std::min(nyq, l.lowpass.at(frac)), l.q, rate);
        if (l.highpass.set) hp.set(Biquad::kHighPass, std::min(nyq, l.highpass.at(frac)), l.q, rate);
        if (l.bandpass.set) bp.set(Biquad::kBandPass, std::min(nyq, l.bandpass.at(frac)), l.q, rate);
    };
    refresh(0);

    double phase = 0, mod_phase = 0, crackle_env = 0, crackle_sign = 1;
    const double crackle_decay = std::exp(-1.0 / (0.0015 * rate));
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double frac = static_cast<double>(i) / static_cast<double>(count);
        // Filter coefficients follow their sweeps every 32 samples rather than each sample, which
        // saves the trigonometry. Biquad::set leaves the filter history alone, so the signal
        // carries on across an update.
        if ((i & 31) == 0 && i > 0) refresh(frac);
        double f = freq.at(frac);
        if (l.vib_rate > 0) f *= 1.0 + l.vib_depth * std::sin(kTwoPi * l.vib_rate * t);
        double pm = 0;
        if (l.fm_ratio > 0) {
            // The modulator shifts the phase, in radians, and not the frequency. It is added to
            // the reading position p only, so the carrier's own phase accumulator is not
            // disturbed.
            pm = l.fm_index * std::sin(mod_phase);
            mod_phase += kTwoPi * f * l.fm_ratio / rate;
        }
        // At 0.5 the two correction zones in blep just meet; a larger step would make them
        // overlap.
        const double dt = std::min(0.5, f / rate);
        double p = phase + pm / kTwoPi;
        p -= std::floor(p);
        double s = 0;
        switch (l.wave) {
            case Wave::kSine:
                s = std::sin(kTwoPi * p);
                break;
            case Wave::kSaw:
                s = 2.0 * p - 1.0 - blep(p, dt);
                break;
            case Wave::kSquare: {
                // q is the phase counted from the falling edge: at p == duty it wraps to 0, so the
                // same blep smooths that edge with the opposite sign.
                double q = p + (1.0 - l.duty);
                q -= std::floor(q);
                s = (p < l.duty ? 1.0 : -1.0) + blep(p, dt) - blep(q, dt);
                break;
            }
            case Wave::kTriangle:
                s = 1.0 - 4.0 * std::fabs(p - 0.5);
                break;
            case Wave::kNoise:
                if (l.crackle > 0) {
                    // A per-sample chance: crackle 20 at 48000 Hz starts a click every 2400
                    // samples on average. A new click replaces the envelope of one still ringing.
                    if (rng.uniform() < l.crackle / rate) {
                        crackle_env = 0.3 + 0.7 * rng.uniform();
                        crackle_sign = rng.uniform() < 0.5 ? -1.0 : 1.0;
                    }
                    s = crackle_env * (0.6 * crackle_sign + 0.4 * rng.bipolar());
                    crackle_env *= crackle_decay;
                } else {
                    s = rng.bipolar();
                }
                break;
        }
        // Accumulating the phase, instead of computing it from t, keeps the wave continuous while
        // the frequency changes.
        phase += f / rate;
        phase -= std::floor(phase);

        auto x = static_cast<float>(s);
        if (l.bandpass.set) x = bp.process(x);
        if (l.lowpass.set) x = lp.process(x);
        if (l.highpass.set) x = hp.process(x);
        if (l.smooth > 0) x = smooth.process(x);
        double y = x;
        // Dividing by tanh(1 + drive) maps an input of 1 back to 1. Drive comes before volume and
        // envelope, so the amount of distortion does not fall as the note fades.
        if (l.drive > 0) y = std::tanh(y * (1.0 + l.drive)) / std::tanh(1.0 + l.drive);
        // The gain swings between 1 and 1 - trem_depth, so tremolo with a depth of 0..1 only
        // lowers the level.
        if (l.trem_rate > 0) y *= 1.0 - l.trem_depth * 0.5 * (1.0 + std::sin(kTwoPi * l.trem_rate * t));
        y *= vol * envelope(l, t, len);
        out[static_cast<std::size_t>(first + i)] += static_cast<float>(y);
    }
}

}  // namespace

// 800:200 gives 400 halfway, equal ratios in equal times. An end at zero or below has no such
// ratio, hence the linear path.
double Sweep::at(double frac) const {
    if (a == b) return a;
    if (a > 0 && b > 0) return a * std::pow(b / a, frac);
    return a + (b - a) * frac;
}

Wave parse_wave(const std::string& name) {
    if (name == "sine") return Wave::kSine;
    if (name == "square") return Wave::kSquare;
    if (name == "saw") return Wave::kSaw;
    if (name == "triangle") return Wave::kTriangle;
    if (name == "noise") return Wave::kNoise;
    throw std::runtime_error("unknown wave \"" + name + "\"");
}

// hz is written only on success. The octave is a single digit 0 to 8 and must end the name.
bool note_frequency(const std::string& name, double& hz) {
    static constexpr int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return false;
    int semi = kSemis[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semi;
        ++i;
    } else if (name[i] == 'b') {
        --semi;
        ++i;
    }
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return false;
    const int octave = name[i] - '0';
    // MIDI numbering, with C4 at 60 and A4 at 69. "Db4" gives semi 1, so 61 and about 277.2 Hz.
    const int midi = 12 * (octave + 1) + semi;
    hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    return true;
}

void parse_layer_key(Layer& l, const std::string& key, const std::string& v) {
    if (key == "at")
        l.at = to_double(key, v);
    else if (key == "len")
        l.len = to_double(key, v);
    else if (key == "f")
        l.freq = to_sweep(key, v);
    else if (key == "notes") {
        // The list replaces earlier notes. Since the loop also runs at start == v.size(), an empty
        // value or a trailing comma yields an empty entry, which to_double rejects.
        l.notes.clear();
        std::size_t start = 0;
        while (start <= v.size()) {
            const auto comma = std::min(v.find(',', start), v.size());
            double hz = 0;
            const std::string n = v.substr(start, comma - start);
            if (!note_frequency(n, hz)) hz = to_double(key, n);
            l.notes.push_back(hz);
            start = comma + 1;
        }
    } else if (key == "step")
        l.step = to_double(key, v);
    else if (key == "a")
        l.attack = to_double(key, v);
    else if (key == "d")
        l.decay = to_double(key, v);
    else if (key == "s")
        l.sustain = to_double(key, v);
    else if (key == "r")
        l.release = to_double(key, v);
    else if (key == "vol")
        l.vol = to_double(key, v);
    else if (key == "lp")
        l.lowpass = to_sweep(key, v);
    else if (key == "hp")
        l.highpass = to_sweep(key, v);
    else if (key == "bp")
        l.bandpass = to_sweep(key, v);
    else if (key == "q")
        l.q = to_double(key, v);
    else if (key == "smooth")
        l.smooth = to_double(key, v);
    else if (key == "vib")
        std::tie(l.vib_rate, l.vib_depth) = to_pair(key, v);
    else if (key == "trem")
        std::tie(l.trem_rate, l.trem_depth) = to_pair(key, v);
    else if (key == "fm")
        std::tie(l.fm_ratio, l.fm_index) = to_pair(key, v);
    else if (key == "drive")
        l.drive = to_double(key, v);
    else if (key == "duty")
        l.duty = to_double(key, v);
    else if (key == "crackle")
        l.crackle = to_double(key, v);
    else if (key == "repeat")
        l.repeat = static_cast<int>(to_double(key, v));
    else if (key == "every")
        l.every = to_double(key, v);
    else if (key == "rstep")
        l.rstep = to_double(key, v);
    else if (key == "rdecay")
        l.rdecay = to_double(key, v);
    else if (key == "detune")
        l.detune = to_double(key, v);
    else if (key == "oct")
        l.octave = to_double(key, v);
    else if (key == "jitter")
        l.jitter = to_double(key, v);
    else if (key == "gate")
        l.gate = to_double(key, v);
    else
        throw std::runtime_error("unknown key \"" + key + "\"");
}

// Copies are laid out as repeats times notes: note n of repeat r starts at at + r * every + n *
// step, and volume falls by rdecay per repeat. Copies may overlap, as render_one adds to what is
// there.
void render_layer(const Layer& l, std::vector<float>& out, int rate, Rng& rng) {
    // Lets a layer without notes pass through the inner loop once; the 0.0 is not used as a pitch.
    const std::vector<double> single{0.0};
    const bool arp = !l.notes.empty();
    const auto& pitches = arp ? l.notes : single;
    for (int r = 0; r < std::max(1, l.repeat); ++r) {
        const double vol = l.vol * std::pow(l.rdecay, r);
        for (std::size_t n = 0; n < pitches.size(); ++n) {
            // The random draw happens even when jitter is 0, once per note of each repeat, so the
            // count of draws here does not depend on jitter.
            double ratio = std::pow(2.0, (l.rstep * r + l.jitter * rng.bipolar()) / 12.0);
            Sweep f = l.freq;
            if (arp) {
                // An arpeggio note keeps the layer's slide shape relative to its own pitch.
                const double shape = l.freq.a > 0 ? l.freq.b / l.freq.a : 1.0;
                // With f=400:200 the shape is 0.5, so a 440 Hz note slides from 440 to 220.
                f.a = pitches[n];
                f.b = pitches[n] * shape;
            }
            f.a *= ratio;
            f.b *= ratio;
            render_one(l, l.at + r * l.every + static_cast<double>(n) * l.step, l.len, f, vol, out, rate,
                       rng);
        }
    }
}

// Uses the layer's sound but not its at, len, notes or repeat settings. The release is added after
// the held part: hold 0.5, gate 0.9 and release 0.02 give a length of 0.47, with the release
// starting at 0.45.
void render_note(const Layer& l, double start_s, double hold_s, double hz, double vol,
                 std::vector<float>& out, int rate, Rng& rng) {
    const double ratio = std::pow(2.0, l.octave + l.detune / 1200.0);
    Sweep f{hz * ratio, hz * ratio, true};
    if (l.freq.set && l.freq.a > 0 && l.freq.a != l.freq.b)
        f.b = f.a * l.freq.b / l.freq.a;  // relative slide
    render_one(l, start_s, hold_s * l.gate + l.release, f, vol * l.vol, out, rate, rng);
}

void echo(std::vector<float>& x, int rate, int channels, double delay, double feedback, double mix) {
    // The delay is cut to whole frames before multiplying by the channel count, so each channel
    // echoes into itself: 0.25 s of stereo at 48000 Hz is 24000 values.
    const auto d = static_cast<std::size_t>(delay * rate) * static_cast<std::size_t>(channels);
    if (d == 0 || d >= x.size()) return;
    std::vector<float> wet(x.size(), 0.0f);
    std::vector<double> state(static_cast<std::size_t>(channels), 0.0);
    // Going upwards, wet[i - d] is already final when read, which is what makes the repeats feed
    // back. x stays dry until the mixing loop, so mix does not alter the feedback. The buffer is
    // not extended; the caller must leave room for the tail.
    for (std::size_t i = d; i < x.size(); ++i) {
        double& s = state[i % static_cast<std::size_t>(channels)];
        const double in = x[i - d] + feedback * wet[i - d];
        s += 0.5 * (in - s);  // darken each repeat a little
        wet[i] = static_cast<float>(s);
    }
    for (std::size_t i = 0; i < x.size(); ++i) x[i] += static_cast<float>(mix * wet[i]);
}

// Only coefficients change here. They are divided by a0 so that process needs no division, and the
// floor on q keeps alpha finite when q is 0.
void Biquad::set(Kind kind, double hz, double q, int rate) {
    const double w = kTwoPi * hz / rate, cw = std::cos(w), alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    const double a0 = 1.0 + alpha;
    switch (kind) {
        case kLowPass:
            b0_ = (1 - cw) / 2;
            b1_ = 1 - cw;
            b2_ = (1 - cw) / 2;
            break;
        case kHighPass:
            b0_ = (1 + cw) / 2;
            b1_ = -(1 + cw);
            b2_ = (1 + cw) / 2;
            break;
        case kBandPass:
            b0_ = alpha;
            b1_ = 0;
            b2_ = -alpha;
            break;
    }
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2 * cw / a0;
    a2_ = (1 - alpha) / a0;
}

float Biquad::process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values must be moved before the newer ones overwrite them.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

// The step response closes about 63% of the gap in 1 / (2 pi hz) seconds.
void OnePole::set(double hz, int rate) { k_ = 1.0 - std::exp(-kTwoPi * hz / rate); }

}  // namespace jq::audio
