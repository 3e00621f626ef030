// What only the SQLite-backed store does: frame transactions, reopening, setting damaged
// files aside, and surviving a kill at any moment.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/time/FakeWallClock.h"

namespace {

namespace fs = std::filesystem;
using engine::SqlitePreferenceStore;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A second, independent connection to the same file: what another process would see.
class Reader {
public:
    explicit Reader(const fs::path& path) { sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr); }
    ~Reader() { sqlite3_close_v2(db_); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    std::int64_t Scalar(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        std::int64_t value = -1;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            value = sqlite3_column_int64(stmt, 0);
        }
        sqlite3_finalize(stmt);
        return value;
    }

private:
    sqlite3* db_ = nullptr;
};

class SqlitePrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("bloomhold_sqlprefs_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = dir_ / "prefs.db";
        engine::Log::SetEchoEnabled(false);
    }
    void TearDown() override {
        engine::Log::SetEchoEnabled(true);
        fs::remove_all(dir_);
    }

    // A real store file of several pages, closed cleanly.
    void WriteHealthyStore(int keys) {
        SqlitePreferenceStore store(path_);
        for (int i = 0; i < keys; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'x'));
        ASSERT_TRUE(store.Save());
    }

    fs::path dir_, path_;
};

TEST_F(SqlitePrefsTest, AFrameOfWritesIsOneTransactionSeenWholeByOthers) {
    SqlitePreferenceStore store(path_);
    ASSERT_TRUE(store.IsPersistent());
    Reader reader(path_);
    EXPECT_EQ(reader.Scalar("SELECT count(*) FROM prefs"), 0);

    for (int i = 0; i < 100; ++i) store.SetInt("k" + std::to_string(i), i);
    store.DeleteKey("k5");
    EXPECT_EQ(store.GetInt("k7"), 7);                                // the mirror answers at once
    EXPECT_EQ(reader.Scalar("SELECT count(*) FROM prefs"), 0);       // nothing reached the file yet
    ASSERT_TRUE(store.CommitFrame());
    EXPECT_EQ(store.CommittedTransactions(), 1u);
    EXPECT_EQ(reader.Scalar("SELECT count(*) FROM prefs"), 99);
    EXPECT_EQ(reader.Scalar("SELECT value FROM prefs WHERE key = 'k99'"), 99);

    // A frame without changes, or that only rewrites the same values, commits nothing.
    ASSERT_TRUE(store.CommitFrame());
    store.SetInt("k1", 1);
    store.DeleteKey("never");
    ASSERT_TRUE(store.CommitFrame());
    EXPECT_EQ(store.CommittedTransactions(), 1u);

    store.SetInt("k1", 1000);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.CommittedTransactions(), 2u);
    EXPECT_EQ(reader.Scalar("SELECT value FROM prefs WHERE key = 'k1'"), 1000);
}

