// Writes the sound sheet: one WAV to listen through (and to draw a
// spectrogram of) with every effect, a few syllables in each voice and the
// first ten seconds of each piece, separated by short silences.
//
//   jq_sheet <res dir> <out.wav>
//
// The clips are read back from the generated Ogg files named in the indexes
// SE/index.tsv, Voice/index.tsv and Music/index.tsv under <res dir>.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/audio/dsp/Ogg.h"

namespace {

using namespace jq::audio;

constexpr int kRate = 22050;

std::vector<std::string> names_in(const std::string& index) {
    std::ifstream f(index);
    if (!f) throw std::runtime_error("cannot open " + index + " (build the audio target first)");
    std::vector<std::string> names;
    std::string line;
    while (std::getline(f, line))
        if (!line.empty() && line[0] != '#') names.push_back(line.substr(0, line.find('\t')));
    return names;
}

// Mono at kRate: channels averaged, 44.1 kHz halved by averaging pairs.
std::vector<float> to_sheet_format(const Buffer& b, double max_seconds) {
    std::vector<float> mono(b.frames());
    for (std::size_t i = 0; i < mono.size(); ++i) {
        float s = 0;
        for (int c = 0; c < b.channels; ++c)
            s += b.data[i * static_cast<std::size_t>(b.channels) + static_cast<std::size_t>(c)];
        mono[i] = s / static_cast<float>(b.channels);
    }
    std::vector<float> out;
    if (b.rate == kRate) {
        out = mono;
    } else if (b.rate == 2 * kRate) {
        for (std::size_t i = 0; i + 1 < mono.size(); i += 2) out.push_back(0.5f * (mono[i] + mono[i + 1]));
    } else {
        throw std::runtime_error("unexpected sample rate " + std::to_string(b.rate));
    }
    const auto limit = static_cast<std::size_t>(max_seconds * kRate);
    if (out.size() > limit) {
        out.resize(limit);
        const std::size_t fade = kRate / 2;
        for (std::size_t i = 0; i < fade; ++i) out[limit - 1 - i] *= static_cast<float>(i) / fade;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s res_dir out.wav\n", argv[0]);
        return 2;
    }
    try {
        const std::string res = argv[1];
        Buffer sheet;
        sheet.rate = kRate;
        auto append = [&](const std::string& path, double max_seconds, double gap) {
            const auto samples = to_sheet_format(decode_ogg(path), max_seconds);
            sheet.data.insert(sheet.data.end(), samples.begin(), samples.end());
            sheet.data.insert(sheet.data.end(), static_cast<std::size_t>(gap * kRate), 0.0f);
        };
        for (const auto& name : names_in(res + "/SE/index.tsv"))
            append(res + "/SE/" + name + ".ogg", 3.0, 0.25);
        // Syllables that show the voices apart and the consonants that are easy to confuse.
        const std::vector<std::string> sample = {"kaga", "kka", "ka", "sa", "ssa",
                                                 "ja",   "jja", "oe", "ui", "hwae"};
        for (const char* actor : {"Vos", "Ilu", "Marn"})
            for (const auto& s : sample) append(res + "/Voice/" + actor + "/" + s + ".ogg", 2.0, 0.15);
        for (const auto& name : names_in(res + "/Music/index.tsv"))
            append(res + "/Music/" + name + ".ogg", 10.0, 0.5);
        write_wav(argv[2], sheet);
        std::printf("  sound sheet: %.1f s in %s\n", sheet.seconds(), argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "jq_sheet: %s\n", e.what());
        return 1;
    }
    return 0;
}
