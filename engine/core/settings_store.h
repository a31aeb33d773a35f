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
// notice() says what happened. Not valid means: not SQLite at all, damaged (the file's
// structure fails the integrity check), or a "settings" object we cannot read and write
// (not a table, no "key" or "value" column, or a further column that must be filled and
// has no default). Everything else is kept and read as far as it goes: a zero-length file
// or a database without tables is an empty store (what a store looks like when the game
// was stopped while creating it); tables and columns we do not know (a later version's)
// are left alone; a row whose value is NULL or not a whole number reads as absent, for
// that key only, and is replaced when the key is written.
//
// One process at a time: the store holds an exclusive lock on "<file>.lock" (flock) for
// its whole life; the system drops it when the process ends, however it ends. A second
// store on the same file, in this process or another, fails with StoreError::kInUse.
//
// A file replaced while the store is open (renamed over, or rewritten in place by another
// program) is never written to, and the write-ahead log of the old file is never left
// beside the new one to be replayed into it: before each write the store compares the
// file with what it last wrote (device, inode, size, modification time). When they
// differ, everything the store holds, pending writes included, goes into a new store
// "<file>.kept-YYYYMMDD-HHMMSS" beside it, the old file's log is removed, and from then on
// the store writes there; kept_from() names the replaced file. The new file is left as
// it was found, for the next start to read. The same holds across a kill: the lock file
// remembers which file (size and bytes) the log beside it was written for, and a log
// found at open beside another file is set aside, never applied (stale_log()).
//
// Errors that say nothing about the file's contents (a folder or file we may not write,
// a disk that is full, another process holding SQLite's lock) throw StoreError and leave
// the file alone; a failed commit keeps its changes pending.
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
    // What went wrong, as far as the caller may care: the disk (or the file-size limit)
    // is full, another connection holds SQLite's lock past the wait, another store holds
    // the file, or anything else.
    enum class Kind { kOther, kFull, kBusy, kInUse };
    explicit StoreError(const std::string& what, Kind kind = Kind::kOther)
        : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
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
    // Whether the key holds a readable value (one never written, or stored as NULL or
    // as a non-integer, does not).
    bool has_int(std::string_view key) const { return values_.find(key) != values_.end(); }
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
    // Where the file found at open was moved (empty when it was not).
    const std::filesystem::path& moved_to() const { return moved_to_; }
    // Where a write-ahead log found beside a file it was not written for was moved at
    // open (empty when none was).
    const std::filesystem::path& stale_log() const { return stale_log_; }
    // The file the store writes to; empty for a store kept in memory.
    const std::filesystem::path& file() const { return file_; }
    // Empty, unless the file was replaced while open: then the file the store was opened
    // on (file() is the kept copy it writes to now).
    const std::filesystem::path& kept_from() const { return kept_from_; }

private:
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStmt {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Db = std::unique_ptr<sqlite3, CloseDb>;
    using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

    // How long a write waits for another connection's lock before it fails.
    static constexpr int kBusyWaitMs = 500;

    struct Value {
        int32_t value = 0;
        bool pending = false;
    };
    using Values = std::map<std::string, Value, std::less<>>;

    // Identity of a file on disk, as stat() gives it.
    struct FileState {
        bool exists = false;
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t size = 0;
        int64_t mtime_ns = 0;
        bool same_file(const FileState& o) const {
            return exists && o.exists && device == o.device && inode == o.inode;
        }
        bool operator==(const FileState&) const = default;
    };
    static FileState state_of(const std::filesystem::path& p);

    // The lock of "<file>.lock", held while the store lives.
    // Its file also keeps one line about the store file (see record_file).
    class ProcessLock {
    public:
        explicit ProcessLock(const std::filesystem::path& store_file);
        ~ProcessLock();
        ProcessLock(const ProcessLock&) = delete;
        ProcessLock& operator=(const ProcessLock&) = delete;
        // The line the last holder left.
        const std::string& record() const { return record_; }
        // Replaces the line; `durable` waits until it is on disk. Whether it was written.
        bool write_record(const std::string& record, bool durable);

    private:
        int fd_ = -1;
        std::string record_;
    };

    // What the lock file says of the store file, for the next start: "main SIZE HASH"
    // (the file the log beside it is written for), "checkpointing" while a checkpoint
    // may be writing to the file, "none" once the store writes elsewhere.
    bool record_file(const std::string& record);
    // A log left beside a file it was not written for is renamed to
    // "<file>.stale-log-YYYYMMDD-HHMMSS" before SQLite can apply it.
    void set_aside_stale_log();
    void open_file();
    // Renames the file and its companions to a free "<file>.invalid-..." name.
    std::filesystem::path move_aside() const;
    void prepare_statements();
    void load();
    // What this store last saw of its file and its log, for noticing a replaced file.
    void remember_file();
    bool file_replaced() const;
    // Moves everything to a new "<file>.kept-..." store (see the top of this file).
    void keep_aside();
    void close_db(bool fold_log);
    [[noreturn]] void fail(const std::string& what) const;

    std::filesystem::path file_;
    std::filesystem::path kept_from_;
    std::filesystem::path moved_to_;
    std::filesystem::path stale_log_;
    std::string notice_;
    Values values_;
    // Entries of values_ written since the last commit (map nodes never move, and keys
    // are never deleted, so the pointers stay valid).
    std::vector<Values::value_type*> pending_;
    FileState file_state_;
    FileState wal_state_;
    FileState shm_state_;
    bool last_commit_failed_ = false;

    // Declared first so that it is released after the database is closed.
    std::unique_ptr<ProcessLock> lock_;
    // Declared after db_ so that the statements are finalized before it is closed.
    Db db_;
    Stmt begin_;
    Stmt commit_;
    Stmt rollback_;
    Stmt update_;
    Stmt insert_;
};

}  // namespace eng
