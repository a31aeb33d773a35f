// Speaks the 399 open syllables in the three voices of the Hangul chart and
// the quiz, with espeak-ng, and writes them as Voice/<actor>/<name>.ogg,
// <name> being the syllable's romanisation without "/".
//
//   jq_voice <out dir> <index file>
//
// Each clip is the Hangul syllable itself spoken by espeak-ng's Korean
// voice; silence is trimmed from both ends, the loudness brought to one
// level, the length checked (0.2 .. 1.2 s) and the result encoded as Ogg.
//
// espeak-ng 1.51 reads every ㅆ syllable exactly like its ㅅ twin (사 and 싸
// give the same samples), which would make two quiz answers sound alike.
// For ㅆ the tool therefore feeds phoneme input with a lengthened s, built
// from espeak-ng's own phonemes of the ㅅ syllable (`espeak-ng -v ko -x 사`
// shows "s'a"; 싸 becomes [[s:'a]]). The other tense consonants ㄲ ㄸ ㅃ ㅉ
// already differ from their plain ones, and the build fails if any two
// syllables come out identical.
//
// espeak-ng also says ㅚ exactly like ㅞ (괴 = 궤). That is how most speakers
// pronounce them today, and the quiz keeps ㅚ ㅙ ㅞ in one similar-sound
// group that never meets in one question, so those pairs stay as they are;
// they are the only identical pairs allowed.
#include <unistd.h>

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

namespace {

using namespace jq::audio;

constexpr double kMinSeconds = 0.2, kMaxSeconds = 1.2;
constexpr int kQuality = 3;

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

        struct Job {
            int actor, v, c;
        };
        std::vector<Job> jobs;
        for (int a = 0; a < static_cast<int>(kActors.size()); ++a)
            for (int v = 0; v < jq::kVowelCount; ++v)
                for (int c = 0; c < jq::kConsonantCount; ++c) jobs.push_back({a, v, c});

        std::vector<ClipInfo> clips(jobs.size());
        parallel_for(jobs.size(), "voices", [&](std::size_t i) {
            const Job& job = jobs[i];
            const Actor& actor = kActors[static_cast<std::size_t>(job.actor)];
            const std::string name = jq::Hangul::voice_name(
                korean.romanisation[static_cast<std::size_t>(job.v)][static_cast<std::size_t>(job.c)]);
            const std::string label = std::string(actor.folder) + "/" + name;
            const std::string wav = tmp_dir + "/" + actor.folder + "_" + name + ".wav";
            Buffer buf;
            try {
                buf = speak(korean, actor, job.v, job.c, 0, wav);
            } catch (const std::exception& e) {
                throw std::runtime_error(label + ": " + e.what());
            }
            if (buf.seconds() < kMinSeconds || buf.seconds() > kMaxSeconds)
                throw std::runtime_error(label + " lasts " + std::to_string(buf.seconds()) +
                                         " s, outside 0.2..1.2 s");
            const std::string path = out_dir + "/" + label + ".ogg";
            encode_ogg(path, buf, kQuality);
            clips[i] = measure_ogg(label, path, true);
        });
        std::filesystem::remove_all(tmp_dir);

        // Within one voice, identical audio is allowed only for ㅚ/ㅞ with the
        // same consonant.
        std::map<std::pair<int, std::uint64_t>, std::size_t> seen;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            const auto [it, fresh] = seen.emplace(std::make_pair(jobs[i].actor, clips[i].pcm), i);
            if (fresh) continue;
            const Job& a = jobs[it->second];
            const Job& b = jobs[i];
            const bool oe_we =
                a.c == b.c && ((a.v == kVowelOe && b.v == kVowelWe) || (a.v == kVowelWe && b.v == kVowelOe));
            if (!oe_we)
                throw std::runtime_error(clips[i].name + " sounds exactly like " + clips[it->second].name);
        }
        write_index(index_path, clips);
        std::printf("  voices: %zu written to %s\n", clips.size(), out_dir.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "jq_voice: %s\n", e.what());
        return 1;
    }
    return 0;
}
