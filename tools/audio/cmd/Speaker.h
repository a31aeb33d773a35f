#pragma once
// The three voices of the syllables and how the syllables of one vowel are
// spoken by espeak-ng and made into clips; shared by jq_voice (which writes
// the clips) and jq_voicemeter (which re-speaks them to measure how much a
// clip varies when nothing but the speed changes).
//
// Korean tells its three kinds of stop apart by more than the burst: after a
// tense (ㄲ ㄸ ㅃ ㅆ ㅉ) or an aspirated (ㅊ ㅋ ㅌ ㅍ) consonant the vowel starts
// clearly higher than after a plain one, a tense stop lets the voicing start
// at once, and an aspirated one holds a long breath before it. espeak-ng
// speaks all three at one pitch with lags that barely differ (its tense
// stops even come out with a longer lag than the plain ones), so each
// syllable is spoken here as follows:
//
// - ㄱ and ㄷ as the voiceless, lightly breathed [k] and [t] that Korean
//   says at the start of a word (espeak-ng's own ㄷ is a voiced [d], whose
//   voicing starts before the burst, so no tense stop could voice sooner;
//   its ㅂ is already [p]);
// - tense and aspirated syllables with a higher base pitch (-p) than the
//   voice's own, which raises the vowel's onset by about a fifth;
// - a tense stop's gap between burst and voicing cut to a little less than
//   the plain stop's of the same vowel (shorten_lag);
// - an aspirated stop's breath lengthened with its own noise until it is at
//   least 50 ms longer than the plain stop's lag (lengthen_aspiration);
// - ㄲ and ㅃ before a glide from the voiced [g] and [b] (espeak-ng's ㄱ is
//   "g", 갸 "gj'a"): espeak-ng's own tense stops before [j] or [w] differ
//   only in their first 40 ms (꺄 and 땨, 뽜 and 똬 are one sound to the
//   ear); with the raised pitch and the cut lag the voiced phonemes make a
//   tense syllable that keeps its place;
// - ㅢ after a consonant as [i], which is how it is said there (희 = [hi]);
//   only 의 itself keeps [ɯi]. The clip is then the ㅣ syllable's, and the
//   quiz keeps ㅣ and ㅢ in one similar-sound group that never meets.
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
#include "tools/audio/dsp/Speech.h"
#include "tools/audio/dsp/Splice.h"

