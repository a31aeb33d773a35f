#include "engine/core/settings_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

// The file is not a valid store; `what` says why.
struct NotAStore {
    std::string what;
};

// Companions SQLite keeps next to a database; they travel with it when it is moved aside,
// or a stale WAL or journal could be replayed into the fresh store.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

bool says_not_a_store(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Whether writes to `file` fail for want of room: the disk holding it is (all but) full,
// or the process has a file-size limit. SQLite reports both as a plain write error, and
// the errno behind it is gone by the time the error comes back.
bool out_of_room(const fs::path& file) {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) return true;
    struct statvfs vfs {};
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    constexpr unsigned long long kLittle = 1 << 20;
    return statvfs(folder.c_str(), &vfs) == 0 &&
           static_cast<unsigned long long>(vfs.f_bavail) * vfs.f_frsize < kLittle;
}

// How a failed step is reported to the caller.
StoreError::Kind kind_of(int rc, const fs::path& file) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return StoreError::Kind::kBusy;
    if (primary == SQLITE_FULL) return StoreError::Kind::kFull;
    if (primary == SQLITE_IOERR && !file.empty() && out_of_room(file)) return StoreError::Kind::kFull;
    return StoreError::Kind::kOther;
}

std::string local_stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

bool path_taken(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

fs::path with_suffix(const fs::path& p, std::string_view suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

bool iequals(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string column_string(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    if (text == nullptr) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, col)));
}

int32_t clamp_to_int32(sqlite3_int64 v) {
    return static_cast<int32_t>(std::clamp<sqlite3_int64>(v, std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max()));
}

// A stored value as the game reads it. Values come from a file anyone can edit: a whole
// number (an integer, a real without a fraction, or text spelling one) is clamped to 32
// bits; NULL, a fraction, text that is not a number and blobs read as absent.
std::optional<int32_t> stored_value(sqlite3_stmt* stmt, int col) {
    switch (sqlite3_column_type(stmt, col)) {
        case SQLITE_INTEGER:
            return clamp_to_int32(sqlite3_column_int64(stmt, col));
        case SQLITE_FLOAT: {
            const double v = sqlite3_column_double(stmt, col);
            if (!std::isfinite(v) || v != std::floor(v)) return std::nullopt;
            return static_cast<int32_t>(std::clamp(v,
                                                   static_cast<double>(std::numeric_limits<int32_t>::min()),
                                                   static_cast<double>(std::numeric_limits<int32_t>::max())));
        }
        case SQLITE_TEXT: {
            const std::string owned = column_string(stmt, col);
            std::string_view text = owned;
            const auto first = text.find_first_not_of(" \t");
            if (first == std::string_view::npos) return std::nullopt;
            text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
            if (!text.empty() && text.front() == '+') text.remove_prefix(1);
            const bool negative = !text.empty() && text.front() == '-';
            const std::string_view digits = negative ? text.substr(1) : text;
            if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
                return std::nullopt;
            }
            int64_t v = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            if (ec == std::errc::result_out_of_range) {
                return negative ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
            }
            if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
            return clamp_to_int32(v);
        }
        default:
            return std::nullopt;
    }
}

// " (<file>)" for messages; nothing for a store kept in memory.
std::string where(const fs::path& file) { return file.empty() ? "" : " (" + file.string() + ")"; }