TEST_F(SqlitePrefsTest, FileIsInWalModeAndTheDestructorCommitsWhatIsLeft) {
    {
        SqlitePreferenceStore store(path_);
        store.SetInt("GameStateValue", 2);
        store.SetFloat("SpendSecond", 12.5f);
        // No CommitFrame or Save: closing must not lose the writes.
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
    SqlitePreferenceStore again(path_);
    EXPECT_EQ(again.GetInt("GameStateValue"), 2);
    EXPECT_EQ(again.GetFloat("SpendSecond"), 12.5f);
    EXPECT_FALSE(again.MovedAsideTo().has_value());
}

TEST_F(SqlitePrefsTest, DamagedFilesAreReportedMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"garbage bytes", [](const fs::path& p) { WriteFile(p, std::string(5000, '\x5a') + "not a database"); }},
        {"text file", [](const fs::path& p) { WriteFile(p, "{\"CurMission\": 12}\n"); }},
        {"header cut short", [](const fs::path& p) { fs::resize_file(p, 60); }},
        {"truncated to half", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"page overwritten",
         [](const fs::path& p) {
             std::string bytes = ReadFile(p);
             for (std::size_t i = 4096 + 8; i < 4096 + 400 && i < bytes.size(); ++i) bytes[i] = '\xff';
             WriteFile(p, bytes);
         }},
        {"someone else's database",
         [](const fs::path& p) {
             fs::remove(p);
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('x');", nullptr, nullptr,
                          nullptr);
             sqlite3_close(db);
         }},
    };
    engine::FakeWallClock clock(*engine::DateTime::ParseText("2026-12-30 05:07:09"));
    engine::ScopedWallClock useClock(clock);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        WriteHealthyStore(200);
        c.damage(path_);
        const std::string damagedBytes = ReadFile(path_);

        engine::LogCapture log;
        {
            SqlitePreferenceStore store(path_);
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_GE(log.Count(engine::LogSeverity::Error), 1u);
            EXPECT_TRUE(log.Contains(path_.string()));
            EXPECT_TRUE(log.Contains("moved aside"));

            ASSERT_TRUE(store.MovedAsideTo().has_value());
            EXPECT_EQ(store.MovedAsideTo()->string(), path_.string() + ".damaged-20261230-050709");
            EXPECT_TRUE(ReadFile(*store.MovedAsideTo()) == damagedBytes);  // kept byte for byte

            // The fresh store starts empty and works.
            EXPECT_FALSE(store.HasKey("key1"));
            store.SetInt("CurMission", 3);
            EXPECT_TRUE(store.CommitFrame());
        }
        log.Clear();
        SqlitePreferenceStore reopened(path_);
        EXPECT_EQ(reopened.GetInt("CurMission"), 3);
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
    }
}

TEST_F(SqlitePrefsTest, ASecondDamageOnTheSameSecondDoesNotOverwriteTheFirst) {
    engine::FakeWallClock clock(*engine::DateTime::ParseText("2026-12-30 05:07:09"));
    engine::ScopedWallClock useClock(clock);
    WriteFile(path_, "first damaged file, long enough to not be a database header............");
    { SqlitePreferenceStore store(path_); }
    fs::remove(path_);
    WriteFile(path_, "second damaged file, long enough to not be a database header...........");
    // A stale write-ahead log beside the damaged file goes with it, not into the fresh store.
    WriteFile(fs::path(path_.string() + "-wal"), std::string(64, '\x01'));
    { SqlitePreferenceStore store(path_); }

    const fs::path first = dir_ / "prefs.db.damaged-20261230-050709";
    const fs::path second = dir_ / "prefs.db.damaged-20261230-050709-1";
    EXPECT_EQ(ReadFile(first).substr(0, 5), "first");
    EXPECT_EQ(ReadFile(second).substr(0, 6), "second");
    EXPECT_TRUE(ReadFile(fs::path(second.string() + "-wal")) == std::string(64, '\x01'));
    EXPECT_FALSE(fs::exists(fs::path(path_.string() + "-wal")) &&
                 ReadFile(fs::path(path_.string() + "-wal")) == std::string(64, '\x01'));
}

TEST_F(SqlitePrefsTest, AStorePathThatCannotBeUsedKeepsWorkingInMemoryAndSaysSo) {
    fs::create_directories(path_);  // a directory where the file should be
    engine::LogCapture log;
    SqlitePreferenceStore store(path_);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains(path_.string()));
    EXPECT_TRUE(log.Contains("memory only"));
    EXPECT_TRUE(fs::is_directory(path_));  // left where it is

    store.SetString("CurCoin", "10");
    EXPECT_EQ(store.GetString("CurCoin"), "10");
    EXPECT_FALSE(store.CommitFrame());  // a failure is never reported as success
    EXPECT_FALSE(store.Save());
}

