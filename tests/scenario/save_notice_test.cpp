// The game goes on when saving fails, says so once in the window and again when saving
// works, and tells the player about a save file replaced while it ran and, on the
// title, about a save that could not be read and was moved aside.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/widgets.h"
#include "game/scenes/SaveNotice.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using Trouble = eng::SaveStatus::Trouble;

constexpr const char* kBanner = "SaveNotice/Banner";
constexpr const char* kBannerText = "SaveNotice/Banner/Label";

// The value of `key` in the file itself, read past the game's store.
std::string on_disk(const fs::path& file, const std::string& key) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    std::string out = "absent";
    const std::string sql = "SELECT value FROM settings WHERE key = '" + key + "'";
    sqlite3_exec(
        raw, sql.c_str(),
        [](void* o, int, char** v, char**) {
            *static_cast<std::string*>(o) = v[0] ? v[0] : "NULL";
            return 0;
        },
        &out, nullptr);
    return out;
}

// Another program holding the file's write lock until released.
class LockHolder {
public:
    explicit LockHolder(const fs::path& file) {
        sqlite3* raw = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        db_.reset(raw);
        EXPECT_EQ(sqlite3_exec(raw, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(raw);
    }
    void release() { sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr); }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_{nullptr, sqlite3_close};
};

int count_lines_starting(const eng::Log& log, const std::string& start) {
    int n = 0;
    for (const auto& l : log.lines()) n += l.rfind(start, 0) == 0 ? 1 : 0;
    return n;
}

TEST(SaveNotice, ALockHeldByAnotherProgramIsSaidOnceAndTheWritesWaitForIt) {
    test::TempDir dir;
    const fs::path file = dir.path() / "settings.sqlite3";
    test::GameHarness game("Lobby", 1, file);
    game.frames(5);
    ASSERT_FALSE(game.shown(kBanner));

    LockHolder other(file);
    game.store().set_int("Music", 2);
    game.frames(2);  // the commit waits for the lock and gives up; the next frame tells
    EXPECT_EQ(game.engine().save_status().trouble, Trouble::kBusy);
    EXPECT_TRUE(game.shown(kBanner));
    const std::string said = game.text(kBannerText);
    EXPECT_NE(said.find("存檔正被其他程式使用"), std::string::npos) << said;

    // The game goes on; the retries are not announced again, and the banner goes.
    const double before = game.engine().clock().unscaled_time();
    game.seconds(jq::SaveNotice::kShowSeconds + 1.0);
    EXPECT_GT(game.engine().clock().unscaled_time(), before + jq::SaveNotice::kShowSeconds);
    EXPECT_EQ(game.engine().save_status().trouble, Trouble::kBusy);
    EXPECT_FALSE(game.shown(kBanner));
    EXPECT_EQ(count_lines_starting(game.engine().log(), "cannot save:"), 1);
    EXPECT_TRUE(game.store().has_pending());
    EXPECT_EQ(on_disk(file, "Music"), "absent");

    other.release();
    game.seconds(eng::SaveStatus::kRetrySeconds + 0.1);
    EXPECT_EQ(game.engine().save_status().trouble, Trouble::kNone);
    EXPECT_FALSE(game.store().has_pending());
    EXPECT_EQ(on_disk(file, "Music"), "2");
    EXPECT_TRUE(game.shown(kBanner));
    EXPECT_EQ(game.text(kBannerText), "存檔已恢復，進度都已保存。");
    EXPECT_EQ(count_lines_starting(game.engine().log(), "saving again"), 1);
}

// A trouble that starts while one scene gives way to the next is told by the next.
TEST(SaveNotice, WhatOneSceneHadNoTimeToSayTheNextSays) {
    test::TempDir dir;
    const fs::path file = dir.path() / "settings.sqlite3";
    test::GameHarness game("", 1, file);
    game.frames(3);
    LockHolder other(file);
    game.store().set_int("Music", 1);
    game.engine().load_scene("Lobby");  // the scene changes at the end of the frame, then the save fails
    game.frames(3);
    EXPECT_EQ(game.engine().scene_name(), "Lobby");
    EXPECT_TRUE(game.shown(kBanner));
    EXPECT_NE(game.text(kBannerText).find("存檔正被其他程式使用"), std::string::npos)
        << game.text(kBannerText);
    // Said once: a later scene does not say it again.
    game.engine().load_scene("Lobby");
    game.frames(3);
    EXPECT_FALSE(game.shown(kBanner));
    other.release();
}

TEST(SaveNotice, TheMessageWindowClosesWithItsButton) {
    test::EngineFixture f;
    bool closed = false;
    f.engine().register_scene("Message", [&](eng::Engine&, eng::Node& root) {
        jq::build_message_scene(root, jq::save_texts::in_use(), [&closed] { closed = true; });
    });
    f.engine().load_scene("Message");
    f.frames(2);
    eng::Node* text = f.engine().root().find("Message/Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->get<eng::Text>()->shown_text(), "遊戲已在另一個視窗開啟\n請先關閉那個視窗，再開啟遊戲。");
    eng::Node* ok = f.engine().root().find("Message/OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(f.engine().click(*ok));
    EXPECT_TRUE(closed);
}

// A full disk, as the file-size limit of a child process gives it (SIGXFSZ ignored, so
// the write fails instead of killing it). The child reports the first check that failed.
TEST(SaveNotice, AFullDiskIsSaidOnceAndNothingIsLostWhenThereIsRoomAgain) {
    test::TempDir dir;
    const fs::path file = dir.path() / "settings.sqlite3";
    const fs::path report = dir.path() / "report.txt";
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        std::string failed;
        {
            test::GameHarness game("Lobby", 1, file);
            game.frames(5);
            game.store().set_int("Lv", 3);
            game.frames(1);
            signal(SIGXFSZ, SIG_IGN);
            // Not one more byte (a WAL that was checkpointed is written again from its start).
            const rlimit low{0, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &low);
            for (int i = 0; i < 300; ++i) game.store().set_int("Pass_" + std::to_string(i % 18), 100 + i);
            game.frames(3);
            auto check = [&](bool ok, const char* what) {
                if (!ok && failed.empty()) failed = what;
            };
            check(game.engine().save_status().trouble == Trouble::kFull, "the trouble is a full disk");
            check(game.text(kBannerText).find("磁碟空間不足") != std::string::npos, "the banner says so");
            check(game.store().has_pending(), "the writes wait");
            game.seconds(3.0);
            check(count_lines_starting(game.engine().log(), "cannot save:") == 1, "said once");
            const rlimit high{RLIM_INFINITY, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &high);
            game.seconds(eng::SaveStatus::kRetrySeconds + 0.1);
            check(game.engine().save_status().trouble == Trouble::kNone, "saving works again");
            check(!game.store().has_pending(), "nothing waits");
        }
        const rlimit high{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &high);
        std::ofstream(report) << (failed.empty() ? "ok" : failed);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game stopped: status " << status;
    std::ifstream in(report);
    std::string result;
    std::getline(in, result);
    EXPECT_EQ(result, "ok");
    EXPECT_EQ(on_disk(file, "Lv"), "3");
    EXPECT_EQ(on_disk(file, "Pass_17"), "387");  // the last of 300 writes to it, i = 287
}

TEST(SaveNotice, ASaveFileReplacedWhileTheGameRunsIsLeftAsFound) {
    test::TempDir dir;
    const fs::path file = dir.path() / "settings.sqlite3";
    const fs::path other = dir.path() / "other" / "settings.sqlite3";
    {
        eng::SettingsStore backup(other);
        backup.set_int("Lv", 1);
    }
    test::GameHarness game("Lobby", 1, file);
    game.frames(5);
    fs::rename(other, file);
    game.store().set_int("Lv", 9);
    game.frames(2);
    const eng::SaveStatus& status = game.engine().save_status();
    EXPECT_EQ(status.replaced, file);
    ASSERT_FALSE(status.kept_in.empty());
    EXPECT_TRUE(game.shown(kBanner));
    const std::string said = game.text(kBannerText);
    EXPECT_NE(said.find("新的檔案不會被覆寫"), std::string::npos) << said;
    EXPECT_NE(said.find(status.kept_in.filename().string()), std::string::npos) << said;
    EXPECT_EQ(on_disk(file, "Lv"), "1");
    EXPECT_EQ(on_disk(status.kept_in, "Lv"), "9");
}

TEST(SaveNotice, TheTitleSaysWhereAnUnreadableSaveWasMoved) {
    test::TempDir dir;
    const fs::path file = dir.path() / "settings.sqlite3";
    std::ofstream(file) << std::string(5000, 'x');
    test::GameHarness title("", 1, file);
    title.frames(2);
    const fs::path moved = title.engine().save_status().moved_to;
    ASSERT_FALSE(moved.empty());
    EXPECT_TRUE(fs::exists(moved));
    EXPECT_TRUE(title.shown(kBanner));
    EXPECT_EQ(title.text(kBannerText), jq::save_texts::moved_aside(moved));
    EXPECT_NE(title.text(kBannerText).find(moved.filename().string()), std::string::npos);
    // Touching the banner closes it.
    EXPECT_EQ(title.press(kBanner), "");
    title.frames(1);
    EXPECT_FALSE(title.shown(kBanner));

    // A save that opened as it should says nothing.
    test::TempDir clean;
    test::GameHarness quiet("", 1, clean.path() / "settings.sqlite3");
    quiet.frames(2);
    EXPECT_FALSE(quiet.shown(kBanner));
}

}  // namespace
