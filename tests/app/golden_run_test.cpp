// The golden run: the real program, headless, played by the automatic player with a fixed
// seed on a fresh data folder, must print exactly the mission lines and summary stored in
// tests/fixtures/golden_run/. Any change to play shows here, so a change that alters play on
// purpose stores the new copy in the same commit.
//
// Regenerate the stored copy (then read its diff before committing):
//   BLOOMHOLD_UPDATE_GOLDEN=1 ctest --test-dir build/dev -R GoldenRunTest

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "program_test_support.h"

extern char** environ;

namespace {

using namespace program_test;

// A few minutes of game time: the tutorial, its rebirth and the first real missions with the
// player's pets and hero upgrades, in a few seconds of wall time.
constexpr const char* kSeed = "7";
constexpr const char* kGameSeconds = "180";
const fs::path kStoredCopy = fs::path(BLOOMHOLD_TEST_FIXTURES) / "golden_run" / "seed7_180s.txt";

struct ProgramOutput {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the program in a process of its own (nothing left over from other tests) and waits.
ProgramOutput RunInOwnProcess(const std::vector<std::string>& args, const TempDir& dir) {
    const fs::path outFile = dir / "stdout.txt";
    const fs::path errFile = dir / "stderr.txt";
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ProgramOutput result;
    if (!spawned) return result;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.status = status;
    result.out = ReadFile(outFile);
    result.err = ReadFile(errFile);
    return result;
}

// The output a repeated run must give again: every line as printed, the summary without its
// wall time.
std::vector<std::string> Comparable(const std::string& out) {
    static const std::regex wallTime(R"("wall_seconds":[^,}]*,?)");
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.starts_with("{") ? std::regex_replace(line, wallTime, "") : line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + '\n';
    return text;
}

TEST(GoldenRunTest, AFixedSeedRunPrintsTheStoredLinesAndSummary) {
    TempDir dir;
    const ProgramOutput run = RunInOwnProcess({BLOOMHOLD_PROGRAM, "--headless", "--autoplay", "--seconds", kGameSeconds,
                                             "--seed", kSeed, "--data-dir", (dir / "data").string()},
                                         dir);
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << "status " << run.status << "\n" << run.err;
    const std::vector<std::string> actual = Comparable(run.out);
    ASSERT_FALSE(actual.empty()) << run.err;

    if (const char* update = std::getenv("BLOOMHOLD_UPDATE_GOLDEN"); update != nullptr && *update != '\0') {
        fs::create_directories(kStoredCopy.parent_path());
        std::ofstream(kStoredCopy, std::ios::binary | std::ios::trunc) << Joined(actual);
        GTEST_SKIP() << "stored copy written to " << kStoredCopy.string();
    }

    ASSERT_TRUE(fs::exists(kStoredCopy)) << "no stored copy at " << kStoredCopy.string()
                                         << "; write it with BLOOMHOLD_UPDATE_GOLDEN=1";
    const std::vector<std::string> expected = Comparable(ReadFile(kStoredCopy));
    for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "first difference at line " << i + 1 << " of " << kStoredCopy.string()
                                          << " (if play changed on purpose, regenerate it: BLOOMHOLD_UPDATE_GOLDEN=1 "
                                             "ctest --test-dir build/dev -R GoldenRunTest)\n"
                                          << run.err;
    EXPECT_EQ(actual.size(), expected.size()) << "the run printed\n" << Joined(actual);
    EXPECT_EQ(run.err, "") << "the run reported problems";
}

}  // namespace