namespace jq::audio {

struct Actor {
    const char* folder;
    const char* variant;  // espeak-ng voice variant
    int pitch;            // -p, 0..99
    int high_pitch;       // -p after tense and aspirated consonants
    int speed;            // -s, words per minute
};

// Vos and Ilu are women (a brighter, higher voice and a calmer, lower one),
// Marn is a man.
inline constexpr std::array<Actor, 3> kActors = {{
    {"Vos", "f3", 72, 92, 140},
    {"Ilu", "f5", 48, 68, 120},
    {"Marn", "m3", 38, 58, 130},
}};

inline constexpr int kConsonantG = 0, kConsonantD = 2;      // ㄱ ㄷ
inline constexpr int kConsonantKk = 14, kConsonantPp = 16;  // ㄲ ㅃ
inline constexpr int kConsonantSs = 17;                     // ㅆ
inline constexpr int kVowelI = 5, kVowelOe = 8, kVowelWe = 19, kVowelUi = 20;

// The plain, tense and aspirated consonant of each stop and affricate place
// (ㄱ ㄷ ㅂ ㅈ), as game consonant indices.
inline constexpr std::array<int, 4> kLenis = {0, 2, 5, 8};
inline constexpr std::array<int, 4> kTense = {14, 15, 16, 18};
inline constexpr std::array<int, 4> kAspirated = {10, 11, 12, 9};

// The vowels the quiz never sets against each other on one consonant (its
// similar-sound groups, as the question drawing keeps them); any other two
// syllables of one voice can meet in one question.
inline int sound_group(int vowel) {
    switch (vowel) {
        case 0:
        case 10:
            return 100;  // ㅏ ㅑ
        case 5:
        case 20:
            return 101;  // ㅣ ㅢ
        case 6:
        case 7:
        case 14:
        case 15:
            return 102;  // ㅐ ㅔ ㅒ ㅖ
        case 8:
        case 18:
        case 19:
            return 103;  // ㅚ ㅙ ㅞ
        default:
            return vowel;
    }
}

inline bool is_tense(int c) { return c >= 14; }
inline bool is_aspirated(int c) { return c >= 9 && c <= 12; }
inline constexpr double kTargetLoudness = 0.2;  // RMS of the loudest 50 ms
inline constexpr double kPeakCeiling = 0.85;

// espeak-ng's Korean phonemes of each vowel after s, in the game's vowel
// order (from `espeak-ng -v ko -x` of 사 서 소 ... 싀).
inline constexpr std::array<const char*, kVowelCount> kVowelPhonemes = {
    "'a",  "'@",  "'o",  "'u",  "'u-", "'i",  "'E",  "'e",  "w'e", "w'i", "j'a",
    "j'@", "j'o", "j'u", "j'E", "j'e", "w'a", "w'@", "w'E", "w'e", "'u-j"};

// Vowels that open with a glide, [j] or [w].
inline bool has_glide(int v) { return v >= 8 && v <= 19; }

inline std::string espeak_input(const Hangul& k, int v, int c) {
    if (v == kVowelUi && c != kSilentConsonant) v = kVowelI;
    const std::string vowel = kVowelPhonemes[static_cast<std::size_t>(v)];
    if (c == kConsonantG) return "[[k" + vowel + "]]";
    if (c == kConsonantD) return "[[t" + vowel + "]]";
    if (c == kConsonantKk && has_glide(v)) return "[[g" + vowel + "]]";
    if (c == kConsonantPp && has_glide(v)) return "[[b" + vowel + "]]";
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

inline constexpr double kLongestSpoken = 0.84;  // seconds

// Speaks syllable (v, c) in the actor's voice, `speed_delta` words a minute
// faster than its own speed, through a scratch WAV at `wav`; returns the
// trimmed, normalised clip, before the edits of its opening.
inline Buffer speak(const Hangul& k, const Actor& actor, int v, int c, int speed_delta,
                    const std::string& wav) {
    const int pitch = is_tense(c) || is_aspirated(c) ? actor.high_pitch : actor.pitch;
    // A syllable that would run past kLongestSpoken is said a little faster,
    // 5 words a minute at a time, leaving room for a lengthened breath.
    for (int faster = 0;; faster += 5) {
        const int rc = run_program(
            {"espeak-ng", std::string("-v") + "ko+" + actor.variant, "-p", std::to_string(pitch), "-s",
             std::to_string(actor.speed + speed_delta + faster), "-w", wav, espeak_input(k, v, c)});
        if (rc != 0) throw std::runtime_error("espeak-ng failed");
        Buffer buf = trim(read_wav(wav));
        std::remove(wav.c_str());
        if (buf.seconds() > kLongestSpoken && faster < 40) continue;
        normalise(buf);
        return buf;
    }
}

inline constexpr double kTenseMargin = 0.004;      // a tense lag ends this much before the plain one
inline constexpr double kAspirationMargin = 0.05;  // an aspirated lag exceeds the plain one by this much
inline constexpr double kShortestLag = 0.008;

// The clips of every consonant with vowel v, [consonant], with the opening
// of each tense and aspirated stop set against the plain stop of its place.
// `wav_prefix` names the scratch files.
inline std::array<Buffer, kConsonantCount> speak_vowel(const Hangul& k, const Actor& actor, int v,
                                                       int speed_delta, const std::string& wav_prefix) {
    // After a consonant ㅢ is the ㅣ syllable, edits and all; only 의 is its own.
    if (v == kVowelUi) {
        auto clips = speak_vowel(k, actor, kVowelI, speed_delta, wav_prefix);
        clips[static_cast<std::size_t>(kSilentConsonant)] =
            speak(k, actor, v, kSilentConsonant, speed_delta, wav_prefix + "_ui.wav");
        return clips;
    }
    std::array<Buffer, kConsonantCount> clips;
    for (int c = 0; c < kConsonantCount; ++c)
        clips[static_cast<std::size_t>(c)] =
            speak(k, actor, v, c, speed_delta, wav_prefix + "_" + std::to_string(c) + ".wav");
    for (std::size_t p = 0; p < kLenis.size(); ++p) {
        const double lenis = measure_onset(clips[static_cast<std::size_t>(kLenis[p])]).lag_ms() / 1000.0;
        Buffer& tense = clips[static_cast<std::size_t>(kTense[p])];
        // The voicing found after a cut moves a little, so cut until it is early enough.
        const double want = std::max(kShortestLag, lenis - kTenseMargin);
        for (int round = 0; round < 4; ++round) {
            const Onset t = measure_onset(tense);
            if (!t.voiced || t.lag_ms() / 1000.0 <= want) break;
            if (shorten_lag(tense, t, t.lag_ms() / 1000.0 - want) <= 0) break;
        }
        Buffer& aspirated = clips[static_cast<std::size_t>(kAspirated[p])];
        const double need = lenis + kAspirationMargin;
        for (int round = 0; round < 4; ++round) {
            const Onset a = measure_onset(aspirated);
            if (!a.voiced || a.lag_ms() / 1000.0 >= need) break;
            if (!lengthen_aspiration(aspirated, a, need - a.lag_ms() / 1000.0,
                                     static_cast<unsigned>(v * 131 + kAspirated[p] + round)))
                break;
        }
    }
    return clips;
}

}  // namespace jq::audio
