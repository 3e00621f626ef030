// Whether a run is saved: the summary says so, and a saved game that stops taking writes is
// told once on stderr, not once a frame.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>

#include "program_test_support.h"

namespace {

using namespace program_test;

// Steps on by one character after each match, so overlapping matches count too: "aa" occurs twice
// in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& fragment) {
    std::size_t n = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

// A file that cannot be opened reads as an empty string, so a missing log shows up as zero
// occurrences.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ProgramSaveTest, ASavedGameLockedForTheWholeRunIsToldOnceAndTheSummarySaysItWasNotSaved) {
    TempDir dir;
    // The unlocked run is the control: it reports itself as saved and prints no warning, so what
    // the second run reports comes from the lock.
    RunResult first = Autoplay(dir.Path(), 5, 1);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.Summary()["saved"], true) << first.out;
    EXPECT_FALSE(first.Summary().contains("not_saved_because")) << first.out;
    EXPECT_EQ(first.err.find("cannot be written"), std::string::npos) << first.err;

    // Someone else holds the saved game's write lock all run long: every commit fails.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write. A plain
    // BEGIN would leave the file unlocked and the run could save.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    RunResult locked = Autoplay(dir.Path(), 20, 2);
    // Released only after the run has returned, so no commit in it can succeed and "being saved
    // again" must not appear.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(locked.code, 0) << locked.err;
    EXPECT_EQ(Occurrences(locked.err, "cannot be written"), 1u) << locked.err;
    EXPECT_NE(locked.err.find("this run is not being saved"), std::string::npos) << locked.err;
    EXPECT_EQ(locked.err.find("being saved again"), std::string::npos) << locked.err;
    const nlohmann::json summary = locked.Summary();
    EXPECT_EQ(summary["saved"], false) << locked.out;
    // The default "" turns a missing key into a failed search instead of an exception.
    EXPECT_NE(summary.value("not_saved_because", "").find("locked"), std::string::npos) << locked.out;
    EXPECT_EQ(Occurrences(ReadFile(dir / "bloomhold.log"), "not being saved until it can be"), 1u);
}

TEST(ProgramSaveTest, ASavedGameThatCannotBeOpenedGivesAnUnsavedSummaryWithTheReason) {
    TempDir dir;
    // SQLite cannot open a directory as a database, so opening fails from the start, unlike the
    // lock above, which only blocks writing.
    fs::create_directories(dir / "prefs.sqlite");  // a folder where the file should be
    RunResult run = Autoplay(dir.Path(), 5, 1);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("this run is not saved"), std::string::npos) << run.err;
    const nlohmann::json summary = run.Summary();
    EXPECT_EQ(summary["saved"], false) << run.out;
    EXPECT_FALSE(summary.value("not_saved_because", "").empty()) << run.out;
    // The run must leave what it found at that path in place, not replace it with a new file.
    EXPECT_TRUE(fs::is_directory(dir / "prefs.sqlite"));
}

}  // namespace