// Runs one statement that returns no rows we need.
int run(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The rows of a one-column query, or the error code that stopped it.
int rows_of(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) rows.push_back(column_string(raw, 0));
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Whether a line of the integrity check is about a value rather than the file's
// structure: a NULL where the schema forbids one, a failed CHECK, a value of the wrong
// type in a STRICT table. Such a file is readable; the reading rule of values deals
// with the row.
bool about_a_value(const std::string& line) {
    return line.starts_with("NULL value in ") || line.starts_with("CHECK constraint failed") ||
           line.starts_with("non-");
}

// Looks at an opened database and throws NotAStore when it is not one we can use,
// StoreError when it could not be read at all. Reads only: a bad file is kept exactly as
// found.
void check_store(sqlite3* db, const fs::path& file) {
    auto read_failed = [&](int rc, const char* step) {
        const std::string msg = sqlite3_errmsg(db);
        if (says_not_a_store(rc)) throw NotAStore{msg};
        throw StoreError("cannot read the settings store " + file.string() + " (" + step + "): " + msg,
                         kind_of(rc, file));
    };

    // The first read of the file: this is where a file that is not SQLite shows itself.
    // (Names of tables are compared without case, as SQLite does.)
    std::vector<std::string> settings_type;
    int rc = rows_of(db, "SELECT type FROM sqlite_schema WHERE lower(name) = 'settings'", settings_type);
    if (rc != SQLITE_OK) read_failed(rc, "schema");

    std::vector<std::string> integrity;
    rc = rows_of(db, "PRAGMA integrity_check", integrity);
    if (rc != SQLITE_OK) read_failed(rc, "integrity check");
    for (const std::string& line : integrity) {
        if (line != "ok" && !about_a_value(line)) throw NotAStore{"integrity check failed: " + line};
    }

    // No settings table yet (a new file, or one a later version left with other tables):
    // ours is created next to whatever is there.
    if (settings_type.empty()) return;
    if (settings_type != std::vector<std::string>{"table"}) {
        throw NotAStore{"its \"settings\" is a " + settings_type[0] + ", not a table"};
    }

    // It needs "key" and "value"; every further column must fill itself when we insert a
    // row with only those two.
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db,
                            "SELECT lower(name), type, \"notnull\", dflt_value IS NOT NULL, pk, "
                            "(SELECT count(*) FROM pragma_table_info('settings') WHERE pk > 0) "
                            "FROM pragma_table_info('settings') ORDER BY cid",
                            -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) read_failed(rc, "columns");
    bool has_key = false;
    bool has_value = false;
    std::string unfillable;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const std::string name = column_string(raw, 0);
        const std::string type = column_string(raw, 1);
        const bool not_null = sqlite3_column_int(raw, 2) != 0;
        const bool has_default = sqlite3_column_int(raw, 3) != 0;
        const int pk = sqlite3_column_int(raw, 4);
        const int pk_columns = sqlite3_column_int(raw, 5);
        if (name == "key") {
            has_key = true;
        } else if (name == "value") {
            has_value = true;
        } else {
            const bool rowid_alias = pk > 0 && pk_columns == 1 && iequals(type, "INTEGER");
            if (!rowid_alias && ((not_null && !has_default) || pk > 0)) unfillable = name;
        }
    }
    if (rc != SQLITE_DONE) read_failed(rc, "columns");
    if (!has_key || !has_value) throw NotAStore{"its settings table has no \"key\" or no \"value\" column"};
    if (!unfillable.empty()) {
        throw NotAStore{"its settings table has a column this version cannot fill: " + unfillable};
    }
}

// What the lock file keeps of the main file: its size and a hash of its bytes (a copy of
// the folder keeps both; a different file does not). Empty for a file that is missing,
// unreadable or too large to read whole each time (then nothing is checked).
std::string fingerprint(const fs::path& file) {
    constexpr std::uintmax_t kLargest = 16u << 20;
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec || size > kLargest) return {};
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (f == nullptr) return {};
    uint64_t h = 1469598103934665603ull;
    unsigned char buf[16384];
    size_t got = 0;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) {
        for (size_t i = 0; i < got; ++i) {
            h ^= buf[i];
            h *= 1099511628211ull;
        }
    }
    const bool read_all = std::feof(f) != 0;
    std::fclose(f);
    if (!read_all) return {};
    char out[64];
    std::snprintf(out, sizeof out, "main %ju %016llx", size, static_cast<unsigned long long>(h));
    return out;
}

constexpr const char* kCheckpointing = "checkpointing";

}  // namespace

void SettingsStore::CloseDb::operator()(sqlite3* db) const { sqlite3_close(db); }
void SettingsStore::FinalizeStmt::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

