// The first screen through the automation driver: pressing its button plays the
// sound and counts the press in the store; a wrong expectation names its line.
#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace {

// Runs the start scene through the harness in two ways: as script text, where run_script returns
// an empty string or one message with the failing line, and by direct calls that press a path or
// tap a position. The press count in the store is the common evidence that a click did or did not
// get through. Each test builds its own harness, so counts start from 0.
TEST(StartScreen, ButtonPlaysSoundAndCountsPresses) {
    test::GameHarness h("Start");
    const std::string err = h.run_script(
        "frames 2\n"
        "expect-text Canvas/Title Jamo Quest\n"
        "press Canvas/PlayButton\n"
        "expect-sound SE/Touch\n"
        "expect-store StartScreen_Presses 1\n"
        "press Canvas/PlayButton\n"
        "expect-store StartScreen_Presses 2\n");
    EXPECT_EQ(err, "");
}

struct ScriptCase {
    const char* source;
    const char* error;
};

class ScriptErrors : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptErrors, NameTheLineAndReason) {
    test::GameHarness h("Start");
    EXPECT_EQ(h.run_script(GetParam().source), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptErrors,
    ::testing::Values(
        ScriptCase{"frames 1\nfly away\n", "test-script:2: unknown command \"fly\""},
        ScriptCase{"press\n", "test-script:1: \"press\" takes 1 argument(s)"},
        ScriptCase{"\n# comment\npress Canvas/Nothing\n", "test-script:3: no object at \"Canvas/Nothing\""},
        ScriptCase{"press Canvas/Title\n", "test-script:1: cannot press \"Canvas/Title\": it has no button"},
        ScriptCase{"expect-store StartScreen_Presses 3\n",
                   "test-script:1: \"StartScreen_Presses\" is 0, expected 3"},
        ScriptCase{"expect-sound SE/Touch\n", "test-script:1: sound \"SE/Touch\" was not played"},
        ScriptCase{"expect-text Canvas/Subtitle 韓語\n",
                   "test-script:1: text is \"韓語40音\", expected \"韓語\""},
        ScriptCase{"wait-shown Canvas/Nope 0.5\n",
                   "test-script:1: \"Canvas/Nope\" was not shown within 0.5 s"},
        ScriptCase{"set-store X 99999999999\n", "test-script:1: value must be a 32-bit integer"}));

TEST(StartScreen, HiddenButtonCannotBePressed) {
    test::GameHarness h("Start");
    // Only the button itself is switched off; the press must then name the reason and leave the
    // count alone.
    h.find("Canvas/PlayButton")->set_active(false);
    EXPECT_EQ(h.press("Canvas/PlayButton"), "Canvas/PlayButton is hidden");
    EXPECT_EQ(h.store().get_int("StartScreen_Presses"), 0);
}

TEST(StartScreen, TapOnTheButtonClicksIt) {
    test::GameHarness h("Start");
    h.frames(2);
    h.engine().tap({0, -330});
    h.frames(1);
    EXPECT_EQ(h.store().get_int("StartScreen_Presses"), 1);
    h.engine().tap({700, 400});  // empty canvas
    h.frames(1);
    // Still 1: the second tap hit no button, so a count of 2 would mean that position is ignored.
    EXPECT_EQ(h.store().get_int("StartScreen_Presses"), 1);
}

}  // namespace
