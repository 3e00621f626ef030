/*
 * Loads the rows of one SQLite table into an in-memory mirror at construction, then answers reads
 * from that mirror without touching the file. Setters and deletes change the mirror at once and
 * queue the same change in `pending_` (or `clearAll_`), which `Commit` replays as one transaction.
 * `CommitFrame`, `Save` and the destructor all end in `Commit`; only `CommitFrame` waits for the
 * back-off after a failure. The constructor tries the file, moves a damaged one aside and tries
 * once more, and without a usable file leaves `backend_` null, so everything lives in memory.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/SqliteDatabase.h"
#include "engine/time/WallClock.h"

namespace engine {
namespace {

constexpr const char* kLogContext = "Prefs";

// These numbers are stored in the type column of existing files, so a changed or reused value
// would make old rows read as the wrong form.
enum TypeCode : std::int64_t { kInt = 0, kFloat = 1, kString = 2 };

constexpr const char* kHasTable = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'";
// The value column has no declared type on purpose: SQLite then keeps each value in the storage
// class it was bound with, so the text "12" stays text, and `ReadValue` relies on that. The
// transaction makes the table and its version number appear together or not at all.
constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
    "PRAGMA user_version = 1;"
    "COMMIT;";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
// The key is the primary key, so replacing covers both a new key and a changed one, and `Commit`
// need not know which it has.
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* kDeleteOne = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

// "20261230-050709" from the wall clock, for names of set-aside files.
std::string FileStamp() {
    // One clock reading feeds all six fields, so they belong to the same moment. The stamp is only
    // as fine as a second, which is why its callers look for a free name and add a counter.
    DateTime now = WallClock::NowLocal();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    return buf;
}

// Appends to the file name itself, with no separator: "prefs.db" and "-wal" give "prefs.db-wal",
// the name SQLite uses for the log. Joining with `/` would name a file inside a folder instead.
std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path out = path;
    out += std::string(suffix);
    return out;
}

// Looks at the link rather than its target, so a dangling symlink still counts as a taken name.
// Errors are not thrown.
bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// The value of a (key, type, value) row, or nothing when the row is not one this store writes.
std::optional<PreferenceValue> ReadValue(const sqlite::Statement& row) {
    if (row.ColumnType(1) != SQLITE_INTEGER) return std::nullopt;
    // Taken before the value is read, because SQLite leaves the column type undefined once a read
    // has converted the value.
    const int storage = row.ColumnType(2);
    switch (row.ColumnInt(1)) {
        case kInt: {
            if (storage != SQLITE_INTEGER) return std::nullopt;
            std::int64_t v = row.ColumnInt(2);
            // SQLite integers have 64 bits; 2147483648 is refused here instead of wrapping round
            // to a negative number.
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
                return std::nullopt;
            }
            return static_cast<std::int32_t>(v);
        }
        case kFloat: {
            if (storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
            if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return std::nullopt;
            double v = row.ColumnDouble(2);
            // A finite double beyond the float range, such as 1e39, is refused because converting
            // it to float is undefined. Infinities skip this test and convert as they are.
            if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
            return static_cast<float>(v);
        }
        case kString:
            if (storage != SQLITE_TEXT && storage != SQLITE_BLOB) return std::nullopt;
            return row.ColumnText(2);
        default:
            return std::nullopt;
    }
}

// A value held in another form, read as the asked one when it reads as that exactly.
std::optional<std::int32_t> AsInt(const PreferenceValue& value) {
    if (const auto* f = std::get_if<float>(&value)) {
        // The upper bound is exclusive because 2147483647 has no float form, while 2147483648 does
        // and would overflow the cast. So 3.0 gives 3, and 3.5 or 2147483648.0 give nothing.
        if (std::isfinite(*f) && std::trunc(*f) == *f && *f >= -2147483648.f && *f < 2147483648.f) {
            return static_cast<std::int32_t>(*f);
        }
        return std::nullopt;
    }
    const auto* text = std::get_if<std::string>(&value);
    if (text == nullptr || text->empty()) return std::nullopt;
    std::int32_t out = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), out);
    // The whole text must be the number: "12" gives 12, while "12px", " 12" and "+12" give
    // nothing. A number too large for 32 bits is reported through `ec`.
    if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return out;
}

std::optional<float> AsFloat(const PreferenceValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return static_cast<float>(*i);
    const auto* text = std::get_if<std::string>(&value);
    if (text == nullptr || text->empty()) return std::nullopt;
    float out = 0.f;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), out);
    // As in `AsInt`, leftover characters refuse the value: "1.5" reads as 1.5, "1.5x" as nothing.
    if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return out;
}

std::optional<std::string> AsText(const PreferenceValue& value) {
    char buf[32];
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value); f != nullptr && std::isfinite(*f)) {
        // Without a precision argument this writes the shortest text that reads back as the same
        // float, independent of locale: 0.1f gives "0.1" and 3.0f gives "3".
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *f);
        if (ec == std::errc()) return std::string(buf, end);
    }
    return std::nullopt;
}

// Relies on the order of the alternatives in `PreferenceValue`: int, float, text. Reordering them
// would put the wrong words in the log.
std::string_view FormName(const PreferenceValue& value) {
    switch (value.index()) {
        case 0: return "an int";
        case 1: return "a float";
        default: return "a text";
    }
}

}  // namespace

// Members are destroyed in reverse order, so `db` must stay first: the statements are then
// finalized before the connection closes. `sqlite3_close_v2` would otherwise keep the connection
// alive until the last statement is gone.
struct SqlitePreferenceStore::Backend {
    sqlite::Database db;
    sqlite::Statement upsert;
    sqlite::Statement deleteOne;
    sqlite::Statement deleteAll;
    // Kept ready: a frame's commit parses no SQL.
    sqlite::Statement begin;
    sqlite::Statement commit;
};

struct SqlitePreferenceStore::OpenOutcome {
    std::unique_ptr<Backend> backend;  // set on success
    std::string problem;               // why not, otherwise
    bool damaged = false;              // the file itself is at fault (set it aside)
};

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path, MonotonicNow now) : now_(std::move(now)) {
    // An empty function passed by the caller would throw when called, so it falls back to the
    // steady clock.
    if (!now_) now_ = CommitBackoff::Clock::now;
    std::error_code ec;
    path_ = std::filesystem::absolute(path, ec);  // absolute: never read as a URI or option
    if (ec) path_ = std::move(path);
    // The result is not checked here: if the folder is still missing, opening the file fails and
    // gives the reason that is logged.
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);

    OpenOutcome outcome = TryOpen();
    // Only damage leads to a move and a second try. A file that could not be opened for another
    // reason goes straight to memory-only mode, and a second failure is not followed by a third
    // try.
    if (!outcome.backend && outcome.damaged && Exists(path_)) {
        Log::Error("preference store " + Quoted(path_) + " is damaged (" + outcome.problem + ")", kLogContext);
        MoveAside();
        if (movedAsideTo_) {
            Log::Error("preference store " + Quoted(path_) + " moved aside to " + Quoted(*movedAsideTo_) +
                           "; starting a fresh store",
                       kLogContext);
            outcome = TryOpen();
        }
    }
    if (outcome.backend) {
        backend_ = std::move(outcome.backend);
        return;
    }
    // A try that failed while reading rows may have left keys in `damagedRows_`; memory-only mode
    // starts with nothing from the file.
    mirror_.Clear();
    damagedRows_.clear();
    problem_ = outcome.problem;
    Log::Error("preference store " + Quoted(path_) + " cannot be used (" + outcome.problem +
                   "); preferences are kept in memory only and will not be saved",
               kLogContext);
}

// Calls `Commit` directly, so a back-off still running does not hold back this last try.
SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (backend_) Commit();
}

// Checks the file first, then changes it, then loads it. Until the checks are over the connection
// is told to keep the files as they are, so a damaged file can be moved aside unaltered. The
// mirror is filled last, once the schema and all statements are ready.
SqlitePreferenceStore::OpenOutcome SqlitePreferenceStore::TryOpen() {
    OpenOutcome out;
    // Damage is either stated by the caller, when a check has proved it, or read from the error
    // code. The constructor acts on that flag alone, so a busy or unopenable file must not set it.
    auto fail = [&out](const sqlite::Error& error, bool damaged) {
        out.backend.reset();
        out.problem = error.Describe();
        out.damaged = damaged || error.MeansDamaged();
        return std::move(out);
    };

    // Stays local until the rows are loaded, so an early return closes the connection before the
    // constructor goes on to rename the file.
    auto backend = std::make_unique<Backend>();
    sqlite::Error error;
    backend->db = sqlite::Database::Open(path_, error);
    if (!backend->db.Valid()) return fail(error, false);
    sqlite::Database& db = backend->db;

    // Until the file proves healthy nothing may change it, not even closing the connection.
    db.KeepFilesOnClose(true);
    // At start-up a previous run may still be letting go of the file: wait for it a little.
    if (error = db.Exec("PRAGMA busy_timeout = 2000"); !error.Ok()) return fail(error, false);

    // The first read of the file: a garbage or truncated file fails here or in the check.
    {
        sqlite::Statement check;
        if (error = db.Prepare("PRAGMA quick_check", check); !error.Ok()) return fail(error, false);
        std::vector<std::string> findings;
        int rc = SQLITE_OK;
        while ((rc = check.Step()) == SQLITE_ROW) {
            // Three findings are enough for the log, but the loop still steps to the end so that a
            // read error further on is noticed.
            if (findings.size() < 3) findings.push_back(check.ColumnText(0));
        }
        if (rc != SQLITE_DONE) return fail(db.LastError(rc), false);
        // A healthy database answers with exactly one row, "ok". Anything else lists problems.
        if (findings.size() != 1 || findings.front() != "ok") {
            std::string text = "integrity check failed";
            for (const auto& f : findings) text += "; " + f;
            return fail(sqlite::Error{SQLITE_CORRUPT, text}, true);
        }
    }

    // A database at our path without our table's columns is someone else's file: set it aside.
    bool hasTable = false;
    {
        sqlite::Statement probe;
        if (error = db.Prepare(kHasTable, probe); !error.Ok()) return fail(error, false);
        // A count yields one row even when it is zero, so any other result here is an error and
        // not a missing table.
        int rc = probe.Step();
        if (rc != SQLITE_ROW) return fail(db.LastError(rc), false);
        hasTable = probe.ColumnInt(0) != 0;
    }
    sqlite::Statement select;
    if (hasTable) {
        if (error = db.Prepare(kSelectAll, select); !error.Ok()) return fail(error, true);
    }

    // Healthy: from here on the file is ours to change.
    db.KeepFilesOnClose(false);
    {
        sqlite::Statement mode;
        if (error = db.Prepare("PRAGMA journal_mode = WAL", mode); !error.Ok()) return fail(error, false);
        int rc = mode.Step();
        if (rc != SQLITE_ROW) return fail(db.LastError(rc), false);
        if (std::string got = mode.ColumnText(0); got != "wal") {
            Log::Warning("preference store " + Quoted(path_) + " runs in journal mode \"" + got + "\", not WAL",
                         kLogContext);
        }
    }
    if (error = db.Exec("PRAGMA synchronous = NORMAL"); !error.Ok()) return fail(error, false);
    // A frame's commit must not stall the game waiting for a lock no one should hold.
    if (error = db.Exec("PRAGMA busy_timeout = 50"); !error.Ok()) return fail(error, false);
    if (!hasTable) {
        if (error = db.Exec(kCreateSchema); !error.Ok()) return fail(error, false);
        if (error = db.Prepare(kSelectAll, select); !error.Ok()) return fail(error, false);
    }
    // Preparing fails when a named table does not exist, so these statements must come after the
    // schema has been created.
    if (error = db.Prepare(kUpsert, backend->upsert); !error.Ok()) return fail(error, false);
    if (error = db.Prepare(kDeleteOne, backend->deleteOne); !error.Ok()) return fail(error, false);
    if (error = db.Prepare(kDeleteAll, backend->deleteAll); !error.Ok()) return fail(error, false);
    // Takes the write lock at the start, so a lock held elsewhere shows up before any row has been
    // changed.
    if (error = db.Prepare("BEGIN IMMEDIATE", backend->begin); !error.Ok()) return fail(error, false);
    if (error = db.Prepare("COMMIT", backend->commit); !error.Ok()) return fail(error, false);

    mirror_.Clear();
    damagedRows_.clear();
    int rc = SQLITE_OK;
    while ((rc = select.Step()) == SQLITE_ROW) {
        std::string key = select.ColumnText(0);
        if (auto value = ReadValue(select)) {
            mirror_.Set(key, std::move(*value));
        } else {
            Log::Warning("preference store " + Quoted(path_) + ": unreadable entry \"" + key + "\" ignored",
                         kLogContext);
            // The key is left out of the mirror, so reads return the caller's default. Remembering
            // it here makes the first write to it keep a copy of the file.
            damagedRows_.insert(std::move(key));
        }
    }
    // The loop also ends on an error; a partly filled mirror would pass for the whole store, so it
    // is emptied.
    if (rc != SQLITE_DONE) {
        mirror_.Clear();
        return fail(db.LastError(rc), false);
    }
    out.backend = std::move(backend);
    return out;
}

// Runs after the failed connection has closed. Success is told through `movedAsideTo_`, which the
// constructor checks before trying again.
void SqlitePreferenceStore::MoveAside() {
    std::error_code ec;
    // The link itself is examined, so a symlink is left in place just as a folder is.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path_, ec))) {
        Log::Error("preference store " + Quoted(path_) + " is not a regular file; leaving it where it is",
                   kLogContext);
        return;
    }
    std::filesystem::path target = WithSuffix(path_, ".damaged-" + FileStamp());
    // The log name must be free as well, because SQLite pairs a database with a log by name alone.
    // A taken name gets "-1", then "-2" and so on.
    for (int n = 1; Exists(target) || Exists(WithSuffix(target, "-wal")); ++n) {
        target = WithSuffix(path_, ".damaged-" + FileStamp() + "-" + std::to_string(n));
    }
    // The main file goes first: if it cannot be moved, its companions stay beside it and nothing
    // has changed.
    std::filesystem::rename(path_, target, ec);
    if (ec) {
        Log::Error("preference store " + Quoted(path_) + " could not be moved aside: " + ec.message(), kLogContext);
        return;
    }
    movedAsideTo_ = target;
    // The companions travel with it: a stale log left behind would be replayed into the fresh store.
    for (const char* companion : {"-wal", "-shm"}) {
        std::filesystem::path from = WithSuffix(path_, companion);
        if (!Exists(from)) continue;
        std::filesystem::rename(from, WithSuffix(target, companion), ec);
        if (ec) {
            Log::Error("preference store companion " + Quoted(from) + " could not be moved aside: " + ec.message(),
                       kLogContext);
        }
    }
}

bool SqlitePreferenceStore::IsPersistent() const { return backend_ != nullptr; }

// The stored form is tried first, then a conversion, then the default. A converted value is not
// written back, so the row keeps its form. Despite `const`, a mistyped read updates the `mutable`
// sets without a lock, so callers on several threads must take turns.
std::int32_t SqlitePreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = mirror_.Values().find(key);
    if (it == mirror_.Values().end()) return defaultValue;
    if (const auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
    const std::optional<std::int32_t> read = AsInt(it->second);
    NoteMistyped(key, "an int", read.has_value());
    return read.value_or(defaultValue);
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = mirror_.Values().find(key);
    if (it == mirror_.Values().end()) return defaultValue;
    if (const auto* v = std::get_if<float>(&it->second)) return *v;
    const std::optional<float> read = AsFloat(it->second);
    NoteMistyped(key, "a float", read.has_value());
    return read.value_or(defaultValue);
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = mirror_.Values().find(key);
    if (it == mirror_.Values().end()) return std::string(defaultValue);
    if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    std::optional<std::string> read = AsText(it->second);
    NoteMistyped(key, "a text", read.has_value());
    return read ? std::move(*read) : std::string(defaultValue);
}

void SqlitePreferenceStore::NoteMistyped(std::string_view key, std::string_view form, bool readable) const {
    // Comes before the early return on purpose. The text "1.5" reads well as a float and is logged
    // then; a later int read of the same key logs nothing but must still mark the row as damaged.
    if (!readable) damagedRows_.emplace(key);
    if (mistypedLogged_.contains(key)) return;
    mistypedLogged_.emplace(key);
    const auto it = mirror_.Values().find(key);
    const std::string held = it == mirror_.Values().end() ? "nothing" : std::string(FormName(it->second));
    Log::Warning("preference store " + Quoted(path_) + ": \"" + std::string(key) + "\" holds " + held + " where " +
                     std::string(form) + " is read; " +
                     (readable ? std::string("read as that")
                               : std::string("it cannot be, so the default is used and the file is copied before "
                                             "the row is written over")),
                 kLogContext);
}

// Must be called before the change is queued. The file itself changes only in `Commit`, so a copy
// taken here still holds the old row. One copy covers every damaged row because it is of the whole
// file. If copying fails, the error is logged and the write goes ahead.
void SqlitePreferenceStore::KeepCopyBeforeChanging(std::string_view key) {
    if (copyKept_ || !backend_ || !damagedRows_.contains(key)) return;
    copyKept_ = true;  // once per run, whatever happens below
    std::filesystem::path target = WithSuffix(path_, ".kept-" + FileStamp());
    for (int n = 1; Exists(target); ++n) target = WithSuffix(path_, ".kept-" + FileStamp() + "-" + std::to_string(n));
    std::error_code ec;
    // The "-shm" companion is not copied, as SQLite rebuilds it from the log.
    std::filesystem::copy_file(path_, target, ec);
    // Committed rows may still sit in the log; the copy needs it to hold them.
    if (!ec && Exists(WithSuffix(path_, "-wal"))) std::filesystem::copy_file(WithSuffix(path_, "-wal"), WithSuffix(target, "-wal"), ec);
    if (ec) {
        Log::Error("preference store " + Quoted(path_) + " holds a damaged row (\"" + std::string(key) +
                       "\") and no copy could be kept before it is written over: " + ec.message(),
                   kLogContext);
        return;
    }
    keptCopyAt_ = target;
    Log::Error("preference store " + Quoted(path_) + " holds a damaged row (\"" + std::string(key) +
                   "\"); a copy of the file was kept at " + Quoted(target) + " before it is written over",
               kLogContext);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const { return mirror_.Has(key); }

void SqlitePreferenceStore::Record(std::string_view key, PreferenceValue value) {
    KeepCopyBeforeChanging(key);
    if (!mirror_.Set(key, value)) return;  // same value already there
    // Each key has one entry, so the last write wins: setting 1, 2 and 3 within a frame commits a
    // single row holding 3.
    auto it = pending_.find(key);
    if (it == pending_.end()) {
        pending_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) { Record(key, value); }
void SqlitePreferenceStore::SetFloat(std::string_view key, float value) { Record(key, value); }
void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Record(key, std::string(value));
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    KeepCopyBeforeChanging(key);
    if (!mirror_.Erase(key)) return;
    auto it = pending_.find(key);
    if (it == pending_.end()) {
        // The empty value marks a deletion. Without it the row would stay in the file and come
        // back at the next start.
        pending_.emplace(std::string(key), std::nullopt);
    } else {
        it->second.reset();
    }
}

void SqlitePreferenceStore::DeleteAll() {
    // Any damaged key will do, since the copy is of the whole file.
    if (!damagedRows_.empty()) KeepCopyBeforeChanging(*damagedRows_.begin());
    mirror_.Clear();
    // Earlier writes would be wiped anyway. Those made after this call queue up afresh, and
    // `Commit` runs the full delete before them, so they survive.
    pending_.clear();
    clearAll_ = true;
}

// False means that writes are still waiting. With nothing queued the result is true even during a
// run of failures, and without failures the clock is not read.
bool SqlitePreferenceStore::CommitFrame() {
    // After a failure the file is left alone until the back-off's wait is over.
    if (backoff_.Failures() > 0 && (clearAll_ || !pending_.empty()) && !backoff_.Due(now_())) return false;
    return Commit();
}

// Skips the back-off and tries at once. The result speaks for the commit only: a failed checkpoint
// is logged, but the committed rows are already in the log file.
bool SqlitePreferenceStore::Save() {
    if (!Commit()) return false;
    if (backend_) {
        // Fold the log into the main file; with synchronous=NORMAL this is also where it is synced.
        sqlite::Error error = backend_->db.Exec("PRAGMA wal_checkpoint(PASSIVE)");
        if (!error.Ok()) {
            Log::Warning("preference store " + Quoted(path_) + " checkpoint failed: " + error.Describe(),
                         kLogContext);
        }
    }
    return true;
}

// Runs the queued changes between BEGIN and COMMIT, so the file gets all of them or none. The
// first failing statement stops the rest, and the queue is emptied only after COMMIT has
// succeeded.
bool SqlitePreferenceStore::Commit() {
    if (!clearAll_ && pending_.empty()) return true;
    if (!backend_) return false;  // memory only; said so at open

    sqlite::Database& db = backend_->db;
    sqlite::Error error;
    auto run = [&](sqlite::Statement& stmt) {
        int rc = stmt.Step();
        // Read straight after the failing step, because later calls on the connection, ROLLBACK
        // among them, replace the recorded error.
        if (rc != SQLITE_DONE) error = db.LastError(rc);
        stmt.Reset();
        return error.Ok();
    };

    bool ok = run(backend_->begin);
    if (ok && clearAll_) ok = run(backend_->deleteAll);
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const auto& [key, value] = *it;
        if (!value) {
            backend_->deleteOne.BindText(1, key);
            ok = run(backend_->deleteOne);
            continue;
        }
        sqlite::Statement& up = backend_->upsert;
        up.BindText(1, key);
        if (const auto* i = std::get_if<std::int32_t>(&*value)) {
            up.BindInt(2, kInt);
            up.BindInt(3, *i);
        } else if (const auto* f = std::get_if<float>(&*value)) {
            up.BindInt(2, kFloat);
            up.BindDouble(3, static_cast<double>(*f));  // NaN binds as NULL, read back as NaN
        } else {
            up.BindInt(2, kString);
            up.BindText(3, std::get<std::string>(*value));
        }
        ok = run(up);
    }
    if (ok) ok = run(backend_->commit);
    if (!ok) {
        // A failed COMMIT can leave the transaction open, and the next BEGIN would then be
        // refused. When BEGIN itself failed there is nothing to roll back, and the resulting error
        // is ignored.
        db.Exec("ROLLBACK");
        NoteFailure(error.Describe());
        return false;  // the writes stay pending and are tried again after the back-off
    }
    pending_.clear();
    clearAll_ = false;
    ++commits_;
    if (backoff_.Failures() > 0) NoteRecovery();
    return true;
}

void SqlitePreferenceStore::NoteFailure(const std::string& what) {
    ++failedCommits_;
    // Must be read before `Failed` counts this failure, or the first one would not be recognized
    // and the log would stay silent. The wait in the message is read after that call, so it is the
    // one now in force.
    const bool first = backoff_.Failures() == 0;
    backoff_.Failed(now_());
    writeProblem_ = what;
    if (!first) return;  // said once per run of failures
    Log::Error("preference store " + Quoted(path_) + " could not be written (" + what +
                   "); the game is not being saved until it can be; trying again in " +
                   std::to_string(backoff_.Wait().count()) + " ms, the wait doubling up to " +
                   std::to_string(CommitBackoff::kLongestWait.count() / 1000) + " s",
               kLogContext);
}

void SqlitePreferenceStore::NoteRecovery() {
    // The message needs the failure count, so it is written before `Succeeded` ends the run.
    Log::Info("preference store " + Quoted(path_) + " is being saved again after " +
                  std::to_string(backoff_.Failures()) + " failed commit(s)",
              kLogContext);
    backoff_.Succeeded();
    writeProblem_.clear();
}

// Reflects the last commit tried, so a store that has opened its file but not yet written counts
// as saving.
bool SqlitePreferenceStore::IsSaving() const { return backend_ != nullptr && backoff_.Failures() == 0; }

std::string SqlitePreferenceStore::NotSavingBecause() const {
    // Without a file no commit reaches the back-off, so the reason from opening is the one that
    // applies.
    if (!backend_) return problem_;
    if (backoff_.Failures() > 0) return writeProblem_;
    return {};
}

}  // namespace engine
