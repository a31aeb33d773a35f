// Checks the generated sounds under JQ_RES_DIR: every effect, voice and
// piece the game loads exists, decodes, and is fit to play (length, level,
// no clipping, no clicks), the three voices are told apart, and no two
// syllables that a quiz may set against each other sound identical.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "game/hangul/Hangul.h"

namespace {

namespace fs = std::filesystem;

const std::string kRes = JQ_RES_DIR;
const std::string kEffectList = std::string(JQ_SOURCE_DIR) + "/assets/sound/effects.txt";
const std::vector<std::string> kActors = {"Vos", "Ilu", "Marn"};
const std::vector<std::string> kPieces = {"Title", "Lobby", "Battle", "OVER"};
constexpr int kVowelI = 5, kVowelOe = 8, kVowelWe = 19, kVowelUi = 20;

// What the tests need to know about one decoded clip.
struct Clip {
    bool ok = false;
    int rate = 0, channels = 0;
    double seconds = 0, peak = 0, rms = 0;
    double edge = 0;         // larger of |first sample| and |last sample|
    double seam = 0;         // largest jump from the last frame back to the first
    double step = 0;         // 99th percentile of the jumps between neighbouring frames
    double pitch = 0;        // median fundamental of the loud part, Hz (mono clips)
    std::uint64_t hash = 0;  // of the samples as 16-bit PCM
};

// Pitch of one 40 ms frame by normalised autocorrelation. The shortest lag
// that correlates almost as well as the best one is taken, which keeps a
// clear voice from being read an octave low.
double frame_pitch(const std::vector<float>& x, std::size_t start, std::size_t frame, int rate) {
    const std::size_t min_lag = static_cast<std::size_t>(rate / 500),
                      max_lag = static_cast<std::size_t>(rate / 60);
    double energy = 0;
    for (std::size_t i = 0; i < frame; ++i) energy += static_cast<double>(x[start + i]) * x[start + i];
    std::vector<double> norm(max_lag + 1, 0.0);
    double best = 0;
    for (std::size_t lag = min_lag; lag <= max_lag; ++lag) {
        double c = 0, e = 0;
        for (std::size_t i = 0; i < frame; ++i) {
            c += static_cast<double>(x[start + i]) * x[start + i + lag];
            e += static_cast<double>(x[start + i + lag]) * x[start + i + lag];
        }
        norm[lag] = c / std::sqrt(energy * e + 1e-12);
        best = std::max(best, norm[lag]);
    }
    if (best < 0.5) return 0;
    for (std::size_t lag = min_lag + 1; lag < max_lag; ++lag)
        if (norm[lag] >= 0.9 * best && norm[lag] >= norm[lag - 1] && norm[lag] >= norm[lag + 1])
            return static_cast<double>(rate) / static_cast<double>(lag);
    return 0;
}

// Median pitch of the five loudest 40 ms frames, 0 when nothing voiced is
// found. The signal is halved in rate first (60..500 Hz needs no more).
double voice_pitch(const std::vector<float>& in, int rate) {
    std::vector<float> x(in.size() / 2);
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = 0.5f * (in[2 * i] + in[2 * i + 1]);
    rate /= 2;
    const std::size_t frame = static_cast<std::size_t>(rate / 25), hop = static_cast<std::size_t>(rate / 50),
                      max_lag = static_cast<std::size_t>(rate / 60);
    std::vector<std::pair<double, std::size_t>> frames;  // energy, start
    for (std::size_t start = 0; start + frame + max_lag < x.size(); start += hop) {
        double e = 0;
        for (std::size_t i = 0; i < frame; ++i) e += static_cast<double>(x[start + i]) * x[start + i];
        frames.emplace_back(e, start);
    }
    std::sort(frames.rbegin(), frames.rend());
    std::vector<double> pitches;
    for (std::size_t f = 0; f < std::min<std::size_t>(5, frames.size()); ++f)
        if (const double p = frame_pitch(x, frames[f].second, frame, rate); p > 0) pitches.push_back(p);
    if (pitches.empty()) return 0;
    std::nth_element(pitches.begin(), pitches.begin() + static_cast<std::ptrdiff_t>(pitches.size() / 2),
                     pitches.end());
    return pitches[pitches.size() / 2];
}

Clip decode(const std::string& path) {
    Clip c;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return c;
    const vorbis_info* info = ov_info(&vf, -1);
    c.rate = static_cast<int>(info->rate);
    c.channels = info->channels;
    std::vector<std::vector<float>> ch(static_cast<std::size_t>(c.channels));
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&vf);
            return c;
        }
        if (n == 0) break;
        for (int k = 0; k < c.channels; ++k)
            ch[static_cast<std::size_t>(k)].insert(ch[static_cast<std::size_t>(k)].end(), pcm[k], pcm[k] + n);
    }
    ov_clear(&vf);
    const std::size_t frames = ch[0].size();
    if (frames < 2) return c;
    c.ok = true;
    c.seconds = static_cast<double>(frames) / c.rate;
    std::uint64_t h = 14695981039346656037ull;
    double sum = 0;
    std::vector<float> steps;
    for (const auto& x : ch) {
        c.edge = std::max(
            {c.edge, std::fabs(static_cast<double>(x.front())), std::fabs(static_cast<double>(x.back()))});
        c.seam = std::max(c.seam, std::fabs(static_cast<double>(x.back() - x.front())));
        for (std::size_t i = 0; i < frames; ++i) {
            c.peak = std::max(c.peak, std::fabs(static_cast<double>(x[i])));
            sum += static_cast<double>(x[i]) * x[i];
            if (i + 1 < frames) steps.push_back(std::fabs(x[i + 1] - x[i]));
            const auto v = static_cast<std::int16_t>(std::lround(std::clamp(x[i], -1.0f, 1.0f) * 32767.0f));
            for (int b = 0; b < 2; ++b) {
                h ^= static_cast<std::uint8_t>(static_cast<std::uint16_t>(v) >> (8 * b));
                h *= 1099511628211ull;
            }
        }
    }
    c.hash = h;
    c.rms = std::sqrt(sum / static_cast<double>(frames * ch.size()));
    const auto k = static_cast<std::ptrdiff_t>(static_cast<double>(steps.size()) * 0.99);
    std::nth_element(steps.begin(), steps.begin() + k, steps.end());
    c.step = steps[static_cast<std::size_t>(k)];
    if (c.channels == 1) c.pitch = voice_pitch(ch[0], c.rate);
    return c;
}

