#pragma once
// The game's persistent preference store: one SQLite file, read through an in-memory mirror.
// Writes update the mirror at once and are committed to the file in one transaction at
// CommitFrame() (only when something changed) and on Save(); the destructor commits what is
// left. The file runs in WAL mode with synchronous=NORMAL, so a process killed at any moment
// leaves an intact store that lost at most the writes of the frame in progress. Save() also
// checkpoints the log into the main file. Keys and values only ever reach SQL as bound
// parameters.
//
// Schema (PRAGMA user_version 1):
//   CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)
//   type 0: int    value INTEGER (32-bit range)
//   type 1: float  value REAL (NULL stands for NaN, which SQLite cannot store)
//   type 2: string value TEXT (any bytes, embedded NULs included)
//
// A file that cannot be opened, is not a database, fails PRAGMA quick_check or lacks this
// table is reported in the engine log (error, naming the path), moved aside to
// "<file>.damaged-<yyyyMMdd-HHmmss>" with its "-wal"/"-shm" companions (never deleted), and
// a fresh store is started in its place. When even that fails the store keeps working in
// memory, says so in the log, and CommitFrame()/Save() report false.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/PreferenceMirror.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    explicit SqlitePreferenceStore(std::filesystem::path path);
    ~SqlitePreferenceStore() override;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    bool Save() override;
    bool CommitFrame() override;

    const std::filesystem::path& Path() const { return path_; }
    // False when no file could be set up and writes live in memory only.
    bool IsPersistent() const;
    // Where a damaged file was moved at open, if it was.
    const std::optional<std::filesystem::path>& MovedAsideTo() const { return movedAsideTo_; }
    // Transactions committed so far (one per CommitFrame or Save that had writes).
    std::uint64_t CommittedTransactions() const { return commits_; }

private:
    struct Backend;
    struct OpenOutcome;

    OpenOutcome TryOpen();
    void MoveAside();
    void Record(std::string_view key, PreferenceValue value);
    bool Commit();
    void ReportFailure(const std::string& what);

    std::filesystem::path path_;
    std::unique_ptr<Backend> backend_;
    PreferenceMirror mirror_;
    // Writes not yet in the file: a value to store, or nothing for a deleted key.
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> pending_;
    bool clearAll_ = false;
    bool failureReported_ = false;
    std::optional<std::filesystem::path> movedAsideTo_;
    std::uint64_t commits_ = 0;
};

}  // namespace engine
