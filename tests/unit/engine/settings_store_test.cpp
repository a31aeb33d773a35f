#include "engine/core/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <random>
#include <set>
#include <thread>

namespace eng {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, int32_t>>;

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

std::string read_bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << file;
}

// Runs `sql` on `file` with SQLite itself, past the store, and returns the first column
// of every row. It never checkpoints on close, so the store later finds the file (and its
// WAL) exactly as this left them.
std::vector<std::string> query(const fs::path& file, const std::string& sql) {
    sqlite3* raw = nullptr;
    const int open_rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    EXPECT_EQ(open_rc, SQLITE_OK) << file;
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::vector<std::string> rows;
    auto collect = [](void* out, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(out)->emplace_back(values[0] ? values[0] : "NULL");
        return 0;
    };
    const int rc = sqlite3_exec(raw, sql.c_str(), collect, &rows, nullptr);
    EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(raw) << " in: " << sql;
    return rows;
}

// The bytes of a real store holding `keys` keys, closed cleanly (no WAL left).
std::string real_store_bytes(const fs::path& file, int keys) {
    {
        SettingsStore store(file);
        for (int i = 0; i < keys; ++i) store.set_int("key." + std::to_string(i), i);
    }
    EXPECT_FALSE(fs::exists(file.string() + "-wal")) << "store not closed cleanly";
    return read_bytes(file);
}

// A fresh folder for each test.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "jq-store-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        dir_ = name;
    }
    void TearDown() override {
        std::error_code ec;
        // Tests may leave read-only folders behind.
        for (const auto& e : fs::recursive_directory_iterator(dir_, ec)) {
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
        fs::remove_all(dir_, ec);
    }

    fs::path file() const { return dir_ / "settings.db"; }

    // What open moved aside in the folder: "settings.db.invalid-*" without companions.
    std::vector<fs::path> moved_aside() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::string name = e.path().filename().string();
            const bool companion =
                name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
            if (name.starts_with("settings.db.invalid-") && !companion) out.push_back(e.path());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir_;
};

TEST(SettingsStoreMemoryTest, ReadsSeeEveryWriteAtOnce) {
    SettingsStore store;
    EXPECT_EQ(store.get_int("never.written"), 0);
    EXPECT_FALSE(store.has_pending());
    EXPECT_TRUE(store.file().empty());
    EXPECT_TRUE(store.notice().empty());

    store.set_int("coins", 5);
    EXPECT_EQ(store.get_int("coins"), 5);
    EXPECT_TRUE(store.has_pending());
    store.set_int("coins", -7);
    EXPECT_EQ(store.get_int("coins"), -7);
    store.commit();
    EXPECT_FALSE(store.has_pending());
    EXPECT_EQ(store.get_int("coins"), -7);

    // Writing the value a key already holds is still a write.
    store.set_int("coins", -7);
    EXPECT_TRUE(store.has_pending());
    store.commit();
    EXPECT_FALSE(store.has_pending());
    store.commit();  // nothing pending
    EXPECT_FALSE(store.has_pending());
}

TEST(SettingsStoreMemoryTest, EntriesAreSortedByKeyBytes) {
    SettingsStore store;
    for (const char* key : {"b", "ab", "a.b", "B", "a", "b"}) store.set_int(key, 1);
    store.set_int("ab", 2);
    store.commit();
    store.set_int("0", 3);  // pending keys are listed too
    const Entries expected = {{"0", 3}, {"B", 1}, {"a", 1}, {"a.b", 1}, {"ab", 2}, {"b", 1}};
    EXPECT_EQ(store.entries(), expected);
}

