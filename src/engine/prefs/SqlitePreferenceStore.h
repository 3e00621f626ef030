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
// A file that is not a database, is corrupt or malformed, fails PRAGMA quick_check or lacks
// this table is reported in the engine log (error, naming the path), moved aside to
// "<file>.damaged-<yyyyMMdd-HHmmss>" with its "-wal"/"-shm" companions (never deleted), and
// a fresh store is started in its place. A file that merely cannot be opened (no file
// descriptor left, no permission, a folder in its place) is left where it is. When no file
// can be used the store keeps working in memory, says so in the log (Problem() tells why),
// and CommitFrame()/Save() report false.
//
// A row read as another form than it holds (the mission stored as text, a currency as an
// int) is logged once with its key. When its value reads as the asked form ("12" under an
// int read, 500 under a text read, 3.0 under an int read) that value is used; otherwise the
// caller's default is, and the row counts as damaged, like a row unreadable at open: before
// the first write over (or delete of) such a row a copy of the file and its log is kept as
// "<file>.kept-<yyyyMMdd-HHmmss>" (copied, never moved), said once in the log (error).
//
// A commit that fails (disk full, a read-only file, the file locked by someone else) keeps
// its writes pending. The frame's commit then tries again only after a back-off (250 ms
// doubling to 30 s, CommitBackoff.h), so a failing file costs a try now and then rather
// than one every frame; Save() tries at once. The first failure of a run of failures says
// in the log (error) that the store is not being saved; the first commit that works again
// says so (info). IsSaving() and NotSavingBecause() tell the state.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/prefs/CommitBackoff.h"
#include "engine/prefs/PreferenceMirror.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    // What the back-off reads the time from: the steady clock, or a test's own.
    using MonotonicNow = std::function<CommitBackoff::Clock::time_point()>;

    explicit SqlitePreferenceStore(std::filesystem::path path, MonotonicNow now = CommitBackoff::Clock::now);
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
    // Why the store is not persistent (empty when it is).
    const std::string& Problem() const { return problem_; }
    // Where a damaged file was moved at open, if it was.
    const std::optional<std::filesystem::path>& MovedAsideTo() const { return movedAsideTo_; }
    // Where the copy of a file with damaged rows was kept before they were written over, if it was.
    const std::optional<std::filesystem::path>& KeptCopyAt() const { return keptCopyAt_; }
    // Transactions committed so far (one per CommitFrame or Save that had writes).
    std::uint64_t CommittedTransactions() const { return commits_; }
    // Commits tried that failed so far (each retry counts).
    std::uint64_t FailedCommits() const { return failedCommits_; }
    // True while writes reach the file: it is persistent and its last commit did not fail.
    bool IsSaving() const;
    // Why writes are not reaching the file (empty while IsSaving()).
    std::string NotSavingBecause() const;

private:
    struct Backend;
    struct OpenOutcome;

    OpenOutcome TryOpen();
    void MoveAside();
    void Record(std::string_view key, PreferenceValue value);
    // Logs once that `key` holds another form than `form`; a value that cannot be read as it
    // marks the row damaged.
    void NoteMistyped(std::string_view key, std::string_view form, bool readable) const;
    // Keeps a copy of the file before the first change of a damaged row.
    void KeepCopyBeforeChanging(std::string_view key);
    bool Commit();
    void NoteFailure(const std::string& what);
    void NoteRecovery();

    std::filesystem::path path_;
    std::unique_ptr<Backend> backend_;
    PreferenceMirror mirror_;
    // Writes not yet in the file: a value to store, or nothing for a deleted key.
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> pending_;
    bool clearAll_ = false;
    MonotonicNow now_;
    CommitBackoff backoff_;
    std::string writeProblem_;  // the last failed commit's error, while failures go on
    std::uint64_t failedCommits_ = 0;
    std::optional<std::filesystem::path> movedAsideTo_;
    std::string problem_;
    // Rows logged as read in another form; rows whose value was lost (kept before a write).
    mutable std::set<std::string, std::less<>> mistypedLogged_;
    mutable std::set<std::string, std::less<>> damagedRows_;
    bool copyKept_ = false;
    std::optional<std::filesystem::path> keptCopyAt_;
    std::uint64_t commits_ = 0;
};

}  // namespace engine
