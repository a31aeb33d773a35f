// The automation driver on the game's own scenes: a press runs the control, and the
// sound it asks for and the stored value it changes can be checked; a wrong expectation
// or a bad line names its line; a hidden control cannot be pressed; a tap reaches the
// control under the point and nothing else.
#include <gtest/gtest.h>

#include "tests/scenario/lobby_fixture.h"
#include "tests/support/harness.h"

namespace {

TEST(ScriptDriver, PressRunsTheControlAndItsSoundAndStoredValueCanBeChecked) {
    test::GameHarness h;  // the first scene
    const std::string err = h.run_script(
        "frames 2\n"
        "expect-text Canvas/Logo/Name Jamo Quest\n"
        "wait 1.5\n"
        "press Canvas/TouchScenesBtn\n"
        "wait-shown Canvas/HomeBtn 5\n"
        "press Canvas/FunctionBtn/Settings\n"
        "expect-sound SE/Touch1\n"
        "press Windows/System_Page/Card/Body/SoundChoose/Music\n"
        "expect-store Music 1\n"
        "press Windows/System_Page/Card/Body/SoundChoose/Music\n"
        "expect-store Music 2\n");
    EXPECT_EQ(err, "");
}

struct ScriptCase {
    const char* source;
    const char* error;
};

class ScriptErrors : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptErrors, NameTheLineAndReason) {
    test::GameHarness h;
    EXPECT_EQ(h.run_script(GetParam().source), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptErrors,
    ::testing::Values(
        ScriptCase{"frames 1\nfly away\n", "test-script:2: unknown command \"fly\""},
        ScriptCase{"press\n", "test-script:1: \"press\" takes 1 argument(s)"},
        ScriptCase{"\n# comment\npress Canvas/Nothing\n", "test-script:3: no object at \"Canvas/Nothing\""},
        ScriptCase{"press Canvas/Subtitle\n",
                   "test-script:1: cannot press \"Canvas/Subtitle\": it has no button"},
        ScriptCase{"expect-store Complete 3\n", "test-script:1: \"Complete\" is 0, expected 3"},
        ScriptCase{"expect-sound SE/Touch\n", "test-script:1: sound \"SE/Touch\" was not played"},
        ScriptCase{"expect-text Canvas/Subtitle 韓語\n",
                   "test-script:1: text is \"韓語40音\", expected \"韓語\""},
        ScriptCase{"wait-shown Canvas/Nope 0.5\n",
                   "test-script:1: \"Canvas/Nope\" was not shown within 0.5 s"},
        ScriptCase{"set-store X 99999999999\n", "test-script:1: value must be a 32-bit integer"}));

TEST(ScriptDriver, HiddenControlCannotBePressed) {
    test::GameHarness h;  // touch to start stays hidden for its first 1.5 s
    EXPECT_EQ(h.press("Canvas/TouchScenesBtn"), "Canvas/TouchScenesBtn is hidden");
    h.frames(1);
    EXPECT_FALSE(h.shown("Canvas/LoadingBar"));
}

TEST(ScriptDriver, TapReachesTheControlUnderThePoint) {
    lobby::Lobby l(lobby::veteran());
    // The tab bar along the bottom: the shop tab right of the adventure tab, a gap
    // between them.
    const eng::Vec2 shop{250, -445}, adventure{0, -455}, gap{125, -445};
    l.h.engine().tap(gap);
    l.h.frames(1);
    EXPECT_TRUE(l.shown("Canvas/PageGroup/Page_Battle"));
    EXPECT_FALSE(l.h.sound_played("SE/Touch"));
    l.h.engine().tap(shop);
    l.h.frames(1);
    EXPECT_TRUE(l.shown("Canvas/PageGroup/Page_Shop"));
    EXPECT_FALSE(l.shown("Canvas/PageGroup/Page_Battle"));
    EXPECT_TRUE(l.h.sound_played("SE/Touch"));
    l.h.engine().tap(adventure);
    l.h.frames(1);
    EXPECT_TRUE(l.shown("Canvas/PageGroup/Page_Battle"));
}

}  // namespace