TEST_F(SettingsStoreTest, ValuesSurviveClosingAndReopening) {
    // Keys are data: quotes, SQL and bytes beyond ASCII or a NUL go in and come out as is.
    const Entries values = {
        {"zero", 0},
        {"minus.one", -1},
        {"smallest", kMin},
        {"largest", kMax},
        {"it's \"quoted\"); DROP TABLE settings; --", 42},
        {"cl\xc3\xa9 \xe2\x98\x85", 1234567},
        {std::string("nul\0inside", 10), 9},
        {"nul", 8},
    };
    {
        SettingsStore store(file());
        EXPECT_TRUE(store.notice().empty());
        EXPECT_EQ(store.file(), file());
        for (size_t i = 0; i < values.size(); ++i) {
            store.set_int(values[i].first, values[i].second);
            if (i == values.size() / 2) store.commit();
        }
        // The rest is committed by the destructor.
    }
    Entries updated;
    {
        SettingsStore store(file());
        EXPECT_TRUE(store.notice().empty());
        for (const auto& [key, value] : values) {
            EXPECT_EQ(store.get_int(key), value) << key;
            updated.emplace_back(key, ~value);  // every key changes; kMin becomes kMax
            store.set_int(key, ~value);
        }
        EXPECT_EQ(store.get_int("not.there"), 0);
        store.commit();
    }
    SettingsStore store(file());
    std::sort(updated.begin(), updated.end());
    EXPECT_EQ(store.entries(), updated);
}

TEST_F(SettingsStoreTest, OutOfRangeValuesInTheFileAreClampedWhenLoaded) {
    struct Case {
        const char* key;
        const char* sql_value;
        int32_t expected;
    };
    const Case cases[] = {
        {"above", "2147483648", kMax},  {"far.above", "9223372036854775807", kMax},
        {"below", "-2147483649", kMin}, {"far.below", "-9223372036854775808", kMin},
        {"huge.real", "1e300", kMax},   {"real", "-3.75", -3},
        {"number.text", "'12'", 12},    {"junk.text", "'abc'", 0},
    };
    { SettingsStore create(file()); }
    for (const auto& c : cases) {
        query(file(), std::string("INSERT INTO settings VALUES('") + c.key + "', " + c.sql_value + ")");
    }
    SettingsStore store(file());
    EXPECT_TRUE(store.notice().empty());
    for (const auto& c : cases) EXPECT_EQ(store.get_int(c.key), c.expected) << c.key;
}

TEST_F(SettingsStoreTest, CheckpointsHappenOnlyWhenAskedFor) {
    // The main file alone (without its WAL) shows what has been checkpointed.
    const fs::path copy_dir = dir_ / "copy";
    fs::create_directory(copy_dir);
    auto checkpointed_value = [&](const char* key) {
        fs::copy_file(file(), copy_dir / "settings.db", fs::copy_options::overwrite_existing);
        SettingsStore copy(copy_dir / "settings.db");
        return copy.get_int(key);
    };

    SettingsStore store(file());
    // Far more WAL pages than SQLite's automatic checkpoint would allow (1000).
    constexpr int kFrames = 1500;
    for (int frame = 1; frame <= kFrames; ++frame) {
        store.set_int("frame", frame);
        store.commit();
    }
    EXPECT_EQ(checkpointed_value("frame"), 0);

    store.set_int("pending", 1);
    store.checkpoint();  // commits what is pending first
    EXPECT_FALSE(store.has_pending());
    EXPECT_EQ(checkpointed_value("frame"), kFrames);
    EXPECT_EQ(checkpointed_value("pending"), 1);
}

