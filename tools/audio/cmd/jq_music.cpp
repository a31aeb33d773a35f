// Renders the game's music from the song files.
//
//   jq_music <out dir> <index file> <song file>...
//
// Each song file "<Name>.song" becomes "<out dir>/<Name>.ogg": a stereo
// 44.1 kHz loop of 40..90 s. All pieces are brought to the same loudness so
// the music does not jump in level between the lobby and a battle.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/audio/cmd/Parallel.h"
#include "tools/audio/dsp/Ogg.h"
#include "tools/audio/music/Song.h"

int main(int argc, char** argv) {
    using namespace jq::audio;
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s out_dir index_file song_file...\n", argv[0]);
        return 2;
    }
    constexpr int kRate = 44100, kQuality = 4;
    constexpr double kTargetRms = 0.12, kPeakCeiling = 0.85;
    constexpr double kMinSeconds = 40, kMaxSeconds = 90;
    try {
        const std::string out_dir = argv[1], index_path = argv[2];
        const std::vector<std::string> files(argv + 3, argv + argc);
        std::vector<ClipInfo> clips(files.size());
        parallel_for(files.size(), "music", [&](std::size_t i) {
            std::ifstream f(files[i]);
            if (!f) throw std::runtime_error("cannot open " + files[i]);
            const Song song = parse_song(f, files[i]);
            const std::string name = std::filesystem::path(files[i]).stem().string();
            if (song.seconds() < kMinSeconds || song.seconds() > kMaxSeconds)
                throw std::runtime_error(files[i] + ": lasts " + std::to_string(song.seconds()) +
                                         " s, outside 40..90 s");
            const Buffer buf = render_song(song, kRate, kTargetRms, kPeakCeiling);
            const std::string path = out_dir + "/" + name + ".ogg";
            encode_ogg(path, buf, kQuality);
            clips[i] = measure_ogg(name, path, false);
            std::printf("  music: %s %.1f s\n", name.c_str(), clips[i].seconds);
        });
        write_index(index_path, clips);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "jq_music: %s\n", e.what());
        return 1;
    }
    return 0;
}
