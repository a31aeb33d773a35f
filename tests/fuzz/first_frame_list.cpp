// Fuzz target: the first-frame picture list. Any list file gives at most kMaxFiles
// different .png files, each inside the resource folder, read from the file's first
// kMaxListBytes only; a prefetch of them (each twice over) hands every picture over
// once and frees the rest (the leak check sees a picture decoded twice).
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/sdl/sdl_prefetch.h"

namespace {

namespace fs = std::filesystem;
using eng::PicturePrefetch;

fs::path g_dir;
fs::path g_root;

void make_folder() {
    g_dir = fs::temp_directory_path() / ("jq-fuzz-list-" + std::to_string(::getpid()));
    g_root = g_dir / "res";
    fs::create_directories(g_root / "Image" / "UI");
    fs::create_directories(g_dir / "outside");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    for (const char* name : {"Image/A.png", "Image/B.png", "Image/UI/C.png"})
        IMG_SavePNG(s, (g_root / name).c_str());
    SDL_FreeSurface(s);
    std::ofstream(g_root / "Image" / "Broken.png") << "not a picture";
    std::ofstream(g_dir / "outside" / "Secret.png") << "x";
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(g_dir, ec);
    });
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    make_folder();
    return 0;
}

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const fs::path list = g_dir / "first-frame-Fuzz.txt";
    std::ofstream(list, std::ios::binary | std::ios::trunc) << text;
    const auto files = PicturePrefetch::read_list(list, g_root);
    if (files !=
        PicturePrefetch::parse_list(std::string_view(text).substr(0, PicturePrefetch::kMaxListBytes), g_root))
        std::abort();
    if (files.size() > PicturePrefetch::kMaxFiles) std::abort();
    std::set<fs::path> seen;
    for (const fs::path& f : files) {
        const fs::path rel = f.lexically_relative(g_root);
        if (rel.empty() || *rel.begin() == ".." || f.extension() != ".png" || !seen.insert(f).second)
            std::abort();
    }
    std::vector<fs::path> twice = files;
    twice.insert(twice.end(), files.begin(), files.end());
    PicturePrefetch prefetch(twice, 1);
    for (const fs::path& f : files) {
        PicturePrefetch::Picture p = prefetch.take(f);
        if (p.surface) SDL_FreeSurface(p.surface);
        if (prefetch.take(f).surface) std::abort();  // handed over once
    }
    return 0;
}
