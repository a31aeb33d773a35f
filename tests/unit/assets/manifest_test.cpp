// Every picture the game can ask for was built from the art, at 1x and 2x, and every
// drawing under assets/ is small and turned into a picture the engine can load.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "game/presentation/ResourceManifest.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;

// Puts each entry on its own indented line, starting with a line break so the list sits below the
// message it follows. An empty list gives an empty string.
std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += "\n  " + x;
    return s;
}

// The SVGs under assets/, as resource paths ("Image/UI/Close").
std::vector<std::string> drawn_pictures() {
    const fs::path root = fs::path(JQ_SOURCE_DIR) / "assets";
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.is_regular_file() && e.path().extension() == ".svg") {
            // The path is taken relative to assets/, loses its extension and gets forward slashes
            // on every platform, so it can be compared directly with the manifest's names.
            out.push_back(fs::relative(e.path(), root).replace_extension().generic_string());
        }
    }
    return out;
}

TEST(ResourceManifest, EveryPathIsBuiltAtBothDensities) {
    const auto& paths = jq::ResourceManifest::pictures();
    // An empty or badly shortened list would let the loop below pass with little or nothing
    // checked.
    ASSERT_GT(paths.size(), 150u);
    const fs::path res = test::res_dir();
    std::vector<std::string> missing, wrong_2x;
    for (const auto& p : paths) {
        const eng::Vec2 one = eng::png_size(res / (p + ".png"));
        const eng::Vec2 two = eng::png_size(res / (p + "@2x.png"));
        // A width of zero or less counts as not built. Such a picture goes only in this list, so
        // the size comparison below sees two real sizes.
        if (one.x <= 0 || two.x <= 0) {
            missing.push_back(p);
        } else if (two.x != 2 * one.x || two.y != 2 * one.y) {
            // The doubling must be exact on both axes: 25 by 10 needs 50 by 20, and 49 by 20 is
            // reported.
            wrong_2x.push_back(p);
        }
    }
    EXPECT_TRUE(missing.empty()) << "pictures the game asks for that were not built:" << joined(missing);
    EXPECT_TRUE(wrong_2x.empty()) << "@2x not twice the 1x size:" << joined(wrong_2x);
}

TEST(ResourceManifest, EveryPathLoadsThroughTheEngine) {
    test::EngineFixture f;
    std::vector<std::string> failed;
    for (const auto& p : jq::ResourceManifest::pictures()) {
        const int id = f.engine().resources().image(p);
        // The id is tested first, so a failed load does not go on to ask for a size.
        if (id < 0 || f.engine().resources().image_size(id).x <= 0) failed.push_back(p);
    }
    EXPECT_TRUE(failed.empty()) << joined(failed);
    // The engine's own record of pictures it could not find must agree that nothing failed.
    EXPECT_TRUE(f.engine().resources().missing().empty());
}

TEST(ResourceManifest, PathsAreDistinctResourceNames) {
    const auto& paths = jq::ResourceManifest::pictures();
    const std::set<std::string> unique(paths.begin(), paths.end());
    EXPECT_EQ(unique.size(), paths.size());
    for (const auto& p : paths) {
        // The tests above append ".png" and "@2x.png" to these names and join them to the resource
        // folder, so a name must carry no extension, must not be absolute and must not climb out
        // with "..".
        EXPECT_FALSE(p.empty() || p.front() == '/' || p.ends_with(".png") || p.ends_with(".svg") ||
                     p.find("..") != std::string::npos)
            << p;
    }
}

// Art nobody asks for is either unused (remove it) or a picture the manifest forgot.
TEST(ResourceManifest, ListsEveryDrawnPicture) {
    const auto& paths = jq::ResourceManifest::pictures();
    const std::set<std::string> listed(paths.begin(), paths.end());
    std::vector<std::string> unlisted;
    for (const auto& p : drawn_pictures()) {
        // Checks one direction only: a manifest name without a drawing passes here, and has to be
        // caught by the tests that look for its PNG.
        if (!listed.count(p)) unlisted.push_back(p);
    }
    EXPECT_TRUE(unlisted.empty()) << "drawn but not in ResourceManifest:" << joined(unlisted);
}

TEST(Art, EveryDrawingIsSmallAndRasterised) {
    const fs::path src = fs::path(JQ_SOURCE_DIR) / "assets";
    const fs::path res = test::res_dir();
    const auto drawn = drawn_pictures();
    // With no drawings found, both lists would stay empty and the test would pass without checking
    // anything.
    ASSERT_FALSE(drawn.empty());
    std::vector<std::string> too_big, unreadable;
    for (const auto& p : drawn) {
        const auto bytes = fs::file_size(src / (p + ".svg"));
        // The limit is 61440 bytes, and a file of exactly that size passes. The message rounds
        // down, so 61500 bytes is reported as 60 KB.
        if (bytes > 60 * 1024) too_big.push_back(p + " (" + std::to_string(bytes / 1024) + " KB)");
        const eng::Vec2 size = eng::png_size(res / (p + ".png"));
        // Only the 1x picture is read here; the 2x one is covered through the manifest, which must
        // list each drawing.
        if (size.x <= 0 || size.y <= 0) unreadable.push_back(p);
    }
    EXPECT_TRUE(too_big.empty()) << "over 60 KB:" << joined(too_big);
    EXPECT_TRUE(unreadable.empty()) << "no loadable PNG was made from:" << joined(unreadable);
}

}  // namespace