SettingsStore::SettingsStore() {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) fail("cannot open a store in memory");
    if (run(db_.get(),
            "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER NOT NULL) "
            "WITHOUT ROWID") != SQLITE_OK) {
        fail("cannot create the store in memory");
    }
    prepare_statements();
}

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) {
    if (file_.empty()) throw StoreError("the settings store needs a file name");
    if (file_.has_parent_path()) {
        std::error_code ec;
        fs::create_directories(file_.parent_path(), ec);
        if (ec) {
            throw StoreError("cannot create the folder " + file_.parent_path().string() +
                             " for the settings store: " + ec.message());
        }
    }
    lock_ = std::make_unique<ProcessLock>(file_);
    set_aside_stale_log();
    open_file();
    prepare_statements();
    load();
    remember_file();
}

void SettingsStore::set_aside_stale_log() {
    // Only a log left by a store that was killed is ever there when a store opens (a
    // store that closes folds its log in and removes it). It was written for the file as
    // the lock file describes it; if the file is not that one any more, someone put
    // another file there since, and the log is not applied to it.
    const std::string& known = lock_->record();
    const fs::path wal = with_suffix(file_, "-wal");
    std::error_code ec;
    if (!known.starts_with("main ") || !fs::exists(file_, ec) || fs::file_size(wal, ec) == 0 || ec) return;
    if (fingerprint(file_) == known) return;
    // A file that is not SQLite at all is moved aside with its companions instead.
    char magic[16] = {};
    if (std::FILE* f = std::fopen(file_.c_str(), "rb")) {
        const size_t got = std::fread(magic, 1, sizeof magic, f);
        std::fclose(f);
        if (got != sizeof magic || std::memcmp(magic, "SQLite format 3", sizeof magic) != 0) return;
    }
    const fs::path base = with_suffix(file_, ".stale-log-" + local_stamp());
    fs::path target = base;
    for (int n = 2; path_taken(target); ++n) {
        if (n > 1000) throw StoreError("no free name to set " + wal.string() + " aside");
        target = with_suffix(base, "-" + std::to_string(n));
    }
    fs::rename(wal, target, ec);
    if (ec) throw StoreError("cannot set the stale log " + wal.string() + " aside: " + ec.message());
    fs::remove(with_suffix(file_, "-shm"), ec);
    stale_log_ = target;
    notice_ = "The write-ahead log beside " + file_.string() +
              " was written for another file (this one was put there while the game was not running); it "
              "was moved to " +
              target.string() + " and not applied.";
}

SettingsStore::~SettingsStore() {
    if (file_.empty()) return;
    // The last try waits for a lock like a first one.
    last_commit_failed_ = false;
    try {
        commit();
        const fs::path before = file_;
        if (file_replaced()) keep_aside();
        if (file_ != before) {
            std::fprintf(stderr,
                         "settings store: %s was replaced while the game ran; this session's progress "
                         "is in %s\n",
                         before.c_str(), file_.c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "settings store: the last changes were not saved: %s\n", e.what());
        // Whatever the file is now, a log this store cannot vouch for is not folded into it.
        if (db_ && file_replaced()) close_db(false);
    }
    // Closing folds the log into the file: a checkpoint, marked as one in the lock file
    // (when the mark cannot be written, the log stays, to be applied at the next start).
    if (db_) {
        close_db(record_file(kCheckpointing));
        remember_file();
    }
}

bool SettingsStore::record_file(const std::string& record) {
    // The lock file describes the file it is named after; once the store writes to a
    // kept copy, the log beside that file is not this store's any more.
    if (!lock_) return true;
    const bool marker = record == kCheckpointing;
    return lock_->write_record(kept_from_.empty() ? record : std::string("none"), marker);
}

SettingsStore::ProcessLock::ProcessLock(const fs::path& store_file) {
    fs::path lock_file = store_file;
    lock_file += ".lock";
    fd_ = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        throw StoreError("cannot open the lock file " + lock_file.string() + ": " + std::strerror(errno));
    }
    const bool locked = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    const int err = errno;
    // "<pid>\n<record>\n": who holds the lock, and what the holder last knew of the file.
    char buf[256] = {};
    const ssize_t n = ::pread(fd_, buf, sizeof buf - 1, 0);
    const std::string content = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
    const size_t first_end = content.find('\n');
    const std::string holder = content.substr(0, first_end);
    if (first_end != std::string::npos) {
        const size_t second_end = content.find('\n', first_end + 1);
        if (second_end != std::string::npos)
            record_ = content.substr(first_end + 1, second_end - first_end - 1);
    }
    if (!locked) {
        ::close(fd_);
        fd_ = -1;
        const bool pid_ok = !holder.empty() && holder.find_first_not_of("0123456789") == std::string::npos;
        if (err == EWOULDBLOCK) {
            throw StoreError("the settings store " + store_file.string() + " is in use by another process" +
                                 (pid_ok ? " (pid " + holder + ")" : std::string()),
                             StoreError::Kind::kInUse);
        }
        throw StoreError("cannot lock " + lock_file.string() + ": " + std::strerror(err));
    }
    write_record(record_, false);
}