// A child process writes frames (the same frame number to every key, then commit) as
// fast as it can and is killed at a random moment. Whatever the moment, the file must be
// sound and hold one whole frame, no older than the last one whose commit returned.
TEST_F(SettingsStoreTest, KillDuringFramesLeavesWholeFrames) {
    constexpr int kKeys = 40;
    constexpr int kTrials = 8;
    auto key = [](int i) { return "burst." + std::to_string(i); };

    // The last frame whose commit() returned in the child.
    void* shared = mmap(nullptr, sizeof(std::atomic<int32_t>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* committed = new (shared) std::atomic<int32_t>(0);

    std::mt19937 rng(20240917);
    std::uniform_int_distribution<int> delay_us(0, 20000);
    int32_t before = 0;  // frame on disk before the trial
    for (int trial = 0; trial < kTrials; ++trial) {
        const int delay = trial == 0 ? 0 : delay_us(rng);
        SCOPED_TRACE("trial " + std::to_string(trial) + ", kill " + std::to_string(delay) +
                     " us after the first commit");
        committed->store(before);

        const pid_t pid = fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) {
            try {
                SettingsStore store(file());
                int32_t frame = store.get_int(key(0));
                for (;;) {
                    ++frame;
                    for (int i = 0; i < kKeys; ++i) store.set_int(key(i), frame);
                    store.commit();
                    committed->store(frame);
                    // Kills during a checkpoint must be survivable too.
                    if (frame % 50 == 0) store.checkpoint();
                }
            } catch (...) {
            }
            _exit(3);
        }

        // Wait until the child has committed a frame of its own, then let it run a little.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        int status = 0;
        bool exited = false;
        while (committed->load() == before && std::chrono::steady_clock::now() < give_up) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                exited = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        if (!exited) {
            std::this_thread::sleep_for(std::chrono::microseconds(delay));
            kill(pid, SIGKILL);
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped by itself before it was killed";
        const int32_t last_returned = committed->load();
        ASSERT_GT(last_returned, before);

        EXPECT_EQ(query(file(), "PRAGMA integrity_check"), std::vector<std::string>{"ok"});

        SettingsStore store(file());
        EXPECT_TRUE(store.notice().empty()) << store.notice();
        const int32_t frame = store.get_int(key(0));
        // The frame in flight may or may not have landed; nothing before it is lost.
        EXPECT_GE(frame, last_returned);
        EXPECT_LE(frame, last_returned + 1);
        Entries whole_frame;
        for (int i = 0; i < kKeys; ++i) whole_frame.emplace_back(key(i), frame);
        std::sort(whole_frame.begin(), whole_frame.end());
        ASSERT_EQ(store.entries(), whole_frame) << "a frame was half written";
        before = frame;
    }
    munmap(shared, sizeof(std::atomic<int32_t>));
}

// Files that are not a valid store: each is moved aside untouched and a fresh store
// takes its place.
TEST_F(SettingsStoreTest, InvalidFilesAreMovedAsideAndAFreshStoreStarts) {
    const fs::path scratch = dir_ / "scratch";
    fs::create_directory(scratch);
    int made = 0;
    auto scratch_file = [&] { return scratch / ("f" + std::to_string(made++) + ".db"); };
    auto sqlite_file = [&](const std::string& sql) {
        const fs::path f = scratch_file();
        query(f, sql);
        return read_bytes(f);
    };

    struct Case {
        const char* name;
        std::function<std::string()> bytes;
        std::string wal;  // a -wal companion left next to it, when not empty
    };
    const std::vector<Case> cases = {
        {"text", [] { return std::string(3000, 'x') + "not a database at all"; }, {}},
        {"garbage with companions",
         [] {
             std::string bytes(8192, '\0');
             std::mt19937 rng(7);
             for (auto& b : bytes) b = static_cast<char>(rng());
             return bytes;
         },
         std::string(5000, 'w')},
        {"store cut in half",
         [&] {
             const std::string whole = real_store_bytes(scratch_file(), 2000);
             return whole.substr(0, whole.size() / 2);
         },
         {}},
        {"store cut inside its header",
         [&] { return real_store_bytes(scratch_file(), 1).substr(0, 60); },
         {}},
        {"store with a damaged page",
         [&] {
             std::string bytes = real_store_bytes(scratch_file(), 2000);
             const size_t page = 4096;
             EXPECT_GT(bytes.size(), 3 * page);
             std::fill_n(bytes.begin() + 2 * page, 64, '\xee');  // header of the third page
             return bytes;
         },
         {}},
        {"store failing its integrity check",
         [&] {
             // Readable, the right shape, but a NULL where the schema forbids one.
             return sqlite_file(
                 "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER) WITHOUT ROWID;"
                 "INSERT INTO settings VALUES('key.1', NULL);"
                 "PRAGMA writable_schema = ON;"
                 "UPDATE sqlite_schema SET sql = 'CREATE TABLE settings(key TEXT PRIMARY KEY, "
                 "value INTEGER NOT NULL) WITHOUT ROWID' WHERE name = 'settings';"
                 "PRAGMA writable_schema = OFF;");
         },
         {}},
        {"database of something else",
         [&] {
             return sqlite_file(
                 "CREATE TABLE scores(name TEXT, points INTEGER);"
                 "INSERT INTO scores VALUES('someone', 99);");
         },
         {}},
        {"settings table of another shape",
         [&] {
             return sqlite_file(
                 "CREATE TABLE settings(key TEXT, value TEXT);"
                 "INSERT INTO settings VALUES('key.1', 'one');");
         },
         {}},
        {"settings next to another table",
         [&] {
             return sqlite_file(
                 "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                 "CREATE TABLE extra(x);");
         },
         {}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string original = c.bytes();
        ASSERT_FALSE(original.empty());
        write_bytes(file(), original);
        if (!c.wal.empty()) write_bytes(file().string() + "-wal", c.wal);

        fs::path moved;
        {
            SettingsStore store(file());
            const std::vector<fs::path> aside = moved_aside();
            ASSERT_EQ(aside.size(), 1u);
            moved = aside[0];
            EXPECT_EQ(read_bytes(moved), original);
            if (!c.wal.empty()) {
                EXPECT_EQ(read_bytes(moved.string() + "-wal"), c.wal);
            }
            EXPECT_NE(store.notice().find(file().string() + " "), std::string::npos) << store.notice();
            EXPECT_NE(store.notice().find(moved.string()), std::string::npos) << store.notice();
            EXPECT_EQ(store.notice().find('\n'), std::string::npos) << "one line";

            EXPECT_EQ(store.entries(), Entries{});
            store.set_int("key.1", 11);
        }
        SettingsStore reopened(file());
        EXPECT_TRUE(reopened.notice().empty()) << reopened.notice();
        EXPECT_EQ(reopened.entries(), (Entries{{"key.1", 11}}));
        EXPECT_EQ(moved_aside(), std::vector<fs::path>{moved});

        for (const auto& f : moved_aside()) fs::remove(f);
        fs::remove(moved.string() + "-wal");
        fs::remove(moved.string() + "-shm");
    }
}

// What a store looks like when the game was stopped before its first commit: an empty
// store, not an invalid one.
TEST_F(SettingsStoreTest, EmptyFilesAreFreshStores) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"zero-length file", [](const fs::path& f) { write_bytes(f, ""); }},
        {"database without tables", [](const fs::path& f) { query(f, "PRAGMA user_version = 3; VACUUM;"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file());
        c.make(file());
        ASSERT_TRUE(fs::exists(file()));
        {
            SettingsStore store(file());
            EXPECT_TRUE(store.notice().empty()) << store.notice();
            EXPECT_EQ(store.entries(), Entries{});
            store.set_int("a", 1);
        }
        SettingsStore reopened(file());
        EXPECT_EQ(reopened.get_int("a"), 1);
        EXPECT_TRUE(moved_aside().empty());
    }
}

TEST_F(SettingsStoreTest, MovingAsideNeverReplacesAnEarlierMovedFile) {
    // Occupy the names the next few seconds would give, so the store must pick another.
    std::set<fs::path> sentinels;
    const std::time_t now = std::time(nullptr);
    for (int s = 0; s < 3; ++s) {
        const std::time_t t = now + s;
        std::tm tm{};
        localtime_r(&t, &tm);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
        const fs::path name = file().string() + ".invalid-" + stamp;
        write_bytes(name, "earlier");
        sentinels.insert(name);
    }

    std::set<fs::path> seen = sentinels;
    for (const char* bad : {"first bad file", "second bad file"}) {
        write_bytes(file(), bad);
        SettingsStore store(file());
        EXPECT_FALSE(store.notice().empty());
        const std::vector<fs::path> aside = moved_aside();
        ASSERT_EQ(aside.size(), seen.size() + 1);
        std::vector<fs::path> added;
        std::set_difference(aside.begin(), aside.end(), seen.begin(), seen.end(), std::back_inserter(added));
        ASSERT_EQ(added.size(), 1u);
        EXPECT_EQ(read_bytes(added[0]), bad);
        seen.insert(added[0]);
    }
    for (const auto& s : sentinels) EXPECT_EQ(read_bytes(s), "earlier") << s;
}

TEST_F(SettingsStoreTest, AStoreLockedByAnotherConnectionIsAnErrorNotAnInvalidFile) {
    {
        SettingsStore store(file());
        store.set_int("kept", 5);
    }
    // Another program holding the whole file (exclusive locking) keeps us from reading it.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &raw), SQLITE_OK);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> other(raw, sqlite3_close);
    ASSERT_EQ(
        sqlite3_exec(raw, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(raw);

    EXPECT_THROW(SettingsStore{file()}, StoreError);
    EXPECT_TRUE(moved_aside().empty());

    ASSERT_EQ(sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    other.reset();
    SettingsStore store(file());
    EXPECT_TRUE(store.notice().empty()) << store.notice();
    EXPECT_EQ(store.get_int("kept"), 5);
}

TEST_F(SettingsStoreTest, UnwritablePlacesGiveStoreErrorAndLeaveFilesAlone) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";

    const fs::path locked = dir_ / "locked";
    struct Case {
        const char* name;
        fs::path file;
        bool store_exists;       // a valid store is there before the folder is locked
        fs::perms folder_perms;  // of `locked`
        fs::perms file_perms;
    };
    const fs::perms ro_dir = fs::perms::owner_read | fs::perms::owner_exec;
    const fs::perms rw_dir = fs::perms::owner_all;
    const fs::perms rw_file = fs::perms::owner_read | fs::perms::owner_write;
    const Case cases[] = {
        {"new store in a read-only folder", locked / "settings.db", false, ro_dir, rw_file},
        {"new folder inside a read-only folder", locked / "sub" / "settings.db", false, ro_dir, rw_file},
        {"existing store in a read-only folder", locked / "settings.db", true, ro_dir, rw_file},
        {"read-only store file", locked / "settings.db", true, rw_dir, fs::perms::owner_read},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directory(locked);
        std::string before;
        if (c.store_exists) {
            {
                SettingsStore store(c.file);
                store.set_int("kept", 5);
            }
            before = read_bytes(c.file);
            fs::permissions(c.file, c.file_perms);
        }
        fs::permissions(locked, c.folder_perms);

        try {
            SettingsStore store(c.file);
            ADD_FAILURE() << "opened without an error";
        } catch (const StoreError& e) {
            EXPECT_NE(std::string(e.what()).find(locked.string()), std::string::npos) << e.what();
        }

        fs::permissions(locked, rw_dir);
        if (c.store_exists) {
            fs::permissions(c.file, rw_file);
            EXPECT_EQ(read_bytes(c.file), before);
            SettingsStore store(c.file);
            EXPECT_TRUE(store.notice().empty()) << store.notice();
            EXPECT_EQ(store.get_int("kept"), 5);
        } else {
            EXPECT_FALSE(fs::exists(c.file));
        }
        fs::remove_all(locked);
    }
}

}  // namespace
}  // namespace eng
