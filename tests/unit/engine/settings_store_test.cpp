#include "engine/core/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/resource.h>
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
#include <optional>
#include <random>
#include <set>
#include <thread>

namespace eng {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, int32_t>>;

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// A child process that does `work` on the store and waits to be killed where work calls
// hold() (with the store still open): what a game killed while it holds the store
// leaves behind.
class KilledChild {
public:
    using Hold = std::function<void()>;
    explicit KilledChild(const std::function<void(const Hold&)>& work) {
        EXPECT_EQ(pipe(ready_), 0);
        pid_ = fork();
        EXPECT_NE(pid_, -1);
        if (pid_ == 0) {
            try {
                work([this] {
                    [[maybe_unused]] const ssize_t n = write(ready_[1], "x", 1);
                    pause();
                });
            } catch (...) {
            }
            _exit(3);
        }
        char byte = 0;
        EXPECT_EQ(read(ready_[0], &byte, 1), 1) << "the child did its work";
    }
    ~KilledChild() { kill_now(); }
    KilledChild(const KilledChild&) = delete;
    KilledChild& operator=(const KilledChild&) = delete;
    void kill_now() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        int status = 0;
        EXPECT_EQ(waitpid(pid_, &status, 0), pid_);
        close(ready_[0]);
        close(ready_[1]);
        pid_ = 0;
    }

private:
    int ready_[2] = {-1, -1};
    pid_t pid_ = 0;
};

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

// Values come from a file anyone can edit. Each row is read on its own: a whole number
// is clamped to 32 bits, anything else reads as absent for that key alone, and writing
// the key replaces the row.
TEST_F(SettingsStoreTest, StoredValuesAreReadRowByRow) {
    struct Case {
        const char* key;
        const char* sql_value;
        std::optional<int32_t> expected;  // nullopt: absent
    };
    const Case cases[] = {
        {"above", "2147483648", kMax},
        {"far.above", "9223372036854775807", kMax},
        {"below", "-2147483649", kMin},
        {"far.below", "-9223372036854775808", kMin},
        {"huge.real", "1e300", kMax},
        {"whole.real", "-7.0", -7},
        {"real", "-3.75", std::nullopt},
        {"infinite", "9e999", std::nullopt},
        {"number.text", "'12'", 12},
        {"junk.text", "'abc'", std::nullopt},
        {"null", "NULL", std::nullopt},
        {"blob", "x'0102'", std::nullopt},
        {"plain", "5", 5},
    };
    // The table as a hand-made or older file might have it: without NOT NULL.
    query(file(), "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER) WITHOUT ROWID");
    for (const auto& c : cases) {
        query(file(), std::string("INSERT INTO settings VALUES('") + c.key + "', " + c.sql_value + ")");
    }
    // The same NULL in a table that forbids it fails the integrity check ("NULL value in
    // settings.value"): still one row, not a damaged file.
    const fs::path strict_dir = dir_ / "strict";
    fs::create_directory(strict_dir);
    query(strict_dir / "settings.db",
          "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER) WITHOUT ROWID;"
          "INSERT INTO settings VALUES('null', NULL), ('plain', 5);"
          "PRAGMA writable_schema = ON;"
          "UPDATE sqlite_schema SET sql = 'CREATE TABLE settings(key TEXT PRIMARY KEY, "
          "value INTEGER NOT NULL) WITHOUT ROWID' WHERE name = 'settings';"
          "PRAGMA writable_schema = OFF;");
    ASSERT_NE(query(strict_dir / "settings.db", "PRAGMA integrity_check"), std::vector<std::string>{"ok"});

    for (const fs::path& f : {file(), strict_dir / "settings.db"}) {
        SCOPED_TRACE(f.string());
        {
            SettingsStore store(f);
            EXPECT_TRUE(store.notice().empty()) << store.notice();
            EXPECT_TRUE(store.moved_to().empty());
            Entries expected;
            for (const auto& c : cases) {
                if (f != file() && std::string(c.key) != "null" && std::string(c.key) != "plain") continue;
                EXPECT_EQ(store.get_int(c.key), c.expected.value_or(0)) << c.key;
                if (c.expected) expected.emplace_back(c.key, *c.expected);
            }
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(store.entries(), expected) << "an absent key is not listed";
            store.set_int("null", 21);
        }
        SettingsStore store(f);
        EXPECT_EQ(store.get_int("null"), 21);
        EXPECT_EQ(store.get_int("plain"), 5);
        EXPECT_EQ(query(f, "SELECT count(*) FROM settings WHERE key = 'null'"),
                  std::vector<std::string>{"1"});
    }
}

