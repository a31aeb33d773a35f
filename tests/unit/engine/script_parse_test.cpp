// Automation scripts are checked while parsing: a line whose numbers could never end
// (nan, inf), are negative or are not numbers at all fails before anything runs, naming
// its line; blanks after a text's path expect an empty text; a script with no command
// fails too.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/script.h"

namespace {

struct ParseCase {
    const char* source;
    const char* error;  // "" when the script parses
};

class ScriptParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ScriptParse, RejectsBadLinesByNumber) {
    const eng::ScriptRunner runner("s.jqs", GetParam().source);
    EXPECT_EQ(runner.error(), GetParam().error) << GetParam().source;
    EXPECT_EQ(runner.parse_ok(), std::string(GetParam().error).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptParse,
    ::testing::Values(
        ParseCase{"frames 1\nwait 0.5\nwait 0\nwait-shown A/B\nwait-shown A/B 2.5\nquit\n", ""},
        ParseCase{"wait nan\n", "s.jqs:1: wait needs a number of seconds"},
        ParseCase{"frames 1\nwait inf\n", "s.jqs:2: wait needs a number of seconds"},
        ParseCase{"wait -inf\n", "s.jqs:1: wait needs a number of seconds"},
        ParseCase{"wait -0.1\n", "s.jqs:1: wait needs a number of seconds"},
        ParseCase{"wait 1e999\n", "s.jqs:1: wait needs a number of seconds"},
        ParseCase{"wait soon\n", "s.jqs:1: wait needs a number of seconds"},
        ParseCase{"\n\nwait-shown A/B nan\n", "s.jqs:3: wait-shown limit must be a number of seconds"},
        ParseCase{"wait-shown A/B inf\n", "s.jqs:1: wait-shown limit must be a number of seconds"},
        ParseCase{"wait-shown A/B -1\n", "s.jqs:1: wait-shown limit must be a number of seconds"},
        ParseCase{"frames -1\n", "s.jqs:1: frames needs a whole number"},
        ParseCase{"frames 2.5\n", "s.jqs:1: frames needs a whole number"},
        ParseCase{"tap 1 nan\n", "s.jqs:1: tap needs two numbers"},
        ParseCase{"tap inf 0\n", "s.jqs:1: tap needs two numbers"},
        ParseCase{"set-store Gold 2147483648\n", "s.jqs:1: value must be a 32-bit integer"},
        ParseCase{"expect-store Gold 1.5\n", "s.jqs:1: value must be a 32-bit integer"},
        ParseCase{"expect-interactable A/B maybe\n", "s.jqs:1: expected yes or no"},
        // Blanks or a tab after the path: an empty text is expected, no crash.
        ParseCase{"expect-text A/B \n", ""}, ParseCase{"expect-text A/B\t\n", ""},
        ParseCase{"expect-text A/B \t \r\n", ""},
        ParseCase{"expect-log \t\n", "s.jqs:1: \"expect-log\" takes 1 or more argument(s)"},
        ParseCase{"", "s.jqs: the script has no commands"},
        ParseCase{"# only a comment\n\n   \n", "s.jqs: the script has no commands"}));

TEST(ScriptFile, AFolderIsNoScript) {
    std::string error;
    EXPECT_FALSE(eng::ScriptRunner::from_file("/", &error));
    EXPECT_EQ(error, "/: is a folder, not a script");
    EXPECT_FALSE(eng::ScriptRunner::from_file("/no/such/script.jqs", &error));
    EXPECT_EQ(error, "/no/such/script.jqs: cannot read the script");
}

TEST(ScriptFile, StoppedNamesTheLineTheScriptIsAt) {
    const eng::ScriptRunner runner("s.jqs", "# start\nframes 3\n");
    EXPECT_EQ(runner.stopped("ended here"), "s.jqs:2: ended here");
}

}  // namespace
