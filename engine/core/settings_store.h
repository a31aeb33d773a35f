#pragma once
// The settings store: every bit of progress the game keeps, as 32-bit integers under
// string keys, in one SQLite file.
//
// Reads come from a map loaded when the store opens, so they are cheap and see every
// write at once. Writes wait in memory until commit(), which writes all of them in one
// transaction; the game commits once per frame, so a kill loses at most the frame in
// flight and never leaves half of one on disk. The file is in WAL mode with
// synchronous=NORMAL and without automatic checkpoints (they cost whole milliseconds
// inside a frame): the game calls checkpoint() when it is idle, on a scene change and
// when it goes to the background.
//
// A file that is not a valid store is never written over. It is renamed, together with
// its -wal, -shm and -journal companions, to "<file>.invalid-YYYYMMDD-HHMMSS" (local
// time; "-2", "-3", ... added when that name is taken), a fresh store is started and
// notice() says what happened. Not valid means: not SQLite at all, damaged (the integrity
// check fails), or a database holding something other than our one table. A zero-length
// file, or a database with no tables at all, is simply an empty store: that is what a
// store looks like when the game was stopped while it was creating the file.
//
// Errors that say nothing about the file's contents (a folder or file we may not write,
// a disk that is full, another process holding the lock) throw StoreError and leave the
// file alone.
//
// One thread only: the store belongs to the game loop.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SettingsStore {
public:
    // Opens or creates the store at `file`, creating its folder when missing.
    explicit SettingsStore(std::filesystem::path file);
    // A store kept only in memory (tests, tools): same behaviour, nothing on disk.
    SettingsStore();
    // Commits what is pending (a failure there is reported on stderr; a destructor
    // cannot throw). Closing the file also folds its WAL into it.
    ~SettingsStore();

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // An absent key reads 0.
    int32_t get_int(std::string_view key) const;
    // Seen by the next read at once; reaches the file at the next commit(). Writing the
    // value a key already holds still counts as a write. Keys are never deleted.
    void set_int(std::string_view key, int32_t value);

    // Writes every pending change in one transaction; does nothing when none is pending.
    // On failure the changes stay pending (the next commit tries again) and StoreError
    // is thrown.
    void commit();
    bool has_pending() const { return !pending_.empty(); }

    // Commits what is pending, then copies the WAL into the main file (a passive
    // checkpoint: it never waits for other readers of the file).
    void checkpoint();

    // Every key with its value, sorted by key (byte order).
    std::vector<std::pair<std::string, int32_t>> entries() const;

    // Empty, unless the file found at open was not a valid store and was moved aside:
    // then one line naming both paths.
    const std::string& notice() const { return notice_; }
    // Empty for a store kept in memory.
    const std::filesystem::path& file() const { return file_; }

private:
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStmt {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Db = std::unique_ptr<sqlite3, CloseDb>;
    using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

    struct Value {
        int32_t value = 0;
        bool pending = false;
    };
    using Values = std::map<std::string, Value, std::less<>>;

    void open_file();
    // Renames the file and its companions to a free "<file>.invalid-..." name.
    std::filesystem::path move_aside() const;
    void prepare_statements();
    void load();
    [[noreturn]] void fail(const std::string& what) const;

    std::filesystem::path file_;
    std::string notice_;
    Values values_;
    // Entries of values_ written since the last commit (map nodes never move, and keys
    // are never deleted, so the pointers stay valid).
    std::vector<Values::value_type*> pending_;

    // Declared after db_ so that the statements are finalized before it is closed.
    Db db_;
    Stmt begin_;
    Stmt commit_;
    Stmt rollback_;
    Stmt upsert_;
};

}  // namespace eng