// Stores of other shapes that hold our table (a later version's, a hand-made one) are
// used as they are: their rows are read, our writes go into the settings table, and
// what we do not know is left exactly as it was.
TEST_F(SettingsStoreTest, StoresOfOtherShapesAreKeptAndTheirRowsRead) {
    struct Case {
        const char* name;
        const char* sql;
        Entries expected;           // what the store reads at open
        const char* untouched_sql;  // a query of what we do not know, before and after
    };
    const std::vector<Case> cases = {
        {"a later version's extra table",
         "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;"
         "INSERT INTO settings VALUES('Lv', 7);"
         "CREATE TABLE meta(version INTEGER); INSERT INTO meta VALUES(2);",
         {{"Lv", 7}},
         "SELECT version FROM meta"},
        {"a later version's extra column",
         "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL, stamp INTEGER) WITHOUT ROWID;"
         "INSERT INTO settings VALUES('Lv', 7, 1234);",
         {{"Lv", 7}},
         "SELECT key || ':' || coalesce(stamp, 'null') FROM settings ORDER BY key"},
        {"values as text, no unique key",
         "CREATE TABLE settings(key TEXT, value TEXT);"
         "INSERT INTO settings VALUES('a', 'one'), ('b', ' -7 '), ('c', '99999999999'), ('d', '1.5');",
         {{"b", -7}, {"c", kMax}},
         "SELECT count(*) FROM settings WHERE key IN ('a', 'd')"},
        {"only tables of something else",
         "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('someone', 99);",
         {},
         "SELECT name || points FROM scores"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file());
        query(file(), c.sql);
        const std::vector<std::string> before = query(file(), c.untouched_sql);
        {
            SettingsStore store(file());
            EXPECT_TRUE(store.notice().empty()) << store.notice();
            EXPECT_EQ(store.entries(), c.expected);
            store.set_int("Lv", 8);
            store.set_int("new.key", 1);
        }
        EXPECT_TRUE(moved_aside().empty());
        SettingsStore store(file());
        EXPECT_EQ(store.get_int("Lv"), 8);
        EXPECT_EQ(store.get_int("new.key"), 1);
        std::vector<std::string> after = query(file(), c.untouched_sql);
        // The extra column of a new row is NULL; the old row keeps its own.
        if (std::string(c.name) == "a later version's extra column") {
            EXPECT_EQ(after, (std::vector<std::string>{"Lv:1234", "new.key:null"}));
        } else {
            EXPECT_EQ(after, before);
        }
    }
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
    // The store's own checkpoints change the file; they are not someone replacing it.
    EXPECT_TRUE(store.kept_from().empty());
    EXPECT_EQ(store.file(), file());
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
        {"settings that is a view",
         [&] { return sqlite_file("CREATE TABLE t(key, value); CREATE VIEW settings AS SELECT * FROM t;"); },
         {}},
        {"settings without a value column",
         [&] {
             return sqlite_file(
                 "CREATE TABLE settings(key TEXT PRIMARY KEY, points INTEGER);"
                 "INSERT INTO settings VALUES('key.1', 1);");
         },
         {}},
        {"settings with a column that must be filled",
         [&] {
             return sqlite_file(
                 "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER, owner TEXT NOT NULL);"
                 "INSERT INTO settings VALUES('key.1', 1, 'someone');");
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
            EXPECT_EQ(store.moved_to(), moved);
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

// One store per file at a time, in this process or another; the lock goes with the
// store, and with the process however it ends.
TEST_F(SettingsStoreTest, ASecondStoreOnTheSameFileIsRefused) {
    auto open_kind = [&]() -> std::optional<StoreError::Kind> {
        try {
            SettingsStore second(file());
            return std::nullopt;
        } catch (const StoreError& e) {
            return e.kind();
        }
    };
    {
        SettingsStore first(file());
        first.set_int("kept", 5);
        first.commit();
        EXPECT_EQ(open_kind(), StoreError::Kind::kInUse);

        // Another process is refused too, with the holder's pid in the message.
        const pid_t pid = fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) {
            int code = 1;
            try {
                SettingsStore second(file());
            } catch (const StoreError& e) {
                const bool names_pid =
                    std::string(e.what()).find(std::to_string(getppid())) != std::string::npos;
                code = e.kind() == StoreError::Kind::kInUse && names_pid ? 0 : 2;
            }
            _exit(code);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        first.set_int("kept", 6);  // the first store still writes after the refusals
    }
    {
        SettingsStore again(file());  // free once the first is gone
        EXPECT_EQ(again.get_int("kept"), 6);
    }

    // A process killed while it holds the store leaves no lock behind.
    KilledChild holder([&](const KilledChild::Hold& hold) {
        SettingsStore held(file());
        held.set_int("kept", 7);
        held.commit();
        hold();
    });
    EXPECT_EQ(open_kind(), StoreError::Kind::kInUse);
    holder.kill_now();
    SettingsStore after(file());
    EXPECT_EQ(after.get_int("kept"), 7);
}

// The save file replaced while the store is open: by a rename over it (an editor, a
// backup tool, a sync client) or rewritten in place (cp). The new file is never written
// to and the old file's log never ends up beside it; what the store held, pending writes
// included, is in the kept copy, which the store goes on writing.
TEST_F(SettingsStoreTest, AFileReplacedWhileOpenIsLeftAsFound) {
    const fs::path other_dir = dir_ / "other";
    fs::create_directory(other_dir);
    {
        SettingsStore other(other_dir / "settings.db");
        other.set_int("Lv", 1);
        other.set_int("other.only", 3);
    }
    const std::string replacement = read_bytes(other_dir / "settings.db");

    struct Case {
        const char* name;
        bool rename_over;  // else the bytes are written into the same file
        bool pending;      // a write waits when the file is replaced
        bool close_first;  // the store closes before it writes again
    };
    const Case cases[] = {
        {"renamed over, then a commit", true, true, false},
        {"renamed over, then closed with nothing pending", true, false, true},
        {"rewritten in place, then a commit", false, true, false},
        {"rewritten in place, then a checkpoint", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : fs::directory_iterator(dir_)) {
            if (e.path() != other_dir) fs::remove(e.path());
        }
        fs::path kept;
        {
            SettingsStore store(file());
            for (int frame = 1; frame <= 30; ++frame) {
                store.set_int("Lv", frame);
                store.commit();
                if (frame == 10) store.checkpoint();
            }
            ASSERT_TRUE(fs::exists(file().string() + "-wal"));
            if (c.pending) store.set_int("pending", 1);

            if (c.rename_over) {
                write_bytes(dir_ / "incoming", replacement);
                fs::rename(dir_ / "incoming", file());
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));  // a later mtime
                write_bytes(file(), replacement);
            }
            if (!c.close_first) {
                if (c.pending) {
                    store.commit();
                } else {
                    store.checkpoint();
                }
                EXPECT_EQ(store.kept_from(), file());
                kept = store.file();
                EXPECT_NE(kept, file());
                store.set_int("after", 2);  // goes on into the kept copy
            }
        }
        // The new file is as it was put there, with no log of ours beside it.
        EXPECT_EQ(read_bytes(file()), replacement);
        EXPECT_FALSE(fs::exists(file().string() + "-wal"));
        {
            SettingsStore reopened(file());
            EXPECT_EQ(reopened.get_int("Lv"), 1);
            EXPECT_EQ(reopened.get_int("other.only"), 3);
            EXPECT_EQ(reopened.get_int("pending"), 0);
        }
        // The session's progress is all in the kept copy.
        std::vector<fs::path> kept_files;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::string name = e.path().filename().string();
            if (name.starts_with("settings.db.kept-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
                kept_files.push_back(e.path());
            }
        }
        ASSERT_EQ(kept_files.size(), 1u);
        if (!kept.empty()) {
            EXPECT_EQ(kept_files[0], kept);
        }
        fs::remove(file().string() + ".lock");
        SettingsStore copy(kept_files[0]);
        EXPECT_EQ(copy.get_int("Lv"), 30);
        EXPECT_EQ(copy.get_int("other.only"), 0);
        EXPECT_EQ(copy.get_int("pending"), c.pending ? 1 : 0);
        EXPECT_EQ(copy.get_int("after"), c.close_first ? 0 : 2);
    }
}

// A commit that cannot be written (a full disk, someone else's lock) throws and keeps
// its changes pending; a later commit writes them, and nothing committed before is lost.
TEST_F(SettingsStoreTest, AFailedCommitKeepsItsChangesForTheNextOne) {
    {
        SettingsStore store(file());
        store.set_int("committed", 1);
    }

    // A full disk: the file-size limit of a child process, with SIGXFSZ ignored so that
    // the write fails instead of killing the process.
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        int code = 10;
        try {
            SettingsStore store(file());
            signal(SIGXFSZ, SIG_IGN);
            const auto wal = static_cast<rlim_t>(fs::file_size(file().string() + "-wal"));
            const rlimit low{wal, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &low);
            for (int i = 0; i < 200; ++i) store.set_int("big." + std::to_string(i), i);
            try {
                store.commit();
                code = 11;  // it should not have fit
            } catch (const StoreError& e) {
                code = e.kind() == StoreError::Kind::kFull ? 0 : 12;
            }
            if (code == 0 && !store.has_pending()) code = 13;
            if (code == 0 && store.get_int("big.7") != 7) code = 14;
            const rlimit high{RLIM_INFINITY, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &high);
            if (code == 0) {
                store.commit();  // room again: the same changes go in
                if (store.has_pending()) code = 15;
            }
        } catch (...) {
            code = 16;
        }
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    {
        SettingsStore store(file());
        EXPECT_EQ(store.get_int("committed"), 1);
        EXPECT_EQ(store.get_int("big.199"), 199);
    }

    // Another connection holding the write lock past the wait.
    SettingsStore store(file());
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &raw), SQLITE_OK);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> other(raw, sqlite3_close);
    ASSERT_EQ(sqlite3_exec(raw, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(raw);
    store.set_int("committed", 2);
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            store.commit();
            ADD_FAILURE() << "committed past another connection's lock";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.kind(), StoreError::Kind::kBusy) << e.what();
        }
        EXPECT_TRUE(store.has_pending());
    }
    ASSERT_EQ(sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    store.commit();
    EXPECT_FALSE(store.has_pending());
    EXPECT_EQ(query(file(), "SELECT value FROM settings WHERE key = 'committed'"),
              std::vector<std::string>{"2"});
}