// A healthy file the process cannot open (here: no file descriptor left) is not damage: it
// stays where it is, whole, and the run goes on in memory saying why.
TEST_F(SqlitePrefsTest, AHealthyFileThatCannotBeOpenedIsLeftWhereItIs) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "using up every file descriptor starves the sanitizer runtime itself";
#endif
    WriteHealthyStore(3);
    const std::string before = ReadFile(path_);
    std::vector<int> held;
    {
        engine::LogCapture log;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) held.push_back(fd);
        std::optional<SqlitePreferenceStore> store;
        store.emplace(path_);
        for (int fd : held) ::close(fd);
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_FALSE(store->MovedAsideTo().has_value());
        EXPECT_FALSE(store->Problem().empty());
        EXPECT_FALSE(log.Contains("damaged"));
        EXPECT_FALSE(log.Contains("moved aside"));
    }
    ASSERT_TRUE(fs::exists(path_));
    EXPECT_TRUE(ReadFile(path_) == before);
    SqlitePreferenceStore again(path_);
    EXPECT_TRUE(again.IsPersistent());
    EXPECT_EQ(again.GetString("key2"), std::string(200, 'x'));
}

// A row of another form than it is read as: read as that form when its value allows, else the
// default, and the file is copied (never moved) before the row is written over.
TEST_F(SqlitePrefsTest, RowsOfAnotherFormAreReadWhenTheyCanBeAndKeptBeforeTheyAreWrittenOver) {
    { SqlitePreferenceStore store(path_); store.SetInt("good", 1); }
    {
        sqlite3* db = nullptr;
        sqlite3_open(path_.c_str(), &db);
        sqlite3_exec(db,
                     "INSERT INTO prefs VALUES ('CurMission', 2, '12');"
                     "INSERT INTO prefs VALUES ('CurCoin', 0, 500);"
                     "INSERT INTO prefs VALUES ('Ratio', 2, '0.25');"
                     "INSERT INTO prefs VALUES ('CurLevel', 1, 40.0);"
                     "INSERT INTO prefs VALUES ('CurPlayerId', 2, 'two');",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    engine::FakeWallClock clock(*engine::DateTime::FromParts(2026, 12, 30, 5, 7, 9));
    engine::ScopedWallClock useClock(clock);
    engine::LogCapture log;
    SqlitePreferenceStore store(path_);
    EXPECT_EQ(store.GetInt("CurMission", 1), 12);
    EXPECT_EQ(store.GetString("CurCoin", "0"), "500");
    EXPECT_EQ(store.GetFloat("Ratio", 1.f), 0.25f);
    EXPECT_EQ(store.GetInt("CurLevel", 10), 40);
    EXPECT_EQ(store.GetInt("CurPlayerId", 1), 1);  // "two" is no int: the default
    EXPECT_EQ(store.GetInt("CurPlayerId", 1), 1);
    for (const char* key : {"\"CurMission\"", "\"CurCoin\"", "\"Ratio\"", "\"CurLevel\"", "\"CurPlayerId\""})
        EXPECT_TRUE(log.Contains(key)) << key;
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 5u);  // once per row, not per read

    store.SetInt("CurMission", 13);  // readable rows are simply written
    EXPECT_FALSE(store.KeptCopyAt().has_value());
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
    store.SetInt("CurPlayerId", 2);
    ASSERT_TRUE(store.KeptCopyAt().has_value());
    EXPECT_EQ(store.KeptCopyAt()->string(), path_.string() + ".kept-20261230-050709");
    store.SetInt("CurPlayerId", 3);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);  // said once
    {
        Reader kept(*store.KeptCopyAt());
        EXPECT_EQ(kept.Scalar("SELECT count(*) FROM prefs WHERE key = 'CurPlayerId' AND value = 'two'"), 1);
    }
    EXPECT_TRUE(fs::exists(path_));  // copied, not moved
    Reader now(path_);
    EXPECT_EQ(now.Scalar("SELECT value FROM prefs WHERE key = 'CurPlayerId'"), 3);
}

TEST_F(SqlitePrefsTest, AMissingFolderIsCreated) {
    fs::path nested = dir_ / "user" / "data" / "prefs.db";
    {
        SqlitePreferenceStore store(nested);
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("x", 1);
    }
    SqlitePreferenceStore again(nested);
    EXPECT_EQ(again.GetInt("x"), 1);
}

