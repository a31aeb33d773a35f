#pragma once
// The three voices of the syllables and how one syllable is spoken by
// espeak-ng and cut into a clip; shared by jq_voice (which writes the clips)
// and jq_voicemeter (which re-speaks them to measure how much a clip varies
// when nothing but the speed changes).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "game/hangul/Hangul.h"
#include "tools/audio/dsp/Audio.h"
#include "tools/audio/dsp/Ogg.h"

namespace jq::audio {

struct Actor {
    const char* folder;
    const char* variant;  // espeak-ng voice variant
    int pitch;            // -p, 0..99
    int speed;            // -s, words per minute
};

// Vos and Ilu are women (a brighter, higher voice and a calmer, lower one),
// Marn is a man.
inline constexpr std::array<Actor, 3> kActors = {{
    {"Vos", "f3", 72, 140},
    {"Ilu", "f5", 48, 120},
    {"Marn", "m3", 38, 130},
}};

inline constexpr int kConsonantSs = 17;  // ㅆ
inline constexpr int kVowelOe = 8, kVowelWe = 19;
inline constexpr double kTargetLoudness = 0.2;  // RMS of the loudest 50 ms
inline constexpr double kPeakCeiling = 0.85;

// espeak-ng's Korean phonemes of each vowel after s, in the game's vowel
// order (from `espeak-ng -v ko -x` of 사 서 소 ... 싀).
inline constexpr std::array<const char*, kVowelCount> kVowelPhonemes = {
    "'a",  "'@",  "'o",  "'u",  "'u-", "'i",  "'E",  "'e",  "w'e", "w'i", "j'a",
    "j'@", "j'o", "j'u", "j'E", "j'e", "w'a", "w'@", "w'E", "w'e", "'u-j"};

inline std::string espeak_input(const Hangul& k, int v, int c) {
    if (c == kConsonantSs) return std::string("[[s:") + kVowelPhonemes[static_cast<std::size_t>(v)] + "]]";
    return k.syllables[static_cast<std::size_t>(v)][static_cast<std::size_t>(c)];
}

// Cuts the silence espeak-ng leaves around a word: everything before the
// first and after the last 10 ms window louder than 1 % of the peak, keeping
// a short margin, then fades the new ends.
inline Buffer trim(const Buffer& in) {
    const double p = peak(in);
    const auto win = static_cast<std::size_t>(in.rate / 100);
    const std::size_t n = in.data.size();
    if (p <= 0 || n < win) throw std::runtime_error("espeak-ng produced silence");
    std::size_t first = n, last = 0;
    for (std::size_t i = 0; i + win <= n; i += win / 2) {
        double sum = 0;
        for (std::size_t j = i; j < i + win; ++j) sum += static_cast<double>(in.data[j]) * in.data[j];
        if (std::sqrt(sum / static_cast<double>(win)) > p * 0.01) {
            first = std::min(first, i);
            last = std::max(last, i + win);
        }
    }
    const auto lead = static_cast<std::size_t>(0.015 * in.rate),
               tail = static_cast<std::size_t>(0.04 * in.rate);
    first = first > lead ? first - lead : 0;
    last = std::min(n, last + tail);
    Buffer out;
    out.rate = in.rate;
    out.data.assign(in.data.begin() + static_cast<std::ptrdiff_t>(first),
                    in.data.begin() + static_cast<std::ptrdiff_t>(last));
    fade_edges(out, 0.005, 0.03);
    return out;
}

inline void normalise(Buffer& buf) {
    const double gain = std::min(kTargetLoudness / loud_rms(buf), kPeakCeiling / peak(buf));
    apply_gain(buf, gain);
}

// Speaks syllable (v, c) in the actor's voice, `speed_delta` words a minute
// faster than its own speed, through a scratch WAV at `wav`; returns the
// trimmed, normalised clip.
inline Buffer speak(const Hangul& k, const Actor& actor, int v, int c, int speed_delta,
                    const std::string& wav) {
    const int rc = run_program({"espeak-ng", std::string("-v") + "ko+" + actor.variant, "-p",
                                std::to_string(actor.pitch), "-s", std::to_string(actor.speed + speed_delta),
                                "-w", wav, espeak_input(k, v, c)});
    if (rc != 0) throw std::runtime_error("espeak-ng failed");
    Buffer buf = trim(read_wav(wav));
    std::remove(wav.c_str());
    normalise(buf);
    return buf;
}

}  // namespace jq::audio