SettingsStore::ProcessLock::~ProcessLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool SettingsStore::ProcessLock::write_record(const std::string& record, bool durable) {
    const std::string content = std::to_string(::getpid()) + "\n" + record + "\n";
    if (::pwrite(fd_, content.data(), content.size(), 0) != static_cast<ssize_t>(content.size()))
        return false;
    if (::ftruncate(fd_, static_cast<off_t>(content.size())) != 0) return false;
    return !durable || ::fdatasync(fd_) == 0;
}

SettingsStore::FileState SettingsStore::state_of(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return {};
    FileState f;
    f.exists = true;
    f.device = static_cast<uint64_t>(st.st_dev);
    f.inode = static_cast<uint64_t>(st.st_ino);
    f.size = static_cast<int64_t>(st.st_size);
    f.mtime_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return f;
}

void SettingsStore::remember_file() {
    file_state_ = state_of(file_);
    wal_state_ = state_of(with_suffix(file_, "-wal"));
    shm_state_ = state_of(with_suffix(file_, "-shm"));
    record_file(fingerprint(file_));
}

bool SettingsStore::file_replaced() const {
    if (file_.empty()) return false;
    // SQLite knows whether the name still leads to the file it has open (renamed over or
    // removed), even when that happened before this store first looked at the name.
    int moved = 0;
    if (db_ && sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
        moved) {
        return true;
    }
    // In WAL mode only a checkpoint writes to the main file, and this store remembers the
    // file after each of its own: any other change is someone else's.
    return !(state_of(file_) == file_state_);
}

void SettingsStore::close_db(bool fold_log) {
    if (!db_) return;
    if (!fold_log) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    update_.reset();
    insert_.reset();
    db_.reset();
}

void SettingsStore::keep_aside() {
    const fs::path replaced = file_;
    const fs::path base = with_suffix(replaced, ".kept-" + local_stamp());
    fs::path kept = base;
    for (int n = 2; path_taken(kept) || path_taken(with_suffix(kept, "-wal")); ++n) {
        if (n > 1000) throw StoreError("no free name to keep " + replaced.string() + "'s progress aside");
        kept = with_suffix(base, "-" + std::to_string(n));
    }

    // The log beside the file was written for the file that is gone: it must never be
    // replayed into the new one. It is renamed out of the way (a name SQLite never reads)
    // before anything else, and removed once its contents are safe in the kept store.
    close_db(false);
    std::error_code ec;
    const fs::path old_log = with_suffix(kept, ".old-log");
    const fs::path wal = with_suffix(replaced, "-wal");
    bool log_moved = false;
    if (state_of(wal).same_file(wal_state_)) {
        fs::rename(wal, old_log, ec);
        log_moved = !ec;
    }
    const fs::path shm = with_suffix(replaced, "-shm");
    if (state_of(shm).same_file(shm_state_)) fs::remove(shm, ec);

    if (kept_from_.empty()) kept_from_ = replaced;
    file_ = kept;
    open_file();
    prepare_statements();
    remember_file();
    // Everything the store holds goes into the new file, in one transaction.
    pending_.clear();
    for (auto& entry : values_) {
        entry.second.pending = true;
        pending_.push_back(&entry);
    }
    commit();
    if (log_moved) fs::remove(old_log, ec);
}

