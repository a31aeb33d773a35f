// The measurements that check the voices (tools/audio/dsp/Speech.h), on
// made-up clips whose lag, onset pitch and likeness are known: a burst of
// noise (aspiration) before a voiced vowel, a vowel whose pitch glides, two
// clips that differ only in their first 60 ms, and one spoken slower.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "tools/audio/dsp/Speech.h"

namespace {

using jq::audio::Buffer;

constexpr int kRate = 22050;

struct Vowel {
    double f0_start = 200, f0_end = 200;  // a linear glide over the vowel
    double formant = 700;                 // centre of the one formant shaping the harmonics
};

// `silence_s` of silence, `noise_s` of white noise at a quarter of the vowel's
// level, then `vowel_s` of a harmonic vowel, with 5 ms fades at the ends.
Buffer make_clip(double silence_s, double noise_s, double vowel_s, const Vowel& vowel, unsigned seed = 1) {
    Buffer b;
    b.rate = kRate;
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    for (int i = 0; i < static_cast<int>(silence_s * kRate); ++i) b.data.push_back(0.0f);
    for (int i = 0; i < static_cast<int>(noise_s * kRate); ++i) b.data.push_back(0.06f * white(rng));
    const int n = static_cast<int>(vowel_s * kRate);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double f0 = vowel.f0_start + (vowel.f0_end - vowel.f0_start) * t;
        phase += 2 * std::numbers::pi * f0 / kRate;
        double s = 0;
        for (int h = 1; h * f0 < 5000; ++h) {
            const double off = (h * f0 - vowel.formant) / 300.0;
            s += std::exp(-off * off) * std::sin(h * phase) + 0.05 * std::sin(h * phase) / h;
        }
        b.data.push_back(static_cast<float>(0.25 * s));
    }
    jq::audio::fade_edges(b, 0.005, 0.005);
    return b;
}

TEST(SpeechMeasure, OnsetFindsTheLagAndThePitchWhereTheVowelStarts) {
    struct Case {
        const char* what;
        double noise_s;
        Vowel vowel;
    };
    const Case cases[] = {
        {"short lag, a man's pitch", 0.01, {90, 90, 500}},
        {"aspirated, a woman's pitch", 0.08, {245, 245, 800}},
        {"long lag, low woman's pitch", 0.15, {190, 190, 600}},
        // The pitch at the onset is what counts, not the pitch of the whole vowel.
        {"rising pitch", 0.03, {150, 260, 700}},
        {"falling pitch", 0.03, {260, 150, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double silence = 0.015;
        const auto onset = jq::audio::measure_onset(make_clip(silence, c.noise_s, 0.4, c.vowel));
        ASSERT_TRUE(onset.voiced);
        EXPECT_NEAR(onset.sound_s, silence, 0.004);
        EXPECT_NEAR(onset.lag_ms(), c.noise_s * 1000, 20.0);
        // Within 50 ms of the onset a glide of 110 Hz over 0.4 s moves at most 14 Hz.
        EXPECT_NEAR(onset.f0, c.vowel.f0_start, c.vowel.f0_start * 0.02 + 15.0);
        EXPECT_GT(std::fabs(onset.f0 - c.vowel.f0_end), std::fabs(c.vowel.f0_end - c.vowel.f0_start) * 0.7);
    }
    // Lags are told apart in the right order and about the right difference.
    const Vowel v{200, 200, 700};
    const double lenis = jq::audio::measure_onset(make_clip(0.015, 0.02, 0.4, v)).lag_ms();
    const double aspirated = jq::audio::measure_onset(make_clip(0.015, 0.07, 0.4, v)).lag_ms();
    EXPECT_NEAR(aspirated - lenis, 50.0, 6.0);
}

TEST(SpeechMeasure, NoiseAloneHasNoVoicing) {
    const auto onset = jq::audio::measure_onset(make_clip(0.015, 0.5, 0.0, {}));
    EXPECT_FALSE(onset.voiced);
}

TEST(SpeechMeasure, DistancesTellTwinsFromDifferentVowelsAndForgiveTempo) {
    using jq::audio::spectral_distance;
    using jq::audio::spectrum;
    using jq::audio::warped_distance;
    const Vowel a{200, 180, 700}, b{200, 180, 1800};
    // Two clips that differ only in their first 40 ms: a twin beyond 60 ms.
    Buffer ka = make_clip(0.0, 0.04, 0.4, a, 1), ta = make_clip(0.0, 0.04, 0.4, a, 2);
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.04 * kRate); ++i) ta.data[i] *= 3.0f;
    const auto ska = spectrum(ka), sta = spectrum(ta);
    EXPECT_GT(spectral_distance(ska, sta, 0.0), 0.3) << "the clips do differ at the start";
    EXPECT_LT(spectral_distance(ska, sta, 0.06), 0.01);
    EXPECT_LT(warped_distance(ska, sta, 0.06), 0.01);
    // Another vowel is far away however the frames are matched.
    const auto other = spectrum(make_clip(0.0, 0.04, 0.4, b, 1));
    EXPECT_GT(spectral_distance(ska, other, 0.06), 10.0);
    EXPECT_GT(warped_distance(ska, other, 0.06), 10.0);
    // The same vowel 10 % longer: matching the frames over time forgives the
    // tempo, comparing them one by one does not.
    const auto slower = spectrum(make_clip(0.0, 0.044, 0.44, a, 1));
    EXPECT_LT(warped_distance(ska, slower, 0.06), 0.25 * spectral_distance(ska, slower, 0.06));
    EXPECT_LT(warped_distance(ska, slower, 0.06), 0.2 * warped_distance(ska, other, 0.06));
}

}  // namespace
