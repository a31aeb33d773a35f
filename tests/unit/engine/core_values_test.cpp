// Random bounds, tween end points and the rich-text parser.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/rich_text.h"
#include "engine/core/tween.h"
#include "tests/support/harness.h"

namespace {

// Fixed inputs go straight into the engine's value functions and the results are checked against
// exact values or bounds. The random tests use fixed seeds, so their counts repeat from run to
// run. Easing curves are sampled directly, while a tween needs an engine fixture, because it only
// moves as frames are run. The rich-text cases are rows of a table that one parameterised test
// parses from the same base style and compares run by run.
TEST(Random, IntegerUpperBoundNeverDrawn) {
    eng::Random r(7);
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        const int v = r.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++seen[v];
    }
    for (int c : seen) EXPECT_GT(c, 800);
    EXPECT_EQ(r.range(5, 5), 5) << "an empty range gives its lower bound";
    EXPECT_EQ(r.range(5, 6), 5);
}

TEST(Random, BothFloatBoundsReachable) {
    // In a tight range the two end values come out as often as any other step.
    eng::Random r(11);
    // Two steps up from 1.0 leave three representable floats in the range: lo, the one between,
    // and hi.
    const float lo = 1.0f, hi = std::nextafter(std::nextafter(1.0f, 2.0f), 2.0f);
    bool got_lo = false, got_hi = false;
    for (int i = 0; i < 2000 && !(got_lo && got_hi); ++i) {
        const float v = r.range(lo, hi);
        ASSERT_GE(v, lo);
        ASSERT_LE(v, hi);
        got_lo |= v == lo;
        got_hi |= v == hi;
    }
    EXPECT_TRUE(got_lo);
    EXPECT_TRUE(got_hi);
}

TEST(Random, SameSeedSameDraws) {
    eng::Random a(42), b(42);
    // Both generators must be drawn from in step, as each draw moves its own state on.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
    for (int i = 0; i < 200; ++i) {
        const eng::Vec3 p = a.inside_unit_sphere();
        // The squared length is enough here, since comparing it with 1 gives the same answer as
        // comparing the length.
        ASSERT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f);
    }
}

TEST(Tween, EaseEndPointsAndOvershoot) {
    for (auto e : {eng::Ease::kLinear, eng::Ease::kOutBack, eng::Ease::kOutQuad, eng::Ease::kInQuad}) {
        EXPECT_FLOAT_EQ(eng::ease(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(eng::ease(e, 1.0f), 1.0f);
    }
    float peak = 0;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, eng::ease(eng::Ease::kOutBack, static_cast<float>(i) / 100.0f));
    EXPECT_GT(peak, 1.05f) << "ease-out-back overshoots before it settles";
}

TEST(Tween, LandsExactlyOnItsEnd) {
    test::EngineFixture f;
    auto& n = f.engine().root().add_child("n");
    n.set_position({0, -45});
    bool done = false;
    // The tween lasts 0.1 s. At 60 frames a second, 3 frames are 0.05 s, so it is still under way,
    // and 7 frames are about 0.117 s, so it has ended.
    f.engine().tweens().to(n, eng::Tweens::Target::kPosition, {0, -55}, 0.1, eng::Ease::kLinear,
                           [&] { done = true; });
    f.frames(3);
    EXPECT_FALSE(done);
    EXPECT_LT(n.position().y, -45.0f);
    f.frames(4);
    EXPECT_TRUE(done);
    EXPECT_EQ(n.position(), (eng::Vec2{0, -55}));
    // 0.2 s is 12 frames, so 20 leave time to spare. This curve passes its target on the way, yet
    // the final scale must equal it exactly.
    f.engine().tweens().to(n, eng::Tweens::Target::kScale, {2, 2}, 0.2, eng::Ease::kOutBack);
    f.frames(20);
    EXPECT_EQ(n.scale(), (eng::Vec2{2, 2}));
}

// The runs compare whole. After text, colour and size come the italic flag and the line-break
// flag, which rows may leave out when false.
struct RichCase {
    const char* input;
    std::vector<eng::TextRun> runs;
};

class RichText : public ::testing::TestWithParam<RichCase> {};

const eng::Color kW = eng::kWhite;
const eng::Color kR = eng::Color::rgb(0xFF0000);
const eng::Color kG = eng::Color::rgb(0x00FF00);

// White and size 30 are the base style, which text outside a tag falls back to.
TEST_P(RichText, Runs) {
    const auto& c = GetParam();
    EXPECT_EQ(eng::parse_rich_text(c.input, kW, 30), c.runs) << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RichText,
    ::testing::Values(RichCase{"plain", {{"plain", kW, 30, false, false}}},
                      RichCase{"a<color=#FF0000>b</color>c", {{"a", kW, 30}, {"b", kR, 30}, {"c", kW, 30}}},
                      RichCase{"<size=60><color=#FF0000>x<color=#00FF00>y</color>z</color></size>",
                               {{"x", kR, 60}, {"y", kG, 60}, {"z", kR, 60}}},
                      RichCase{"<color=#FF0000>unclosed", {{"unclosed", kR, 30}}},
                      RichCase{"<b>bold</b>", {{"<b>bold</b>", kW, 30}}},
                      RichCase{"1 < 2 and 3 > 2", {{"1 < 2 and 3 > 2", kW, 30}}},
                      RichCase{"<", {{"<", kW, 30}}}, RichCase{"a</color>b", {{"a</color>b", kW, 30}}},
                      RichCase{"<color=#GGGGGG>x", {{"<color=#GGGGGG>x", kW, 30}}},
                      RichCase{"<size=-4>x", {{"<size=-4>x", kW, 30}}},
                      RichCase{"<i>it</i>", {{"it", kW, 30, true}}},
                      RichCase{"a\nb", {{"a", kW, 30}, {"", kW, 30, false, true}, {"b", kW, 30}}},
                      RichCase{"<<color=#00FF00>x", {{"<", kW, 30}, {"x", kG, 30}}},
                      RichCase{"<color=#FF000080>half",
                               {{"half", eng::Color::rgb(0xFF0000, 128.0f / 255.0f), 30}}}));

TEST(RichTextPlain, StripsOnlyKnownTags) {
    EXPECT_EQ(eng::plain_text("<color=#FFFFFF>가</color> <size=40>나</size><x>"), "가 나<x>");
}

}  // namespace
