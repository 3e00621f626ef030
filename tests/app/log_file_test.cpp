// The log file: every line starts with the local time and its severity, huge lines are cut,
// and a line reaches the disk within a second even when nothing else is logged after it.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/program/LogFile.h"
#include "engine/log/Log.h"
#include "engine/time/FakeWallClock.h"
#include "foundation/log/Dbg.h"
#include "program_test_support.h"

namespace {

using bloomhold::Dbg;
using bloomhold::LogFile;
using program_test::TempDir;

std::vector<std::string> FileLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoEnabled(false);
        Dbg::SetDebugLevel(Dbg::DEBUGLEVEL::DEBUG);
    }
    void TearDown() override { engine::Log::SetEchoEnabled(true); }

    LogFile::Clock::time_point now_{};
    LogFile::NowSource steppedNow_ = [this] { return now_; };
    engine::FakeWallClock wall_{*engine::DateTime::FromParts(2026, 1, 5, 9, 0, 7, 42)};
    engine::ScopedWallClock useWall_{wall_};
    TempDir dir_;
};

TEST_F(LogFileTest, EveryLineStartsWithTheLocalTimeAndItsSeverity) {
    {
        LogFile file(dir_ / "bloomhold.log", steppedNow_);
        engine::Log::Warning("no clip for Shoot", "Audio");
        Dbg::LogError("lost the box");
        engine::Log::Info("banner shown");
    }
    const std::vector<std::string> lines = FileLines(dir_ / "bloomhold.log");
    const std::vector<std::string> expected = {
        "[2026-01-05 09:00:07 042] warning Audio: no clip for Shoot",
        "[2026-01-05 09:00:07 042] error lost the box",  // Dbg's own head, not a second one
        "[2026-01-05 09:00:07 042] info banner shown",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(LogFileTest, AHugeLineIsCutAndSaysHowLongItWas) {
    {
        LogFile file(dir_ / "bloomhold.log", steppedNow_);
        engine::Log::Info(std::string(1'000'000, 'z'), "Native");
    }
    const std::vector<std::string> lines = FileLines(dir_ / "bloomhold.log");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(lines[0].size(), LogFile::kMaxLineChars + 40);
    EXPECT_TRUE(lines[0].ends_with("... (1000039 chars)")) << lines[0].substr(lines[0].size() - 40);
}

TEST_F(LogFileTest, LinesReachTheFileWithinASecondWithoutWaitingForMore) {
    LogFile file(dir_ / "bloomhold.log", steppedNow_);
    engine::Log::Info("first");
    now_ += std::chrono::milliseconds(400);
    file.FlushIfDue();
    now_ += std::chrono::milliseconds(700);  // 1.1 s after the line: due, though nothing else was logged
    file.FlushIfDue();
    EXPECT_EQ(FileLines(dir_ / "bloomhold.log").size(), 1u);

    engine::Log::Error("broken");  // errors go out at once
    EXPECT_EQ(FileLines(dir_ / "bloomhold.log").size(), 2u);
}

}  // namespace
