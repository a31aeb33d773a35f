#include "engine/core/settings_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <limits>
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

// Looks at an opened database and throws NotAStore when it is not one of ours, StoreError
// when it could not be read at all. Reads only: a bad file is kept exactly as found.
void check_store(sqlite3* db, const fs::path& file) {
    auto read_failed = [&](int rc, const char* step) {
        const std::string msg = sqlite3_errmsg(db);
        if (says_not_a_store(rc)) throw NotAStore{msg};
        throw StoreError("cannot read the settings store " + file.string() + " (" + step + "): " + msg);
    };

    // The first read of the file: this is where a file that is not SQLite shows itself.
    std::vector<std::string> tables;
    int rc = rows_of(db, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name", tables);
    if (rc != SQLITE_OK) read_failed(rc, "schema");

    std::vector<std::string> integrity;
    rc = rows_of(db, "PRAGMA integrity_check", integrity);
    if (rc != SQLITE_OK) read_failed(rc, "integrity check");
    if (integrity != std::vector<std::string>{"ok"}) {
        throw NotAStore{"integrity check failed: " + (integrity.empty() ? "" : integrity[0])};
    }

    // No tables at all is an empty store (killed before its first commit).
    if (tables.empty()) return;
    if (tables != std::vector<std::string>{"settings"}) {
        std::string list;
        for (const auto& t : tables) list += (list.empty() ? "" : ", ") + t;
        throw NotAStore{"it holds other tables: " + list};
    }

    // Exactly (key TEXT PRIMARY KEY, value INTEGER NOT NULL).
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db,
                            "SELECT name, type, \"notnull\", pk FROM pragma_table_info('settings') "
                            "ORDER BY cid",
                            -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) read_failed(rc, "columns");
    int columns = 0;
    bool shape_ok = true;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const std::string name = column_string(raw, 0);
        const std::string type = column_string(raw, 1);
        const bool not_null = sqlite3_column_int(raw, 2) != 0;
        const int pk = sqlite3_column_int(raw, 3);
        if (columns == 0) {
            shape_ok = shape_ok && name == "key" && iequals(type, "TEXT") && pk == 1;
        } else if (columns == 1) {
            shape_ok = shape_ok && name == "value" && iequals(type, "INTEGER") && not_null && pk == 0;
        }
        ++columns;
    }
    if (rc != SQLITE_DONE) read_failed(rc, "columns");
    if (!shape_ok || columns != 2) throw NotAStore{"its settings table has other columns"};
}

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
    open_file();
    prepare_statements();
    load();
}

SettingsStore::~SettingsStore() {
    try {
        commit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "settings store: the last changes were not saved: %s\n", e.what());
    }
}

void SettingsStore::fail(const std::string& what) const {
    std::string msg = what + where(file_);
    if (db_ && sqlite3_errcode(db_.get()) != SQLITE_OK) {
        msg += std::string(": ") + sqlite3_errmsg(db_.get());
    }
    throw StoreError(msg);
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
        // Another copy of the game may hold the file for a moment (e.g. --dump-store).
        sqlite3_busy_timeout(db_.get(), 500);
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
    prepare(upsert_,
            "INSERT INTO settings(key, value) VALUES(?1, ?2) "
            "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
}

void SettingsStore::load() {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "SELECT key, value FROM settings", -1, &raw, nullptr);
    Stmt stmt(raw);
    if (rc != SQLITE_OK) fail("cannot read the settings store");
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        if (sqlite3_column_type(raw, 0) == SQLITE_NULL) continue;
        // Values come from a file anyone can edit: anything beyond 32 bits is clamped.
        values_.insert_or_assign(column_string(raw, 0),
                                 Value{clamp_to_int32(sqlite3_column_int64(raw, 1)), false});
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
    sqlite3* db = db_.get();
    auto step = [](sqlite3_stmt* stmt) {
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        return rc == SQLITE_DONE;
    };
    if (!step(begin_.get())) fail("cannot start saving the settings");
    for (const auto* entry : pending_) {
        const std::string& key = entry->first;
        sqlite3_bind_text64(upsert_.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int(upsert_.get(), 2, entry->second.value);
        const bool ok = step(upsert_.get());
        sqlite3_clear_bindings(upsert_.get());
        if (!ok) {
            const std::string msg = sqlite3_errmsg(db);
            step(rollback_.get());
            throw StoreError("cannot save the settings" + where(file_) + ": " + msg);
        }
    }
    if (!step(commit_.get())) {
        const std::string msg = sqlite3_errmsg(db);
        if (!sqlite3_get_autocommit(db)) step(rollback_.get());
        throw StoreError("cannot save the settings" + where(file_) + ": " + msg);
    }
    for (auto* entry : pending_) entry->second.pending = false;
    pending_.clear();
}

void SettingsStore::checkpoint() {
    commit();
    const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy means another connection is in the way; the next checkpoint catches up.
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) {
        fail("cannot checkpoint the settings store");
    }
}

std::vector<std::pair<std::string, int32_t>> SettingsStore::entries() const {
    std::vector<std::pair<std::string, int32_t>> out;
    out.reserve(values_.size());
    for (const auto& [key, v] : values_) out.emplace_back(key, v.value);
    return out;
}

}  // namespace eng