std::vector<std::string> effect_names() {
    std::ifstream f(kEffectList);
    std::vector<std::string> names;
    std::string line;
    while (std::getline(f, line))
        if (!line.empty() && line[0] != '#') names.push_back(line);
    return names;
}

std::string voice_name(const jq::Hangul& k, int v, int c) {
    return jq::Hangul::voice_name(k.romanisation[static_cast<std::size_t>(v)][static_cast<std::size_t>(c)]);
}

using ClipMap = std::map<std::string, Clip>;
using VoiceClips = std::vector<std::vector<std::vector<Clip>>>;  // [actor][vowel][consonant]

// Each kind of clip is decoded the first time a test asks for it and kept for the rest
// of the process, so the suite decodes every file once however many tests read it.
const ClipMap& effects() {
    static const ClipMap kClips = [] {
        ClipMap m;
        for (const auto& name : effect_names()) m[name] = decode(kRes + "/SE/" + name + ".ogg");
        return m;
    }();
    return kClips;
}

const ClipMap& music() {
    static const ClipMap kClips = [] {
        ClipMap m;
        for (const auto& piece : kPieces) m[piece] = decode(kRes + "/Music/" + piece + ".ogg");
        return m;
    }();
    return kClips;
}

// The syllables of the three voices, decoded on all cores.
const VoiceClips& voices() {
    static const VoiceClips kClips = [] {
        VoiceClips v(kActors.size(),
                     std::vector<std::vector<Clip>>(jq::kVowelCount, std::vector<Clip>(jq::kConsonantCount)));
        const jq::Hangul k;
        constexpr int kPerActor = jq::kVowelCount * jq::kConsonantCount;
        const int total = static_cast<int>(kActors.size()) * kPerActor;
        std::atomic<int> next{0};
        auto worker = [&] {
            for (int i; (i = next++) < total;) {
                const int a = i / kPerActor, vowel = i % kPerActor / jq::kConsonantCount,
                          c = i % jq::kConsonantCount;
                v[static_cast<std::size_t>(a)][static_cast<std::size_t>(vowel)][static_cast<std::size_t>(c)] =
                    decode(kRes + "/Voice/" + kActors[static_cast<std::size_t>(a)] + "/" +
                           voice_name(k, vowel, c) + ".ogg");
            }
        };
        std::vector<std::thread> pool(std::max(2u, std::thread::hardware_concurrency()));
        for (auto& t : pool) t = std::thread(worker);
        for (auto& t : pool) t.join();
        return v;
    }();
    return kClips;
}

