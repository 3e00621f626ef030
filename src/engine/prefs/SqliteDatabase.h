#pragma once
// A thin owning wrapper over one SQLite connection and its prepared statements, for the
// engine's SQLite-backed services. Engine-internal: game code never includes this header.
// Every value reaches SQL through Bind*; no SQL text is ever built from data.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine::sqlite {

struct Error {
    int code = SQLITE_OK;
    std::string message;

    bool Ok() const { return code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW; }
    // The file is not a database or its contents are broken (as opposed to busy, full, ...).
    bool MeansDamaged() const;
    std::string Describe() const;
};

class Statement {
public:
    Statement() = default;

    bool Valid() const { return stmt_ != nullptr; }
    // Ready to run again with fresh bindings.
    void Reset();

    int BindInt(int index, std::int64_t value);
    int BindDouble(int index, double value);
    int BindText(int index, std::string_view value);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();

    int ColumnType(int column) const { return sqlite3_column_type(stmt_.get(), column); }
    std::int64_t ColumnInt(int column) const { return sqlite3_column_int64(stmt_.get(), column); }
    double ColumnDouble(int column) const { return sqlite3_column_double(stmt_.get(), column); }
    // The column's bytes as text, embedded NULs included.
    std::string ColumnText(int column) const;

private:
    friend class Database;
    struct Finalizer {
        void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
};

class Database {
public:
    // Opens or creates the file at `path`. On failure `Valid()` is false and `error` says why.
    static Database Open(const std::filesystem::path& path, Error& error);

    Database() = default;
    bool Valid() const { return db_ != nullptr; }
    void Close() { db_.reset(); }

    // While set, closing leaves the files exactly as they are: no checkpoint into the main
    // file and no removal of the write-ahead log (used while a file may still be damaged).
    void KeepFilesOnClose(bool keep);

    Error Exec(const char* sql);
    Error Prepare(const char* sql, Statement& out);
    // The error SQLite records for the last failed call, under `code`.
    Error LastError(int code) const;

private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace engine::sqlite
