// The built voices carry the cues a learner needs to hear the consonants
// apart, measured on the decoded clips of every voice:
// - the vowel starts at least 1.15 times higher (median) after tense and
//   after aspirated consonants than after plain ones;
// - for every vowel and stop place the aspirated lag is at least 40 ms
//   longer than the plain one, and the tense lag no longer than it;
// - no two syllables a question can show together (by the quiz's own
//   similar-sound groups) are the same sound after their first 60 ms;
// - ㅢ after a consonant is said [i], like ㅣ; 의 alone keeps [ɯi].
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/settings_store.h"
#include "game/hangul/Hangul.h"
#include "game/quiz/QuestionDrawer.h"
#include "game/quiz/Scoreboard.h"
#include "tools/audio/dsp/Ogg.h"
#include "tools/audio/dsp/Speech.h"

namespace {

const std::string kRes = JQ_RES_DIR;
const std::array<const char*, 3> kVoices = {"Vos", "Ilu", "Marn"};
constexpr int kPerVoice = jq::kVowelCount * jq::kConsonantCount;

// Plain, tense and aspirated consonant of each place: ㄱㄲㅋ ㄷㄸㅌ ㅂㅃㅍ ㅈㅉㅊ.
struct Place {
    int lenis, tense, aspirated;
};
constexpr std::array<Place, 4> kPlaces = {{{0, 14, 10}, {2, 15, 11}, {5, 16, 12}, {8, 18, 9}}};
constexpr int kVowelI = 5, kVowelEu = 4, kVowelUi = 20;

struct Measured {
    std::string name;
    jq::audio::Onset onset;
    std::vector<jq::audio::SpectrumFrame> spec;
};

// [voice][vowel * 19 + consonant], decoded and measured once on all cores.
const std::vector<std::vector<Measured>>& voices() {
    static const std::vector<std::vector<Measured>> kMeasured = [] {
        std::vector<std::vector<Measured>> m(kVoices.size(), std::vector<Measured>(kPerVoice));
        const jq::Hangul k;
        std::atomic<int> next{0};
        auto worker = [&] {
            for (int i; (i = next++) < static_cast<int>(kVoices.size()) * kPerVoice;) {
                const auto voice = static_cast<std::size_t>(i / kPerVoice);
                const int s = i % kPerVoice;
                Measured& r = m[voice][static_cast<std::size_t>(s)];
                r.name =
                    std::string(kVoices[voice]) + "/" +
                    jq::Hangul::voice_name(k.romanisation[static_cast<std::size_t>(s / jq::kConsonantCount)]
                                                         [static_cast<std::size_t>(s % jq::kConsonantCount)]);
                const jq::audio::Buffer clip = jq::audio::decode_ogg(kRes + "/Voice/" + r.name + ".ogg");
                r.onset = jq::audio::measure_onset(clip);
                r.spec = jq::audio::spectrum(clip);
            }
        };
        std::vector<std::thread> pool(std::max(2u, std::thread::hardware_concurrency()));
        for (auto& t : pool) t = std::thread(worker);
        for (auto& t : pool) t.join();
        return m;
    }();
    return kMeasured;
}

const Measured& at(std::size_t voice, int vowel, int consonant) {
    return voices()[voice][static_cast<std::size_t>(vowel) * jq::kConsonantCount +
                           static_cast<std::size_t>(consonant)];
}

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

TEST(VoiceContrast, TenseAndAspiratedVowelsStartHigher) {
    for (std::size_t voice = 0; voice < kVoices.size(); ++voice) {
        std::vector<double> lenis, tense, aspirated;
        for (int v = 0; v < jq::kVowelCount; ++v)
            for (const Place& p : kPlaces) {
                lenis.push_back(at(voice, v, p.lenis).onset.f0);
                tense.push_back(at(voice, v, p.tense).onset.f0);
                aspirated.push_back(at(voice, v, p.aspirated).onset.f0);
            }
        const double l = median(lenis), t = median(tense), a = median(aspirated);
        EXPECT_GE(t, 1.15 * l) << kVoices[voice] << ": tense " << t << " Hz, plain " << l << " Hz";
        EXPECT_GE(a, 1.15 * l) << kVoices[voice] << ": aspirated " << a << " Hz, plain " << l << " Hz";
    }
}

TEST(VoiceContrast, AspiratedBreathesLongerAndTenseVoicesAtOnce) {
    for (std::size_t voice = 0; voice < kVoices.size(); ++voice)
        for (int v = 0; v < jq::kVowelCount; ++v)
            for (const Place& p : kPlaces) {
                const Measured& l = at(voice, v, p.lenis);
                const Measured& t = at(voice, v, p.tense);
                const Measured& a = at(voice, v, p.aspirated);
                ASSERT_TRUE(l.onset.voiced && t.onset.voiced && a.onset.voiced) << l.name;
                EXPECT_GE(a.onset.lag_ms(), l.onset.lag_ms() + 40.0)
                    << a.name << " " << a.onset.lag_ms() << " ms, " << l.name << " " << l.onset.lag_ms()
                    << " ms";
                EXPECT_LE(t.onset.lag_ms(), l.onset.lag_ms()) << t.name << " " << t.onset.lag_ms() << " ms, "
                                                              << l.name << " " << l.onset.lag_ms() << " ms";
            }
}

TEST(VoiceContrast, NoTwoOptionsOfAQuestionSoundTheSameAfterTheirOpening) {
    // The quiz's own groups say which vowels never meet on one consonant.
    eng::SettingsStore store;
    eng::Random random(1);
    jq::Scoreboard score;
    jq::QuestionDrawer drawer(score, random, jq::Save{store});
    std::array<std::array<bool, jq::kVowelCount>, jq::kVowelCount> kept_apart{};
    for (int v = 0; v < jq::kVowelCount; ++v) {
        drawer.avoid_sound_alikes(v);
        for (int w = 0; w < jq::kVowelCount; ++w)
            kept_apart[static_cast<std::size_t>(v)][static_cast<std::size_t>(w)] = drawer.is_avoided(w);
    }
    for (std::size_t voice = 0; voice < kVoices.size(); ++voice) {
        int same = 0;
        for (int a = 0; a < kPerVoice; ++a)
            for (int b = a + 1; b < kPerVoice; ++b) {
                const int va = a / jq::kConsonantCount, ca = a % jq::kConsonantCount,
                          vb = b / jq::kConsonantCount, cb = b % jq::kConsonantCount;
                if (ca == cb && kept_apart[static_cast<std::size_t>(va)][static_cast<std::size_t>(vb)])
                    continue;
                const Measured& x = voices()[voice][static_cast<std::size_t>(a)];
                const Measured& y = voices()[voice][static_cast<std::size_t>(b)];
                const double d = jq::audio::spectral_distance(x.spec, y.spec, 0.06);
                if (d < 1.0 && ++same <= 10)
                    ADD_FAILURE() << x.name << " and " << y.name << ": " << d << " dB";
            }
        EXPECT_EQ(same, 0) << kVoices[voice] << ": pairs that are one sound after 60 ms";
    }
}

TEST(VoiceContrast, UiAfterAConsonantIsSaidI) {
    for (std::size_t voice = 0; voice < kVoices.size(); ++voice)
        for (int c = 0; c < jq::kConsonantCount; ++c) {
            const Measured& ui = at(voice, kVowelUi, c);
            const double to_i = jq::audio::warped_distance(ui.spec, at(voice, kVowelI, c).spec, 0.0);
            const double to_eu = jq::audio::warped_distance(ui.spec, at(voice, kVowelEu, c).spec, 0.0);
            if (c == jq::kSilentConsonant) {
                // 의 keeps its [ɯ] start: nearer ㅡ than ㅣ would be without it.
                EXPECT_GT(to_i, 1.0) << ui.name;
            } else {
                EXPECT_LT(to_i, 0.5) << ui.name << " is not [i]";
                EXPECT_GT(to_eu, 2.0 * to_i + 1.0) << ui.name;
            }
        }
}

}  // namespace
