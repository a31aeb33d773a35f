// Where the save goes without --data-dir: the XDG rules, and the old places earlier
// builds used when a save is found only there.
#include "app/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;

TEST(DataFolder, FollowsTheXdgRulesAndKeepsSavesFoundAtTheOldPlaces) {
    test::TempDir tmp;
    const fs::path& t = tmp.path();
    const std::string home = (t / "home").string();
    const std::string xdg = (t / "xdg").string();
    const std::string account = (t / "account").string();
    const fs::path cwd = t / "cwd";
    // A null pointer means the variable is not set at all, which the cases keep apart from a
    // variable set to an empty string.
    constexpr const char* kUnset = nullptr;

    // One environment and the answer it must give. The two variables are plain pointers so that
    // null and "" can both be written.
    struct Case {
        const char* name;
        const char* xdg_data_home;
        const char* home;
        std::string account_home;
        std::optional<fs::path> old_save;  // a save made by an earlier build, there
        fs::path expected;                 // empty: no folder
        bool note;
    };
    // The table stores c_str() pointers, so rel and empty, like home and xdg above, must be locals
    // that outlive it; the pointer of a temporary string would dangle.
    const std::string rel = "rel";
    const std::string empty;
    const std::vector<Case> cases = {
        {"XDG_DATA_HOME first", xdg.c_str(), home.c_str(), account, {}, t / "xdg/JamoQuest/jamoquest", false},
        {"then HOME", kUnset, home.c_str(), account, {}, t / "home/.local/share/JamoQuest/jamoquest", false},
        {"a relative XDG_DATA_HOME is ignored",
         rel.c_str(),
         home.c_str(),
         account,
         {},
         t / "home/.local/share/JamoQuest/jamoquest",
         false},
        {"an empty XDG_DATA_HOME is ignored",
         empty.c_str(),
         home.c_str(),
         account,
         {},
         t / "home/.local/share/JamoQuest/jamoquest",
         false},
        {"HOME unset: the account's home",
         kUnset,
         kUnset,
         account,
         {},
         t / "account/.local/share/JamoQuest/jamoquest",
         false},
        {"HOME empty: the account's home",
         kUnset,
         empty.c_str(),
         account,
         {},
         t / "account/.local/share/JamoQuest/jamoquest",
         false},
        {"no home anywhere", kUnset, kUnset, "", {}, {}, false},
        // Saves earlier builds put elsewhere are still found.
        {"an old save in ./.jamoquest", kUnset, kUnset, account, cwd / ".jamoquest", cwd / ".jamoquest",
         true},
        {"an old save in ./.jamoquest, no home", kUnset, kUnset, "", cwd / ".jamoquest", cwd / ".jamoquest",
         true},
        {"an old save under a relative XDG_DATA_HOME", rel.c_str(), home.c_str(), account,
         cwd / "rel/JamoQuest/jamoquest", cwd / "rel/JamoQuest/jamoquest", true},
        {"a save at the new place wins", kUnset, kUnset, account, cwd / ".jamoquest",
         t / "account/.local/share/JamoQuest/jamoquest", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an emptied tree, or a save left by one row would be found by the
        // next. This removes t itself as well, and creating cwd brings it back.
        fs::remove_all(t);
        fs::create_directories(cwd);
        if (c.old_save) {
            fs::create_directories(*c.old_save);
            // The save has no content, so these rows pass only if the file's presence is enough.
            // The unnamed stream closes at the end of the statement, before the folder is chosen.
            std::ofstream(*c.old_save / app::kSaveFileName) << "";
        }
        // This row needs a save in both places, and it is picked by its name: rename it in the
        // table and here together, or only the old save exists and the row fails.
        if (std::string(c.name) == "a save at the new place wins") {
            fs::create_directories(c.expected);
            std::ofstream(c.expected / app::kSaveFileName) << "";
        }
        // The working directory is passed in like the variables, so the test changes neither the
        // process's environment nor its current folder.
        const app::DataFolder got = app::choose_data_folder({c.xdg_data_home, c.home, c.account_home, cwd});
        // Both sides are normalised as text, without asking the disk, so spellings such as a/./b
        // and a/b compare equal.
        EXPECT_EQ(got.path.lexically_normal(), c.expected.lexically_normal());
        // An error must be given exactly when no folder is expected: an empty expected path needs
        // a non-empty error, and the other way round.
        EXPECT_EQ(got.error.empty(), !c.expected.empty()) << got.error;
        EXPECT_EQ(!got.note.empty(), c.note) << got.note;
        if (c.note) {
            EXPECT_NE(got.note.find(c.expected.lexically_normal().string()), std::string::npos) << got.note;
        }
    }
}

}  // namespace
