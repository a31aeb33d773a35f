// The start-up picture prefetch: the list file it reads back is outside input, so only
// pictures under the resource folder may come out of it; decoded pictures are handed
// over once.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "engine/sdl/sdl_prefetch.h"
#include "engine/sdl/sdl_scene_pictures.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using eng::PicturePrefetch;

// A resource folder with two small pictures, one opaque and one with a clear pixel.
struct Pictures {
    test::TempDir dir;
    fs::path root = dir.path() / "res";
    Pictures() {
        fs::create_directories(root / "Image");
        for (const char* name : {"Solid", "Holed"}) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
            if (std::string(name) == "Holed") static_cast<Uint32*>(s->pixels)[5] = 0;
            IMG_SavePNG(s, (root / "Image" / (std::string(name) + ".png")).c_str());
            SDL_FreeSurface(s);
        }
    }
    fs::path list_with(const std::string& text) const {
        const fs::path f = dir.path() / "list.txt";
        std::ofstream(f) << text;
        return f;
    }
};

TEST(PicturePrefetch, ListKeepsOnlyPicturesInsideTheResourceFolder) {
    Pictures p;
    std::ofstream(p.dir.path() / "secret.png") << "x";
    std::ofstream(p.root / "Image" / "notes.txt") << "x";
    const fs::path list = p.list_with(
        "Image/Solid.png\n"
        "\n"
        "../secret.png\n"
        "Image/../../secret.png\n" +
        (p.dir.path() / "secret.png").string() +
        "\n"
        "Image/notes.txt\n"
        "Image/Missing.png\n"
        "Image/Holed.png\n");
    const auto files = PicturePrefetch::read_list(list, p.root);
    EXPECT_EQ(files, (std::vector<fs::path>{p.root / "Image/Solid.png", p.root / "Image/Holed.png"}));
    EXPECT_TRUE(PicturePrefetch::read_list(p.dir.path() / "absent.txt", p.root).empty());
}

TEST(PicturePrefetch, WrittenListReadsBackAndLeavesOutsidersOut) {
    Pictures p;
    const fs::path list = p.dir.path() / "first.txt";
    ASSERT_TRUE(PicturePrefetch::write_list(
        list, p.root,
        {p.root / "Image/Holed.png", p.dir.path() / "elsewhere.png", p.root / "Image/Solid.png"}));
    EXPECT_EQ(PicturePrefetch::read_list(list, p.root),
              (std::vector<fs::path>{p.root / "Image/Holed.png", p.root / "Image/Solid.png"}));
    EXPECT_FALSE(PicturePrefetch::write_list(p.dir.path() / "no-such-folder" / "first.txt", p.root, {}));
}

TEST(PicturePrefetch, HandsEachDecodedPictureOverOnce) {
    Pictures p;
    PicturePrefetch prefetch(
        {p.root / "Image/Solid.png", p.root / "Image/Holed.png", p.root / "Image/Gone.png"});
    PicturePrefetch::Picture solid = prefetch.take(p.root / "Image/Solid.png");
    ASSERT_NE(solid.surface, nullptr);
    EXPECT_EQ(solid.surface->w, 4);
    EXPECT_TRUE(solid.opaque);
    PicturePrefetch::Picture holed = prefetch.take(p.root / "Image/Holed.png");
    ASSERT_NE(holed.surface, nullptr);
    EXPECT_FALSE(holed.opaque);
    // Taken already, failed to load, or never listed: the caller loads it itself.
    EXPECT_EQ(prefetch.take(p.root / "Image/Solid.png").surface, nullptr);
    EXPECT_EQ(prefetch.take(p.root / "Image/Gone.png").surface, nullptr);
    EXPECT_EQ(prefetch.take(p.root / "Image/Other.png").surface, nullptr);
    SDL_FreeSurface(solid.surface);
    SDL_FreeSurface(holed.surface);
}

TEST(PicturePrefetch, RepeatedPicturesAreDecodedOnce) {
    Pictures p;
    // A list edited into 64 copies of one line reads as the one picture; a prefetch
    // handed repeats decodes each once (the leak check of the sanitizer build sees a
    // second decode of the same entry).
    std::string text;
    for (int i = 0; i < 64; ++i) text += i % 2 ? "Image/Solid.png\n" : "Image/Holed.png\n";
    EXPECT_EQ(PicturePrefetch::read_list(p.list_with(text), p.root),
              (std::vector<fs::path>{p.root / "Image/Holed.png", p.root / "Image/Solid.png"}));
    std::vector<fs::path> repeated(100, p.root / "Image/Solid.png");
    repeated.push_back(p.root / "Image/Holed.png");
    PicturePrefetch prefetch(repeated, 2, 2);
    PicturePrefetch::Picture solid = prefetch.take(p.root / "Image/Solid.png");
    PicturePrefetch::Picture holed = prefetch.take(p.root / "Image/Holed.png");
    ASSERT_NE(solid.surface, nullptr);
    ASSERT_NE(holed.surface, nullptr) << "the repeats do not use up the two files allowed";
    SDL_FreeSurface(solid.surface);
    SDL_FreeSurface(holed.surface);
}

TEST(PicturePrefetch, OnlyTheStartOfARegularFileIsRead) {
    Pictures p;
    const fs::path dir = p.dir.path();
    // A FIFO nobody writes to (opening it to read would wait for a writer), devices that
    // never end, a folder: each reads as no list, at once.
    ASSERT_EQ(::mkfifo((dir / "fifo.txt").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero.txt");
    fs::create_symlink("/dev/urandom", dir / "random.txt");
    for (const char* name : {"fifo.txt", "zero.txt", "random.txt", "."}) {
        EXPECT_TRUE(PicturePrefetch::read_list(dir / name, p.root).empty()) << name;
    }
    // A link to a regular list is read.
    const fs::path list = p.list_with("Image/Solid.png\n");
    fs::create_symlink(list, dir / "link.txt");
    EXPECT_EQ(PicturePrefetch::read_list(dir / "link.txt", p.root),
              std::vector<fs::path>{p.root / "Image/Solid.png"});
    // Lines past the first kMaxListBytes are not read.
    const std::string filler(PicturePrefetch::kMaxListBytes, '#');
    EXPECT_EQ(
        PicturePrefetch::read_list(p.list_with("Image/Holed.png\n" + filler + "\nImage/Solid.png\n"), p.root),
        std::vector<fs::path>{p.root / "Image/Holed.png"});
}

TEST(ScenePictures, ListFilesStayBesideTheSave) {
    const eng::ScenePictures pictures("/save", "/res", "Title");
    EXPECT_EQ(pictures.list_file("Lobby"), fs::path("/save/first-frame-Lobby.txt"));
    EXPECT_EQ(pictures.list_file("../up/and.away"), fs::path("/save/first-frame-___up_and_away.txt"));
}

}  // namespace