// A store killed with commits still in its log, then, before the next start: the file
// replaced by another (the log must not be applied to it), the folder copied elsewhere
// (the log belongs to the copy as much as to the original), or nothing at all.
TEST_F(SettingsStoreTest, ALogLeftBesideAFileItWasNotWrittenForIsNotApplied) {
    const fs::path other_dir = dir_ / "other";
    fs::create_directory(other_dir);
    {
        SettingsStore other(other_dir / "settings.db");
        other.set_int("Lv", 1);
    }
    const std::string replacement = read_bytes(other_dir / "settings.db");

    // Frames 1..20, a checkpoint at 10, then a kill: frames 11..20 are only in the log.
    auto killed_run = [&](const fs::path& f) {
        KilledChild run([&](const KilledChild::Hold& hold) {
            SettingsStore store(f);
            for (int frame = 1; frame <= 20; ++frame) {
                store.set_int("Lv", frame);
                store.commit();
                if (frame == 10) store.checkpoint();
            }
            hold();
        });
        run.kill_now();
        ASSERT_GT(fs::file_size(f.string() + "-wal"), 0u);
    };

    {
        SCOPED_TRACE("nothing replaced");
        killed_run(file());
        SettingsStore store(file());
        EXPECT_TRUE(store.notice().empty()) << store.notice();
        EXPECT_TRUE(store.stale_log().empty());
        EXPECT_EQ(store.get_int("Lv"), 20);
    }
    {
        SCOPED_TRACE("the folder copied elsewhere");
        killed_run(file());
        const fs::path copy_dir = dir_ / "copy";
        fs::create_directory(copy_dir);
        for (const char* suffix : {"", "-wal", "-shm", ".lock"}) {
            fs::copy_file(file().string() + suffix, (copy_dir / "settings.db").string() + suffix);
        }
        SettingsStore store(copy_dir / "settings.db");
        EXPECT_TRUE(store.notice().empty()) << store.notice();
        EXPECT_EQ(store.get_int("Lv"), 20);
    }
    {
        SCOPED_TRACE("the file replaced");
        killed_run(file());
        const std::string log = read_bytes(file().string() + "-wal");
        write_bytes(dir_ / "incoming", replacement);
        fs::rename(dir_ / "incoming", file());
        fs::path stale;
        {
            SettingsStore store(file());
            stale = store.stale_log();
            ASSERT_FALSE(stale.empty());
            EXPECT_NE(store.notice().find(stale.string()), std::string::npos) << store.notice();
            EXPECT_EQ(store.get_int("Lv"), 1);  // the replacement, as it was put there
            EXPECT_TRUE(store.moved_to().empty());
        }
        EXPECT_EQ(read_bytes(stale), log);
        SettingsStore again(file());
        EXPECT_TRUE(again.notice().empty()) << again.notice();
        EXPECT_EQ(again.get_int("Lv"), 1);
    }
}

}  // namespace
}  // namespace eng
