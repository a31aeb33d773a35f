// Speaks the 399 open syllables in the three voices of the Hangul chart and
// the quiz, with espeak-ng, and writes them as Voice/<actor>/<name>.ogg,
// <name> being the syllable's romanisation without "/".
//
//   jq_voice <out dir> <index file>
//
// Each clip is the Hangul syllable spoken by espeak-ng's Korean voice as
// Speaker.h describes (higher onset after tense and aspirated consonants,
// tense and aspirated lags set against the plain stop's); silence is trimmed
// from both ends, the loudness brought to one level and the result encoded
// as Ogg.
//
// espeak-ng 1.51 reads every ㅆ syllable exactly like its ㅅ twin (사 and 싸
// give the same samples), which would make two quiz answers sound alike.
// For ㅆ the tool therefore feeds phoneme input with a lengthened s, built
// from espeak-ng's own phonemes of the ㅅ syllable (`espeak-ng -v ko -x 사`
// shows "s'a"; 싸 becomes [[s:'a]]).
//
// espeak-ng also says ㅚ exactly like ㅞ (괴 = 궤). That is how most speakers
// pronounce them today, and the quiz keeps ㅚ ㅙ ㅞ in one similar-sound
// group that never meets in one question, so those pairs stay as they are.
//
// The build fails, naming the clip, when a decoded clip is silent or clipped
// or lasts outside 0.3 .. 0.9 s, when a voice breaks the contrasts (median
// onset pitch after tense and after aspirated consonants at least 1.15 times
// the plain one's; for every vowel and stop place an aspirated lag at least
// 40 ms longer than the plain one and a tense lag no longer), or when two
// syllables a question can show together are the same sound after their
// first 60 ms (frame by frame within 1 dB) or identical.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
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

constexpr double kMinSeconds = 0.3, kMaxSeconds = 0.9;
constexpr double kClipPeak = 0.98, kSilentRms = 0.01;
constexpr double kPitchRatio = 1.15;
constexpr double kAspiratedLead = 40.0;  // ms
constexpr double kSkipSeconds = 0.06, kSameDb = 1.0;
constexpr int kQuality = 3;
constexpr int kPerActor = jq::kVowelCount * jq::kConsonantCount;

