// Renders every sound effect the game asks for from the recipe files.
//
//   jq_sfx <effects.txt> <out dir> <index file> <recipe file>...
//
// effects.txt lists the effect names, one a line. Every name needs exactly
// one recipe and every recipe must be listed, so a renamed or forgotten
// effect fails the build instead of going silent in the game.
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/audio/cmd/Parallel.h"
#include "tools/audio/dsp/Ogg.h"
#include "tools/audio/sfx/Recipe.h"

namespace {

// jq_sheet reads clips at 22050 or 44100 Hz and throws on other rates, so a change here must keep
// to one of those two.
constexpr int kRate = 22050;
constexpr int kQuality = 4;
// Both ends are allowed. The error text in main spells these limits out again, so change the two
// together.
constexpr double kMinSeconds = 0.05, kMaxSeconds = 3.0;

// Returns the names in file order, which later sets the order of the clips and of the index; the
// set serves only to catch repeats.
std::vector<std::string> read_list(const std::string& path) {
    std::ifstream f(path);
    if (!f) throw std::runtime_error("cannot open " + path);
    std::vector<std::string> names;
    std::set<std::string> seen;
    std::string line;
    while (std::getline(f, line)) {
        // A # starts a comment only in the first column, and spaces are not trimmed, so "hit" and
        // "hit " count as two names.
        if (line.empty() || line[0] == '#') continue;
        if (!seen.insert(line).second) throw std::runtime_error(path + ": \"" + line + "\" listed twice");
        names.push_back(line);
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace jq::audio;
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s effects.txt out_dir index_file recipe_file...\n", argv[0]);
        return 2;
    }
    try {
        const auto names = read_list(argv[1]);
        const std::string out_dir = argv[2], index_path = argv[3];
        std::map<std::string, Recipe> recipes;
        for (int i = 4; i < argc; ++i) {
            std::ifstream f(argv[i]);
            if (!f) throw std::runtime_error(std::string("cannot open ") + argv[i]);
            for (auto& r : parse_recipes(f, argv[i])) {
                // Copied first because emplace may move from r even when the name is already
                // taken, and the error message still needs both strings.
                const std::string name = r.name, where = r.source;
                if (!recipes.emplace(name, std::move(r)).second)
                    throw std::runtime_error(where + ": second recipe for \"" + name + "\"");
            }
        }
        // Names are compared in both directions before anything is rendered. Once both loops pass,
        // the recipes.at call in the jobs always finds its entry.
        const std::set<std::string> listed(names.begin(), names.end());
        for (const auto& [name, r] : recipes)
            if (!listed.count(name))
                throw std::runtime_error(r.source + ": \"" + name + "\" is not in " + argv[1]);
        for (const auto& name : names)
            if (!recipes.count(name)) throw std::runtime_error("no recipe for effect \"" + name + "\"");

        // Sized up front so that job i fills only slot i, which keeps the index in list order
        // whichever job ends first.
        std::vector<ClipInfo> clips(names.size());
        parallel_for(names.size(), "effects", [&](std::size_t i) {
            const Recipe& r = recipes.at(names[i]);
            const Buffer buf = render_recipe(r, kRate);
            if (buf.seconds() < kMinSeconds || buf.seconds() > kMaxSeconds)
                throw std::runtime_error(r.source + ": \"" + r.name + "\" lasts " +
                                         std::to_string(buf.seconds()) + " s, outside 0.05..3 s");
            const std::string path = out_dir + "/" + r.name + ".ogg";
            encode_ogg(path, buf, kQuality);
            clips[i] = measure_ogg(r.name, path, false);
        });

        // Maps each pcm value to the first effect that has it. This runs before write_index, so a
        // duplicate stops the run with the Ogg files written but the index not.
        std::map<std::uint64_t, std::string> by_hash;
        for (const auto& c : clips) {
            const auto [it, fresh] = by_hash.emplace(c.pcm, c.name);
            if (!fresh)
                throw std::runtime_error("\"" + c.name + "\" sounds exactly like \"" + it->second + "\"");
        }
        write_index(index_path, clips);
        std::printf("  effects: %zu written to %s\n", clips.size(), out_dir.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "jq_sfx: %s\n", e.what());
        return 1;
    }
    return 0;
}