const Clip& voice_clip(std::size_t actor, int vowel, int consonant) {
    return voices()[actor][static_cast<std::size_t>(vowel)][static_cast<std::size_t>(consonant)];
}

TEST(GeneratedAudio, EffectListHoldsTheNamesTheGameAsksForOnce) {
    const auto names = effect_names();
    const std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size()) << "a name is listed twice in " << kEffectList;
    // A sample across every caller: interface, quiz, battle flow, items, team
    // skills, each hero, normal enemies and a boss.
    for (const char* needed : {"Touch",
                               "Touch1",
                               "Touch2",
                               "OOO",
                               "XXX",
                               "Score2",
                               "GOAL",
                               "GOAL2",
                               "Poisoned",
                               "ItemMana",
                               "win_good",
                               "Lose",
                               "T_Appears",
                               "SmashBash",
                               "Jieun/Jieun_Skill_3",
                               "Yelim/Poisoning",
                               "Nora/Nora_Lightning",
                               "Queen/Queen_Skill_2",
                               "Tamamo/Tamamo_Skill_Die",
                               "Tamamo/Tamamo_Skill_Fail",
                               "Enemy_5/Poison_Explode_B",
                               "Enemy_7/Fly",
                               "Enemy_8/Enemy_8_Boom",
                               "Enemy_13/Attack",
                               "Enemy_14/Enemy_14_Snow",
                               "Boss_4/Boss_4_Skill4"})
        EXPECT_TRUE(unique.count(needed)) << needed << " is missing from " << kEffectList;
}

TEST(GeneratedAudio, EveryResourceExistsAndDecodes) {
    for (const auto& [name, clip] : effects()) EXPECT_TRUE(clip.ok) << "SE/" << name << ".ogg";
    for (const auto& [name, clip] : music()) EXPECT_TRUE(clip.ok) << "Music/" << name << ".ogg";
    const jq::Hangul k;
    for (std::size_t a = 0; a < kActors.size(); ++a)
        for (int v = 0; v < jq::kVowelCount; ++v)
            for (int c = 0; c < jq::kConsonantCount; ++c)
                EXPECT_TRUE(voice_clip(a, v, c).ok)
                    << "Voice/" << kActors[a] << "/" << voice_name(k, v, c) << ".ogg";
}

TEST(GeneratedAudio, ClipsHaveTheLengthAndLevelOfTheirKind) {
    struct Kind {
        const char* what;
        int rate, channels;
        double min_s, max_s;
    };
    const Kind effect{"effect", 22050, 1, 0.05, 3.0}, voice{"voice", 22050, 1, 0.3, 0.9},
        piece{"music", 44100, 2, 40.0, 90.0};
    auto check = [](const Kind& kind, const std::string& name, const Clip& c) {
        if (!c.ok) return;  // reported by EveryResourceExistsAndDecodes
        SCOPED_TRACE(std::string(kind.what) + " " + name);
        EXPECT_EQ(c.rate, kind.rate);
        EXPECT_EQ(c.channels, kind.channels);
        EXPECT_GE(c.seconds, kind.min_s);
        EXPECT_LE(c.seconds, kind.max_s);
        EXPECT_LT(c.peak, 0.98) << "too close to full scale";
        EXPECT_GT(c.rms, 0.01) << "nearly silent";
    };
    for (const auto& [name, c] : effects()) check(effect, name, c);
    for (const auto& [name, c] : music()) check(piece, name, c);
    for (std::size_t a = 0; a < kActors.size(); ++a)
        for (int v = 0; v < jq::kVowelCount; ++v)
            for (int c = 0; c < jq::kConsonantCount; ++c)
                check(voice, kActors[a] + " " + std::to_string(v) + "/" + std::to_string(c),
                      voice_clip(a, v, c));
}