void SettingsStore::fail(const std::string& what) const {
    std::string msg = what + where(file_);
    StoreError::Kind kind = StoreError::Kind::kOther;
    if (db_ && sqlite3_errcode(db_.get()) != SQLITE_OK) {
        msg += std::string(": ") + sqlite3_errmsg(db_.get());
        kind = kind_of(sqlite3_extended_errcode(db_.get()), file_);
    }
    throw StoreError(msg, kind);
}

void SettingsStore::open_file() {
    // At most twice: the file found there, then (if that was moved aside) a fresh one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // NOMUTEX: the store belongs to one thread, so SQLite's per-connection mutex can go.
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(
            file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        db_.reset(raw);
        if (rc != SQLITE_OK) fail("cannot open the settings store");
        sqlite3_extended_result_codes(db_.get(), 1);
        // Another program (a backup, sqlite3) may hold the file for a moment.
        sqlite3_busy_timeout(db_.get(), kBusyWaitMs);
        // Until the file is known to be ours, closing must not fold a WAL into it.
        sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

        try {
            check_store(db_.get(), file_);
        } catch (const NotAStore& bad) {
            if (attempt > 0) {
                throw StoreError("the new settings store " + file_.string() +
                                 " is not valid either: " + bad.what);
            }
            db_.reset();
            const fs::path moved = move_aside();
            moved_to_ = moved;
            std::string why = bad.what;
            std::replace(why.begin(), why.end(), '\n', ' ');
            notice_ = "The settings file " + file_.string() + " was not a valid store (" + why +
                      "); it was moved to " + moved.string() + " and a new store was started.";
            continue;
        }
        break;
    }
    sqlite3* db = db_.get();
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (sqlite3_db_readonly(db, "main") == 1) fail("the settings store is read-only");

    // WAL with synchronous=NORMAL: a commit is an append to the WAL without an fsync, and
    // a killed process loses nothing committed. Checkpoints are ours to time. (Where WAL is
    // not available SQLite keeps its rollback journal: slower commits, just as safe.)
    std::vector<std::string> mode;
    if (rows_of(db, "PRAGMA journal_mode = WAL", mode) != SQLITE_OK) {
        fail("cannot switch the settings store to WAL mode");
    }
    if (run(db, "PRAGMA synchronous = NORMAL") != SQLITE_OK ||
        sqlite3_wal_autocheckpoint(db, 0) != SQLITE_OK) {
        fail("cannot set up the settings store");
    }
    // A no-op on an existing store; on a new file this is the first write, so a file we
    // cannot write fails here, at open, rather than in the middle of a game.
    if (run(db,
            "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, "
            "value INTEGER NOT NULL) WITHOUT ROWID") != SQLITE_OK) {
        fail("cannot create the settings table");
    }
}

fs::path SettingsStore::move_aside() const {
    const fs::path base = with_suffix(file_, ".invalid-" + local_stamp());
    fs::path target = base;
    auto taken = [](const fs::path& p) {
        if (path_taken(p)) return true;
        for (const char* c : kCompanions) {
            if (path_taken(with_suffix(p, c))) return true;
        }
        return false;
    };
    for (int n = 2; taken(target); ++n) {
        if (n > 1000) throw StoreError("no free name to move " + file_.string() + " aside");
        target = with_suffix(base, "-");
        target += std::to_string(n);
    }

    std::error_code ec;
    fs::rename(file_, target, ec);
    if (ec) {
        throw StoreError("the settings file " + file_.string() +
                         " is not a valid store and cannot be moved aside: " + ec.message());
    }
    for (const char* c : kCompanions) {
        const fs::path companion = with_suffix(file_, c);
        if (!path_taken(companion)) continue;
        fs::rename(companion, with_suffix(target, c), ec);
        if (ec) {
            throw StoreError("cannot move " + companion.string() + " aside: " + ec.message());
        }
    }
    return target;
}

