/*
 * Wraps the SQLite C API: Database opens the connection, runs plain SQL and compiles it into a
 * Statement, which is then bound, stepped, read and reset for reuse. Failures come back as result
 * codes or Error values, not exceptions.
 */
#include "engine/prefs/SqliteDatabase.h"

namespace engine::sqlite {

bool Error::MeansDamaged() const {
    // The low byte is the primary code; extended codes add detail above it. For example 267
    // (SQLITE_CORRUPT_VTAB) & 0xff is 11, SQLITE_CORRUPT.
    switch (code & 0xff) {
        // Only the file's own content: a file that cannot be opened (no descriptor left, no
        // permission) may be perfectly healthy and is never set aside for it.
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

std::string Error::Describe() const {
    std::string text = sqlite3_errstr(code);
    if (!message.empty() && message != text) text += ": " + message;
    return text;
}

void Statement::Reset() {
    sqlite3_reset(stmt_.get());
    // A reset alone keeps the old bindings; clearing them makes unbound parameters NULL in the
    // next run.
    sqlite3_clear_bindings(stmt_.get());
}

int Statement::BindInt(int index, std::int64_t value) { return sqlite3_bind_int64(stmt_.get(), index, value); }

int Statement::BindDouble(int index, double value) { return sqlite3_bind_double(stmt_.get(), index, value); }

int Statement::BindText(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call.
    return sqlite3_bind_text64(stmt_.get(), index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int Statement::Step() { return sqlite3_step(stmt_.get()); }

std::string Statement::ColumnText(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), column));
    // Asked after the text call, which may convert the value and change its size. Using the size
    // keeps embedded NUL characters.
    int size = sqlite3_column_bytes(stmt_.get(), column);
    return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

Database Database::Open(const std::filesystem::path& path, Error& error) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    Database db;
    db.db_.reset(raw);  // closed on every path, even when the open failed
    if (rc != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before Close().
        error = Error{rc, raw ? sqlite3_errmsg(raw) : ""};
        db.Close();
        return db;
    }
    sqlite3_extended_result_codes(raw, 1);
    error = Error{};
    return db;
}

void Database::KeepFilesOnClose(bool keep) {
    int flag = keep ? 1 : 0;
    // With keep set, closing neither checkpoints the write-ahead log nor deletes its file.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, flag, nullptr);
    sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
}

Error Database::Exec(const char* sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message);
    Error error{rc, message ? message : ""};
    // SQLite allocated the message, so it is freed here, after Error has copied it.
    sqlite3_free(message);
    return error;
}

Error Database::Prepare(const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    // On failure raw is null, so `out` never keeps its earlier statement.
    out.stmt_.reset(raw);
    return rc == SQLITE_OK ? Error{} : LastError(rc);
}

Error Database::LastError(int code) const { return Error{code, db_ ? sqlite3_errmsg(db_.get()) : ""}; }

}  // namespace engine::sqlite