TEST(GeneratedAudio, ShortClipsStartAndEndQuietly) {
    // A clip that starts or stops on a loud sample clicks when played.
    for (const auto& [name, c] : effects()) EXPECT_LT(c.edge, 0.05) << "SE/" << name;
    for (std::size_t a = 0; a < kActors.size(); ++a)
        for (int v = 0; v < jq::kVowelCount; ++v)
            for (int c = 0; c < jq::kConsonantCount; ++c)
                EXPECT_LT(voice_clip(a, v, c).edge, 0.05) << kActors[a] << " " << v << "/" << c;
}

TEST(GeneratedAudio, MusicLoopsWithoutAClickAtMatchedLevels) {
    double lo = 1e9, hi = -1e9;
    for (const auto& [name, c] : music()) {
        if (!c.ok) continue;
        // Going round from the last frame to the first must be no bigger a
        // jump than the music itself makes between neighbouring frames (99 %
        // of them). A piece whose ringing tail was cut off instead of being
        // carried over into its start fails this.
        EXPECT_LE(c.seam, c.step) << name;
        const double db = 20 * std::log10(c.rms);
        lo = std::min(lo, db);
        hi = std::max(hi, db);
    }
    EXPECT_LT(hi - lo, 1.5) << "pieces differ in loudness by " << hi - lo << " dB";
}

TEST(GeneratedAudio, TheThreeVoicesAreToldApartByPitch) {
    // Vos is the higher woman's voice, Ilu the lower, Marn a man's: for every
    // syllable the pitches keep that order with a clear gap.
    const jq::Hangul k;
    for (int v = 0; v < jq::kVowelCount; ++v)
        for (int c = 0; c < jq::kConsonantCount; ++c) {
            const double vos = voice_clip(0, v, c).pitch, ilu = voice_clip(1, v, c).pitch,
                         marn = voice_clip(2, v, c).pitch;
            EXPECT_GT(vos, ilu * 1.08)
                << voice_name(k, v, c) << ": Vos " << vos << " Hz, Ilu " << ilu << " Hz";
            EXPECT_GT(ilu, marn * 1.5)
                << voice_name(k, v, c) << ": Ilu " << ilu << " Hz, Marn " << marn << " Hz";
        }
}

TEST(GeneratedAudio, NoTwoSyllablesSoundIdenticalExceptOeAndWeAndUiAndI) {
    // ㅚ and ㅞ are said alike, and so are ㅢ and ㅣ after a consonant; each pair
    // shares a similar-sound group the quiz never mixes. Every other pair of
    // syllables must differ, in particular each tense consonant (ㄲ ㄸ ㅃ ㅆ ㅉ)
    // from its plain one.
    const jq::Hangul k;
    for (std::size_t a = 0; a < kActors.size(); ++a) {
        std::map<std::uint64_t, std::pair<int, int>> seen;
        for (int v = 0; v < jq::kVowelCount; ++v)
            for (int c = 0; c < jq::kConsonantCount; ++c) {
                const Clip& clip = voice_clip(a, v, c);
                if (!clip.ok) continue;
                const auto [it, fresh] = seen.emplace(clip.hash, std::make_pair(v, c));
                if (fresh) continue;
                const auto [v0, c0] = it->second;
                const bool oe_we = c0 == c && v0 == kVowelOe && v == kVowelWe;
                const bool i_ui = c0 == c && c != jq::kSilentConsonant && v0 == kVowelI && v == kVowelUi;
                EXPECT_TRUE(oe_we || i_ui)
                    << kActors[a] << ": "
                    << k.syllables[static_cast<std::size_t>(v)][static_cast<std::size_t>(c)] << " ("
                    << voice_name(k, v, c) << ") sounds exactly like "
                    << k.syllables[static_cast<std::size_t>(v0)][static_cast<std::size_t>(c0)];
            }
    }
}

TEST(GeneratedAudio, NoTwoEffectsAreTheSameSound) {
    std::map<std::uint64_t, std::string> seen;
    for (const auto& [name, c] : effects()) {
        if (!c.ok) continue;
        const auto [it, fresh] = seen.emplace(c.hash, name);
        EXPECT_TRUE(fresh) << name << " is identical to " << it->second;
    }
}

}  // namespace