void SettingsStore::prepare_statements() {
    auto prepare = [this](Stmt& out, const char* sql) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        out.reset(raw);
        if (rc != SQLITE_OK) fail(std::string("cannot prepare \"") + sql + "\"");
    };
    prepare(begin_, "BEGIN");
    prepare(commit_, "COMMIT");
    prepare(rollback_, "ROLLBACK");
    // An update, then an insert when no row had the key: this works on a settings table
    // of any shape check_store accepts, a key without a unique index included.
    prepare(update_, "UPDATE settings SET value = ?2 WHERE key = ?1");
    prepare(insert_, "INSERT INTO settings(key, value) VALUES(?1, ?2)");
}

void SettingsStore::load() {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "SELECT key, value FROM settings", -1, &raw, nullptr);
    Stmt stmt(raw);
    if (rc != SQLITE_OK) fail("cannot read the settings store");
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        if (sqlite3_column_type(raw, 0) == SQLITE_NULL) continue;
        if (const std::optional<int32_t> v = stored_value(raw, 1)) {
            values_.insert_or_assign(column_string(raw, 0), Value{*v, false});
        }
    }
    if (rc != SQLITE_DONE) fail("cannot read the settings store");
}

int32_t SettingsStore::get_int(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second.value;
}

void SettingsStore::set_int(std::string_view key, int32_t value) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), Value{}).first;
    it->second.value = value;
    if (!it->second.pending) {
        it->second.pending = true;
        pending_.push_back(&*it);
    }
}

void SettingsStore::commit() {
    if (pending_.empty()) return;
    if (file_replaced()) {
        keep_aside();  // writes what is pending too
        return;
    }
    if (!db_) fail("the settings store is not open");
    sqlite3* db = db_.get();
    // After a failed commit the next tries do not wait for a lock: the game retries on
    // its own schedule and its frames must not stall meanwhile.
    sqlite3_busy_timeout(db, last_commit_failed_ ? 0 : kBusyWaitMs);
    auto step = [](sqlite3_stmt* stmt) {
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        return rc;
    };
    auto failed = [&](int rc) {
        const std::string msg = sqlite3_errmsg(db);
        const StoreError::Kind kind = kind_of(rc, file_);
        if (!sqlite3_get_autocommit(db)) step(rollback_.get());
        last_commit_failed_ = true;
        throw StoreError("cannot save the settings" + where(file_) + ": " + msg, kind);
    };
    int rc = step(begin_.get());
    if (rc != SQLITE_DONE) failed(rc);
    for (const auto* entry : pending_) {
        const std::string& key = entry->first;
        for (sqlite3_stmt* write : {update_.get(), insert_.get()}) {
            sqlite3_bind_text64(write, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
            sqlite3_bind_int(write, 2, entry->second.value);
            rc = step(write);
            sqlite3_clear_bindings(write);
            if (rc != SQLITE_DONE) failed(rc);
            if (sqlite3_changes(db) > 0) break;
        }
    }
    rc = step(commit_.get());
    if (rc != SQLITE_DONE) failed(rc);
    last_commit_failed_ = false;
    for (auto* entry : pending_) entry->second.pending = false;
    pending_.clear();
}

void SettingsStore::checkpoint() {
    commit();
    if (file_replaced()) keep_aside();
    // Durable before the file is written: a kill (or a power cut) in the middle of the
    // checkpoint must not make the log look like another file's at the next start.
    if (!record_file(kCheckpointing)) fail("cannot mark the checkpoint in the lock file");
    const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy means another connection is in the way; the next checkpoint catches up.
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) {
        fail("cannot checkpoint the settings store");
    }
    remember_file();
}

std::vector<std::pair<std::string, int32_t>> SettingsStore::entries() const {
    std::vector<std::pair<std::string, int32_t>> out;
    out.reserve(values_.size());
    for (const auto& [key, v] : values_) out.emplace_back(key, v.value);
    return out;
}

}  // namespace eng
