// The start-up picture prefetch: the list file it reads back is outside input, so only
// pictures under the resource folder may come out of it; decoded pictures are handed
// over once.
#include <SDL_image.h>
#include <gtest/gtest.h>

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

TEST(ScenePictures, ListFilesStayBesideTheSave) {
    const eng::ScenePictures pictures("/save", "/res", "Title");
    EXPECT_EQ(pictures.list_file("Lobby"), fs::path("/save/first-frame-Lobby.txt"));
    EXPECT_EQ(pictures.list_file("../up/and.away"), fs::path("/save/first-frame-___up_and_away.txt"));
}

}  // namespace
