// Contrast ratios, the shading of tag colours towards a backdrop, and text outlines in
// the draw list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/contrast.h"
#include "engine/core/widgets.h"
#include "tests/support/harness.h"

namespace {

using eng::Color;

// The first two rows are one pair in both orders, so the ratio must not depend on which colour is
// lighter. The last row sets a colour against itself, which gives the lowest ratio, 1.
TEST(Contrast, RatiosOfKnownPairs) {
    struct Case {
        Color a, b;
        float ratio;
    };
    // Values as the accessibility guidelines' own calculator gives them.
    const Case cases[] = {
        {eng::kWhite, eng::kBlack, 21.0f},          {eng::kBlack, eng::kWhite, 21.0f},
        {Color::rgb(0x777777), eng::kWhite, 4.48f}, {Color::rgb(0x767676), eng::kWhite, 4.54f},
        {Color::rgb(0xFF0000), eng::kWhite, 4.0f},  {Color::rgb(0x808080), Color::rgb(0x808080), 1.0f},
    };
    // The tolerance is narrower than the 0.06 between the greys 0x777777 and 0x767676, so an error
    // that mixed up these neighbours on either side of 4.5 would show.
    for (const Case& c : cases) {
        EXPECT_NEAR(eng::contrast_ratio(c.a, c.b), c.ratio, 0.02f) << c.ratio;
    }
}

TEST(Contrast, InkIsShadedJustEnoughKeepingItsHue) {
    struct Case {
        Color ink, backdrop;
    };
    const Case cases[] = {
        {Color::rgb(0xC8FFC0), Color::rgb(0xFFEBC4)},  // pale green on cream: darkened
        {Color::rgb(0xFFF469), Color::rgb(0xFFEBC4)},  // yellow on cream: darkened
        {Color::rgb(0x3A6FD9), Color::rgb(0x1E1630)},  // blue on night: lightened
        {Color::rgb(0xB5B5B5), eng::kWhite},           // grey on white: darkened, stays grey
    };
    // Equal channels would divide by zero below, so a grey gives -1 and matches another grey.
    auto hue = [](Color c) {
        const float hi = std::max({c.r, c.g, c.b});
        const float lo = std::min({c.r, c.g, c.b});
        if (hi - lo < 1e-4f) return -1.0f;
        float h = hi == c.r   ? (c.g - c.b) / (hi - lo)
                  : hi == c.g ? 2 + (c.b - c.r) / (hi - lo)
                              : 4 + (c.r - c.g) / (hi - lo);
        // Where red is largest and blue exceeds green, h is negative; adding 6 first keeps the
        // result from 0 up to 360. For 0xC8FFC0 green is largest: 2 + (192 - 200) / 63 = 1.87, or
        // about 112 degrees.
        return std::fmod(h + 6.0f, 6.0f) * 60.0f;
    };
    for (const Case& c : cases) {
        const Color out = eng::readable_on(c.ink, c.backdrop);
        const float r = eng::contrast_ratio(out, c.backdrop);
        EXPECT_GE(r, eng::kReadableContrast);
        // This bound suits only inks that start too faint. One that already reads keeps its own,
        // perhaps much higher, ratio, so it is checked apart after the loop.
        EXPECT_LT(r, eng::kReadableContrast + 0.1f) << "no further from the ink than needed";
        EXPECT_NEAR(hue(out), hue(c.ink), 1.0f);
    }
    // A readable ink is left alone.
    EXPECT_EQ(eng::readable_on(Color::rgb(0x3B2A4A), Color::rgb(0xFFEBC4)), Color::rgb(0x3B2A4A));
}

TEST(TextWidget, OutlineRunsComeBeforeEveryFillAndBackdropShadesTags) {
    test::EngineFixture f;
    eng::Node& n = f.engine().root().add_child("Label");
    auto& t = n.add<eng::Text>("plain <color=#C8FFC0>pale</color> again", 30, Color::rgb(0x3B2A4A));
    f.frames(1);
    // Copies the text commands of the last drawn frame, so it has to be called again after each
    // change and frame.
    auto texts = [&] {
        std::vector<eng::DrawCmd> out;
        for (const auto& c : f.engine().draw_list().cmds) {
            if (c.kind == eng::DrawKind::kText) out.push_back(c);
        }
        return out;
    };
    // The colour tag splits the string into three runs, with the tagged word at index 1.
    ASSERT_EQ(texts().size(), 3u);
    for (const auto& c : texts()) EXPECT_EQ(c.outline, 0.0f);
    EXPECT_EQ(texts()[1].color, Color::rgb(0xC8FFC0));

    t.set_backdrop(Color::rgb(0xFFEBC4));
    t.set_outline(eng::kWhite, 4);
    f.frames(1);
    const auto runs = texts();
    // Each run is now drawn twice: strokes at 0 to 2, fills at 3 to 5, so i and i + 3 belong
    // together. With all strokes first, no stroke can paint over a neighbour's fill.
    ASSERT_EQ(runs.size(), 6u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(runs[i].outline, 4.0f) << i;
        EXPECT_EQ(runs[i].color, eng::kWhite) << i;
        EXPECT_EQ(runs[i].text, runs[i + 3].text) << "the stroke lies under its own run";
        EXPECT_EQ(runs[i].dst.center.x, runs[i + 3].dst.center.x);
        EXPECT_EQ(runs[i + 3].outline, 0.0f);
    }
    EXPECT_EQ(runs[3].color, Color::rgb(0x3B2A4A)) << "the text's own colour already reads";
    EXPECT_GE(eng::contrast_ratio(runs[4].color, Color::rgb(0xFFEBC4)), eng::kReadableContrast);
}

}  // namespace