struct Built {
    ClipInfo info;
    Onset onset;
    std::vector<SpectrumFrame> spec;
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Lists the clips of `clips` (one voice, [vowel * 19 + consonant]) that
// break the contrasts between plain, tense and aspirated.
std::vector<std::string> check_contrasts(const char* voice, const Built* clips) {
    std::vector<std::string> faults;
    auto at = [&](int v, int c) -> const Built& { return clips[v * jq::kConsonantCount + c]; };
    auto onset_pitch = [&](const std::array<int, 4>& set) {
        std::vector<double> hz;
        for (int v = 0; v < jq::kVowelCount; ++v)
            for (const int c : set) hz.push_back(at(v, c).onset.f0);
        return median(hz);
    };
    const double lenis = onset_pitch(kLenis), tense = onset_pitch(kTense),
                 aspirated = onset_pitch(kAspirated);
    if (tense < kPitchRatio * lenis || aspirated < kPitchRatio * lenis)
        faults.push_back(std::string(voice) + ": median onset pitch after plain/tense/aspirated " +
                         std::to_string(lenis) + " / " + std::to_string(tense) + " / " +
                         std::to_string(aspirated) + " Hz, not 1.15 times higher");
    for (int v = 0; v < jq::kVowelCount; ++v)
        for (std::size_t p = 0; p < kLenis.size(); ++p) {
            const Built& l = at(v, kLenis[p]);
            const Built& t = at(v, kTense[p]);
            const Built& a = at(v, kAspirated[p]);
            if (t.onset.lag_ms() > l.onset.lag_ms())
                faults.push_back(t.info.name + " voices after " + std::to_string(t.onset.lag_ms()) +
                                 " ms, later than " + l.info.name + " (" + std::to_string(l.onset.lag_ms()) +
                                 " ms)");
            if (a.onset.lag_ms() < l.onset.lag_ms() + kAspiratedLead)
                faults.push_back(a.info.name + " voices after " + std::to_string(a.onset.lag_ms()) +
                                 " ms, less than 40 ms after " + l.info.name + " (" +
                                 std::to_string(l.onset.lag_ms()) + " ms)");
        }
    return faults;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s out_dir index_file\n", argv[0]);
        return 2;
    }
    try {
        const std::string out_dir = argv[1], index_path = argv[2];
        const jq::Hangul korean;
        const std::string tmp_dir = out_dir + "/.tmp";
        std::filesystem::create_directories(tmp_dir);
        auto name_of = [&](int v, int c) {
            return jq::Hangul::voice_name(
                korean.romanisation[static_cast<std::size_t>(v)][static_cast<std::size_t>(c)]);
        };

        // One job speaks every consonant with one vowel in one voice, since the
        // tense and aspirated clips are set against the plain one.
        std::vector<Built> built(kActors.size() * kPerActor);
        parallel_for(kActors.size() * jq::kVowelCount, "vowels in three voices", [&](std::size_t job) {
            const std::size_t a = job / jq::kVowelCount;
            const int v = static_cast<int>(job % jq::kVowelCount);
            const Actor& actor = kActors[a];
            std::array<Buffer, jq::kConsonantCount> clips;
            try {
                clips =
                    speak_vowel(korean, actor, v, 0, tmp_dir + "/" + actor.folder + "_" + std::to_string(v));
            } catch (const std::exception& e) {
                throw std::runtime_error(std::string(actor.folder) + "/" + name_of(v, 0) +
                                         "...: " + e.what());
            }
            for (int c = 0; c < jq::kConsonantCount; ++c) {
                const std::string label = std::string(actor.folder) + "/" + name_of(v, c);
                const std::string path = out_dir + "/" + label + ".ogg";
                encode_ogg(path, clips[static_cast<std::size_t>(c)], kQuality);
                Built& b = built[a * kPerActor + static_cast<std::size_t>(v * jq::kConsonantCount + c)];
                b.info = measure_ogg(label, path, true);
                const Buffer decoded = decode_ogg(path);
                b.onset = measure_onset(decoded);
                b.spec = spectrum(decoded);
                if (b.info.peak >= kClipPeak) throw std::runtime_error(label + " is clipped");
                if (b.info.rms < kSilentRms || !b.onset.voiced)
                    throw std::runtime_error(label + " is silent");
                if (b.info.seconds < kMinSeconds || b.info.seconds > kMaxSeconds)
                    throw std::runtime_error(label + " lasts " + std::to_string(b.info.seconds) +
                                             " s, outside 0.3..0.9 s");
            }
        });
        std::filesystem::remove_all(tmp_dir);

        std::size_t faults = 0;
        for (std::size_t a = 0; a < kActors.size(); ++a)
            for (const auto& fault : check_contrasts(kActors[a].folder, &built[a * kPerActor])) {
                std::fprintf(stderr, "jq_voice: %s\n", fault.c_str());
                ++faults;
            }
        if (faults > 0) throw std::runtime_error(std::to_string(faults) + " clips break the contrasts");

        // Within one voice, two syllables a question can show together must not
        // be the same sound after their first 60 ms. Identical clips are allowed
        // only where the quiz keeps the two apart: ㅚ/ㅞ, and ㅣ/ㅢ after a
        // consonant, on one consonant.
        std::vector<std::string> twins(built.size());
        parallel_for(
            built.size(), "twins",
            [&](std::size_t i) {
                const std::size_t base = i / kPerActor * kPerActor;
                const int s = static_cast<int>(i % kPerActor);
                const int va = s / jq::kConsonantCount, ca = s % jq::kConsonantCount;
                for (int t = s + 1; t < kPerActor; ++t) {
                    const int vb = t / jq::kConsonantCount, cb = t % jq::kConsonantCount;
                    if (ca == cb && sound_group(va) == sound_group(vb)) continue;
                    const Built& other = built[base + static_cast<std::size_t>(t)];
                    if (built[i].info.pcm == other.info.pcm ||
                        spectral_distance(built[i].spec, other.spec, kSkipSeconds) < kSameDb) {
                        twins[i] = built[i].info.name + " sounds like " + other.info.name + " after 60 ms";
                        return;
                    }
                }
            },
            0, false);
        std::size_t twin_count = 0;
        for (const auto& twin : twins)
            if (!twin.empty()) {
                std::fprintf(stderr, "jq_voice: %s\n", twin.c_str());
                ++twin_count;
            }
        if (twin_count > 0) throw std::runtime_error(std::to_string(twin_count) + " near twins");

        std::vector<ClipInfo> clips;
        clips.reserve(built.size());
        for (const Built& b : built) clips.push_back(b.info);
        write_index(index_path, clips);
        std::printf("  voices: %zu written to %s\n", clips.size(), out_dir.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "jq_voice: %s\n", e.what());
        return 1;
    }
    return 0;
}