TEST_F(SqlitePrefsTest, AFailedCommitKeepsTheWritesAndRetries) {
    engine::CommitBackoff::Clock::time_point now{};
    SqlitePreferenceStore store(path_, [&now] { return now; });
    store.SetInt("a", 1);
    ASSERT_TRUE(store.CommitFrame());

    // Another connection holds the write lock, so the frame's commit cannot happen.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("a", 2);
    store.SetString("b", "kept");
    {
        engine::LogCapture log;
        EXPECT_FALSE(store.CommitFrame());
        EXPECT_FALSE(store.CommitFrame());
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);  // reported once, not every frame
        EXPECT_TRUE(log.Contains(path_.string()));
    }
    EXPECT_EQ(store.GetInt("a"), 2);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    now += engine::CommitBackoff::kLongestWait;
    EXPECT_TRUE(store.CommitFrame());
    Reader reader(path_);
    EXPECT_EQ(reader.Scalar("SELECT value FROM prefs WHERE key = 'a'"), 2);
    EXPECT_EQ(reader.Scalar("SELECT count(*) FROM prefs WHERE key = 'b'"), 1);
}

// Another connection holding the write lock stands for any failing commit (a full disk, a
// read-only file): BEGIN IMMEDIATE fails, as a write would.
class WriteLock {
public:
    explicit WriteLock(const fs::path& path) {
        sqlite3_open(path.c_str(), &db_);
        held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLock() { Release(); }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    bool Held() const { return held_; }
    void Release() {
        if (db_ == nullptr) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

TEST_F(SqlitePrefsTest, AFailingFileIsTriedAgainAfterADoublingWaitAndSaysOnceEachWay) {
    using namespace std::chrono_literals;
    using Clock = engine::CommitBackoff::Clock;
    Clock::time_point now{};
    SqlitePreferenceStore store(path_, [&now] { return now; });
    store.SetInt("frame", 0);
    ASSERT_TRUE(store.CommitFrame());
    ASSERT_TRUE(store.IsSaving());

    WriteLock lock(path_);
    ASSERT_TRUE(lock.Held());
    engine::LogCapture log;
    // A minute of 30 frames a second, each with a write of its own, as the game makes them.
    constexpr auto kFrame = 33ms;
    std::vector<Clock::duration> tries;
    for (int frame = 1; now < Clock::time_point{} + 60s; ++frame, now += kFrame) {
        store.SetInt("frame", frame);
        const std::uint64_t before = store.FailedCommits();
        EXPECT_FALSE(store.CommitFrame());
        if (store.FailedCommits() != before) tries.push_back(now - Clock::time_point{});
    }
    // Tried at once, then 250 ms later, the wait doubling up to 30 s (each try a frame late at most).
    const std::vector<std::chrono::milliseconds> waits = {250ms, 500ms, 1000ms, 2000ms, 4000ms, 8000ms, 16000ms};
    ASSERT_EQ(tries.size(), waits.size() + 1);
    for (std::size_t i = 0; i < waits.size(); ++i) {
        const auto gap = tries[i + 1] - tries[i];
        EXPECT_GE(gap, waits[i]) << "try " << i + 1;
        EXPECT_LT(gap, waits[i] + kFrame) << "try " << i + 1;
    }
    EXPECT_EQ(store.GetInt("frame"), static_cast<int>(60s / kFrame) + 1);  // reads see the writes
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    EXPECT_TRUE(log.Contains("not being saved"));
    EXPECT_FALSE(store.IsSaving());
    EXPECT_NE(store.NotSavingBecause().find("locked"), std::string::npos) << store.NotSavingBecause();

    // Past 30 s the wait stays at 30 s.
    now += 30s;
    EXPECT_FALSE(store.CommitFrame());
    EXPECT_EQ(store.FailedCommits(), tries.size() + 1);
    now += 29s;
    EXPECT_FALSE(store.CommitFrame());
    EXPECT_EQ(store.FailedCommits(), tries.size() + 1);

    // An explicit save tries at once, whatever the wait.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.FailedCommits(), tries.size() + 2);

    // The file takes writes again: the next due try commits them all and says so once.
    lock.Release();
    EXPECT_FALSE(store.CommitFrame());  // still waiting
    EXPECT_EQ(store.FailedCommits(), tries.size() + 2);
    now += 30s;
    EXPECT_TRUE(store.CommitFrame());
    EXPECT_TRUE(store.IsSaving());
    EXPECT_EQ(store.NotSavingBecause(), "");
    EXPECT_TRUE(log.Contains("being saved again"));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    EXPECT_EQ(Reader(path_).Scalar("SELECT value FROM prefs WHERE key = 'frame'"), store.GetInt("frame"));

    // A new run of failures starts over at the first wait.
    WriteLock again(path_);
    store.SetInt("frame", -1);
    EXPECT_FALSE(store.CommitFrame());
    EXPECT_EQ(store.FailedCommits(), tries.size() + 3);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 2u);
    now += 250ms;
    EXPECT_FALSE(store.CommitFrame());
    EXPECT_EQ(store.FailedCommits(), tries.size() + 4);
}

TEST_F(SqlitePrefsTest, UnreadableRowsAreSkippedWithAWarning) {
    { SqlitePreferenceStore store(path_); store.SetInt("good", 1); }
    {
        sqlite3* db = nullptr;
        sqlite3_open(path_.c_str(), &db);
        sqlite3_exec(db,
                     "INSERT INTO prefs VALUES ('badType', 9, 1);"
                     "INSERT INTO prefs VALUES ('tooBig', 0, 4294967296);"
                     "INSERT INTO prefs VALUES ('textAsInt', 0, 'abc');"
                     "INSERT INTO prefs VALUES ('beyondFloat', 1, 1e300);"
                     "INSERT INTO prefs VALUES ('wideFloat', 1, 0.1);",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    engine::LogCapture log;
    SqlitePreferenceStore store(path_);
    EXPECT_EQ(store.GetInt("good"), 1);
    EXPECT_FALSE(store.HasKey("badType"));
    EXPECT_EQ(store.GetInt("tooBig", -1), -1);
    EXPECT_FALSE(store.HasKey("textAsInt"));
    EXPECT_TRUE(log.Contains("\"tooBig\""));
    EXPECT_FALSE(store.HasKey("beyondFloat"));
    EXPECT_EQ(store.GetFloat("wideFloat"), 0.1f);  // a double narrows to the nearest float
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 4u);
    EXPECT_FALSE(store.MovedAsideTo().has_value());
}

// A child process writes frames (saving now and then) as fast as it can and is killed without
// warning. Each frame writes two keys with the same number; the reopened store must be intact,
// hold both keys from the same frame, and have every frame the child saw committed.
TEST_F(SqlitePrefsTest, KilledAtAnyMomentTheNextOpenFindsAnIntactStore) {
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            engine::Log::SetEchoEnabled(false);
            SqlitePreferenceStore store(path_);
            for (std::int32_t frame = store.GetInt("first") + 1;; ++frame) {
                store.SetInt("first", frame);
                store.SetString("blob" + std::to_string(frame % 7), std::string(3000, static_cast<char>('a' + frame % 26)));
                store.SetInt("second", frame);
                // Every few frames a pause: the commit plus a checkpoint into the main file.
                if (!(frame % 10 == 0 ? store.Save() : store.CommitFrame())) ::_exit(3);
                if (::write(pipeFds[1], &frame, sizeof frame) != sizeof frame) ::_exit(4);
            }
        }
        ::close(pipeFds[1]);
        std::int32_t lastCommitted = 0;
        int reports = 0;
        const int wanted = 40 + round * 37;  // kill at a different point each round
        while (reports < wanted && ::read(pipeFds[0], &lastCommitted, sizeof lastCommitted) == sizeof lastCommitted) {
            ++reports;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Frames the child reported after the ones read so far were committed too.
        for (std::int32_t later = 0; ::read(pipeFds[0], &later, sizeof later) == sizeof later;) lastCommitted = later;
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
        ASSERT_EQ(reports, wanted);

        engine::LogCapture log;
        SqlitePreferenceStore store(path_);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.MovedAsideTo().has_value());
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
        EXPECT_EQ(store.GetInt("first"), store.GetInt("second"));
        EXPECT_GE(store.GetInt("first"), lastCommitted);
        EXPECT_LE(store.GetInt("first"), lastCommitted + 1);  // at most the frame in flight
    }
}

}  // namespace
