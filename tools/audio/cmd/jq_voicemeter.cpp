// Measures the voices written by jq_voice: for every clip the aspiration lag
// and the pitch at the vowel's onset, and for every two syllables of one
// voice that a quiz question can show side by side, how far apart they sound
// after their first 60 ms compared with how much either clip changes when it
// is spoken again 10 words a minute faster or slower (re-speaking noise).
//
//   jq_voicemeter <res dir> <report.tsv>
//   jq_voicemeter --measure <clip.wav|clip.ogg>...
//
// The second form prints the lag and onset pitch of each clip, and the
// distances after 60 ms of each clip from the first (for trying a voice out).
//
// The report holds one line per clip (voice, name, lag in ms, onset pitch in
// Hz, re-speaking noise, its nearest neighbour and their distance) and ends
// with the near twins, pairs no further apart than their noise. The summary
// printed on stdout gives per voice the median onset pitch after lenis, tense
// and aspirated consonants, the median lag of each consonant and the twin
// count per contrast.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/hangul/Hangul.h"
#include "tools/audio/cmd/Parallel.h"
#include "tools/audio/cmd/Speaker.h"
#include "tools/audio/dsp/Ogg.h"
#include "tools/audio/dsp/Speech.h"

namespace {

using namespace jq::audio;

constexpr double kSkipSeconds = 0.06;
constexpr int kSpeedStep = 10;

struct Measured {
    Onset onset;
    std::vector<SpectrumFrame> spec;
    double noise = 0;
    int nearest = -1;
    double nearest_distance = 1e9;
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

}  // namespace

int measure_files(int argc, char** argv) {
    std::vector<SpectrumFrame> first;
    for (int i = 2; i < argc; ++i) {
        const std::string path = argv[i];
        const Buffer clip = path.ends_with(".ogg") ? decode_ogg(path) : read_wav(path);
        const Onset onset = measure_onset(clip);
        const auto spec = spectrum(clip);
        if (i == 2) first = spec;
        std::printf(
            "%s\t%.3f s\tlag %.1f ms\tonset F0 %.1f Hz\tfrom first: %.2f dB frame by frame, %.2f dB warped\n",
            path.c_str(), clip.seconds(), onset.voiced ? onset.lag_ms() : -1.0, onset.f0,
            spectral_distance(first, spec, kSkipSeconds), warped_distance(first, spec, kSkipSeconds));
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--measure") {
        try {
            return measure_files(argc, argv);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "jq_voicemeter: %s\n", e.what());
            return 1;
        }
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s res_dir report.tsv\n", argv[0]);
        return 2;
    }
    try {
        const std::string res = argv[1], report_path = argv[2];
        const jq::Hangul korean;
        constexpr int kPerActor = jq::kVowelCount * jq::kConsonantCount;
        const std::size_t total = kActors.size() * kPerActor;
        auto name_of = [&](int i) {
            const int v = i / jq::kConsonantCount, c = i % jq::kConsonantCount;
            return jq::Hangul::voice_name(
                korean.romanisation[static_cast<std::size_t>(v)][static_cast<std::size_t>(c)]);
        };
        const std::string tmp_dir =
            std::filesystem::temp_directory_path() / ("jq_voicemeter." + std::to_string(::getpid()));
        std::filesystem::create_directories(tmp_dir);

        std::vector<Measured> m(total);
        // One job per vowel and voice: the syllables are re-spoken a vowel at a
        // time, as jq_voice speaks them.
        parallel_for(kActors.size() * jq::kVowelCount, "vowels measured", [&](std::size_t job) {
            const std::size_t a = job / jq::kVowelCount;
            const int v = static_cast<int>(job % jq::kVowelCount);
            const Actor& actor = kActors[a];
            const std::string prefix = tmp_dir + "/" + actor.folder + "_" + std::to_string(v);
            const auto slower = speak_vowel(korean, actor, v, -kSpeedStep, prefix);
            const auto faster = speak_vowel(korean, actor, v, kSpeedStep, prefix);
            for (int c = 0; c < jq::kConsonantCount; ++c) {
                const int s = v * jq::kConsonantCount + c;
                Measured& r = m[a * kPerActor + static_cast<std::size_t>(s)];
                const Buffer clip = decode_ogg(res + "/Voice/" + actor.folder + "/" + name_of(s) + ".ogg");
                r.onset = measure_onset(clip);
                r.spec = spectrum(clip);
                const auto k = static_cast<std::size_t>(c);
                r.noise = (warped_distance(r.spec, spectrum(slower[k]), kSkipSeconds) +
                           warped_distance(r.spec, spectrum(faster[k]), kSkipSeconds)) /
                          2;
            }
        });
        std::filesystem::remove_all(tmp_dir);

        struct Twin {
            std::size_t actor;
            int a, b;
            double distance, noise;
            bool same;  // frame by frame the same sound after the first 60 ms
        };
        std::vector<Twin> twins;
        // Row r holds the distances of syllable a to every b > a of one voice
        // (negative where the quiz keeps the two apart).
        constexpr double kSameDb = 1.0;  // frame by frame closer than this: the same sound
        std::vector<std::vector<double>> rows(total), aligned(total);
        parallel_for(
            total, "compared",
            [&](std::size_t r) {
                const std::size_t base = r / kPerActor * kPerActor;
                const int a = static_cast<int>(r % kPerActor);
                const int va = a / jq::kConsonantCount, ca = a % jq::kConsonantCount;
                for (int b = a + 1; b < kPerActor; ++b) {
                    const int vb = b / jq::kConsonantCount, cb = b % jq::kConsonantCount;
                    const bool apart = ca == cb && sound_group(va) == sound_group(vb);
                    const auto& sb = m[base + static_cast<std::size_t>(b)].spec;
                    rows[r].push_back(apart ? -1.0 : warped_distance(m[r].spec, sb, kSkipSeconds));
                    aligned[r].push_back(apart ? -1.0 : spectral_distance(m[r].spec, sb, kSkipSeconds));
                }
            },
            0, false);
        for (std::size_t r = 0; r < total; ++r) {
            const std::size_t actor = r / kPerActor, base = actor * kPerActor;
            const int a = static_cast<int>(r % kPerActor);
            for (int b = a + 1; b < kPerActor; ++b) {
                const double d = rows[r][static_cast<std::size_t>(b - a - 1)];
                if (d < 0) continue;
                Measured& ma = m[r];
                Measured& mb = m[base + static_cast<std::size_t>(b)];
                if (d < ma.nearest_distance) ma.nearest_distance = d, ma.nearest = b;
                if (d < mb.nearest_distance) mb.nearest_distance = d, mb.nearest = a;
                const double noise = std::max(ma.noise, mb.noise);
                const bool same = aligned[r][static_cast<std::size_t>(b - a - 1)] < kSameDb;
                if (d <= noise || same) twins.push_back({actor, a, b, d, noise, same});
            }
        }

        std::ofstream out(report_path);
        out << "# voice\tname\tlag_ms\tonset_f0\tnoise\tnearest\tdistance\n";
        for (std::size_t i = 0; i < total; ++i) {
            const auto a = i / kPerActor;
            const int s = static_cast<int>(i % kPerActor);
            char line[256];
            std::snprintf(line, sizeof line, "%s\t%s\t%.1f\t%.1f\t%.2f\t%s\t%.2f\n", kActors[a].folder,
                          name_of(s).c_str(), m[i].onset.voiced ? m[i].onset.lag_ms() : -1.0, m[i].onset.f0,
                          m[i].noise, name_of(m[i].nearest).c_str(), m[i].nearest_distance);
            out << line;
        }
        out << "# near twins: voice\tname\tname\tdistance\tnoise\tsame after 60 ms\n";
        for (const Twin& t : twins) {
            char line[256];
            std::snprintf(line, sizeof line, "#twin\t%s\t%s\t%s\t%.2f\t%.2f\t%s\n", kActors[t.actor].folder,
                          name_of(t.a).c_str(), name_of(t.b).c_str(), t.distance, t.noise,
                          t.same ? "same" : "");
            out << line;
        }
        if (!out) throw std::runtime_error("cannot write " + report_path);

        for (std::size_t actor = 0; actor < kActors.size(); ++actor) {
            const std::size_t base = actor * kPerActor;
            auto at = [&](int v, int c) -> const Measured& {
                return m[base + static_cast<std::size_t>(v * jq::kConsonantCount + c)];
            };
            auto f0_of = [&](const std::array<int, 4>& set) {
                std::vector<double> hz;
                for (int v = 0; v < jq::kVowelCount; ++v)
                    for (int c : set)
                        if (at(v, c).onset.voiced) hz.push_back(at(v, c).onset.f0);
                return median(hz);
            };
            const double lenis = f0_of(kLenis), tense = f0_of(kTense), asp = f0_of(kAspirated);
            std::printf("%s: onset F0 lenis/tense/aspirated %.0f / %.0f / %.0f Hz (x%.2f / x%.2f)\n",
                        kActors[actor].folder, lenis, tense, asp, tense / lenis, asp / lenis);
            for (std::size_t p = 0; p < kLenis.size(); ++p) {
                auto lag_of = [&](int c) {
                    std::vector<double> ms;
                    for (int v = 0; v < jq::kVowelCount; ++v)
                        if (at(v, c).onset.voiced) ms.push_back(at(v, c).onset.lag_ms());
                    return median(ms);
                };
                int short_asp = 0, long_tense = 0;
                for (int v = 0; v < jq::kVowelCount; ++v) {
                    const double l = at(v, kLenis[p]).onset.lag_ms();
                    if (at(v, kAspirated[p]).onset.lag_ms() < l + 40) ++short_asp;
                    if (at(v, kTense[p]).onset.lag_ms() > l) ++long_tense;
                }
                std::printf(
                    "  lag %s/%s/%s: %.0f / %.0f / %.0f ms; aspirated < lenis+40 ms for %d, "
                    "tense > lenis for %d of 21 vowels\n",
                    korean.consonant[static_cast<std::size_t>(kLenis[p])].c_str(),
                    korean.consonant[static_cast<std::size_t>(kTense[p])].c_str(),
                    korean.consonant[static_cast<std::size_t>(kAspirated[p])].c_str(), lag_of(kLenis[p]),
                    lag_of(kTense[p]), lag_of(kAspirated[p]), short_asp, long_tense);
            }
            std::map<std::string, int> per_contrast, same_per_contrast;
            for (const Twin& t : twins) {
                if (t.actor != actor) continue;
                const int va = t.a / jq::kConsonantCount, ca = t.a % jq::kConsonantCount,
                          vb = t.b / jq::kConsonantCount, cb = t.b % jq::kConsonantCount;
                std::string key;
                if (va == vb)
                    key = korean.consonant[static_cast<std::size_t>(ca)] + "/" +
                          korean.consonant[static_cast<std::size_t>(cb)];
                else if (ca == cb)
                    key = korean.vowel[static_cast<std::size_t>(va)] + "/" +
                          korean.vowel[static_cast<std::size_t>(vb)];
                else
                    key = "both letters";
                if (t.distance <= t.noise) ++per_contrast[key];
                if (t.same) ++same_per_contrast[key];
            }
            auto print = [](const char* what, const std::map<std::string, int>& counts) {
                int count = 0;
                for (const auto& [key, n] : counts) count += n;
                std::printf("  %s: %d", what, count);
                for (const auto& [key, n] : counts) std::printf("  %s %d", key.c_str(), n);
                std::printf("\n");
            };
            print("the same sound after 60 ms", same_per_contrast);
            print("within re-speaking noise", per_contrast);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "jq_voicemeter: %s\n", e.what());
        return 1;
    }
    return 0;
}
