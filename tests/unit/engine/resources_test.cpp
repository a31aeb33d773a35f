// Resources by path: a missing picture or sound gives a placeholder and one log line;
// the built font covers every character the game's texts use.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/audio_source.h"
#include "engine/core/rich_text.h"
#include "engine/core/widgets.h"
#include "tests/support/harness.h"

namespace {

TEST(Resources, MissingPictureDrawsPlaceholderAndLogsOnce) {
    test::EngineFixture f;
    auto& n = f.engine().root().add_child("n");
    n.set_size({100, 100});
    auto& img = n.add<eng::Image>("Image/DoesNotExist");
    f.frames(3);
    EXPECT_TRUE(img.missing());
    ASSERT_EQ(f.engine().draw_list().cmds.size(), 1u);
    EXPECT_EQ(f.engine().draw_list().cmds[0].image, -1) << "drawn as the placeholder";
    const auto& lines = f.engine().log().lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "missing picture: Image/DoesNotExist"), 1);
    EXPECT_EQ(f.engine().resources().missing(), std::vector<std::string>{"Image/DoesNotExist"});
}

TEST(Resources, ExistingPictureHasItsSizeAndPathsCannotEscape) {
    test::EngineFixture f;
    const int id = f.engine().resources().image("Image/AppIcon");
    ASSERT_GE(id, 0);
    EXPECT_EQ(f.engine().resources().image_size(id), (eng::Vec2{256, 256}));
    EXPECT_LT(f.engine().resources().image("../res/Image/AppIcon"), 0);
}

TEST(Resources, MissingSoundIsSilenceAndRecorded) {
    test::EngineFixture f;
    auto& src = f.engine().root().add_child("s").add<eng::AudioSource>();
    src.play_one_shot("SE/NoSuchSound");
    EXPECT_TRUE(f.engine().log().contains("missing sound: SE/NoSuchSound"));
    ASSERT_FALSE(f.platform().recorder().requests().empty());
    EXPECT_TRUE(f.platform().recorder().requests().back().missing);
}

// Every character in the game's sources (where its texts live) must be in the font:
// a missing glyph renders as blank space without any warning.
TEST(Font, CoversEveryCharacterOfTheGameTexts) {
    test::EngineFixture f;
    eng::TextMeasurer& m = f.engine().text_measurer();
    ASSERT_FALSE(m.has_glyph(U'\U0001F600')) << "the check must be able to fail";
    ASSERT_TRUE(m.has_glyph(U'가'));
    std::ifstream list(std::string(JQ_BINARY_DIR) + "/font-charset.txt");
    ASSERT_TRUE(list) << "the build writes the list of characters the font was cut to";
    std::vector<std::string> missing;
    std::string line;
    while (std::getline(list, line)) {
        if (line.find('-') != std::string::npos || line.empty()) continue;  // ranges of optional signs
        const auto cp = static_cast<char32_t>(std::stoul(line, nullptr, 16));
        if (!m.has_glyph(cp)) missing.push_back(line);
    }
    EXPECT_TRUE(missing.empty()) << missing.size()
                                 << " characters of the game texts are not in the font, e.g. U+"
                                 << (missing.empty() ? "" : missing.front());
}

}  // namespace
