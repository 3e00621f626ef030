// The saved game survives the program being killed at any moment: the real program is
// started on one data folder, killed with SIGKILL at random moments, and started again, over
// and over. After every kill the store must open as it is (not set aside as damaged), every
// key must hold a well-formed value of its type, the player's progress must never go
// backwards, and the last mission line the child printed must be in the store. A last, normal run must go on from where the store stands.

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "program_test_support.h"

extern char** environ;

namespace {

using namespace program_test;

// The player's standing, compared lexicographically: rebirths taken, then the mission.
struct Standing {
    std::int32_t rebirths = 0;
    std::optional<std::int32_t> mission;  // absent until the game first stores one
    float onlineTime = 0.0f;
    auto Key() const { return std::pair(rebirths, mission.value_or(INT32_MIN)); }
};

class Child {
public:
    Child(const std::vector<std::string>& args, const fs::path& output) {
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        spawned_ = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() {
        if (spawned_ && !waited_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Spawned() const { return spawned_; }
    void Kill() { ::kill(pid_, SIGKILL); }
    // The exit status as waitpid reports it.
    int Wait() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        waited_ = true;
        return status;
    }

private:
    pid_t pid_ = -1;
    bool spawned_ = false;
    bool waited_ = false;
};

bool AllDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// Opens the store as the game would and checks every key the game keeps its standing in.
Standing CheckStore(const fs::path& file) {
    engine::SqlitePreferenceStore store(file);
    EXPECT_FALSE(store.MovedAsideTo().has_value()) << "the store was found damaged";
    EXPECT_TRUE(store.IsPersistent());
    Standing standing;

    auto intKey = [&](const char* key, std::int32_t lo, std::int32_t hi) -> std::optional<std::int32_t> {
        if (!store.HasKey(key)) return std::nullopt;
        const std::int32_t v = store.GetInt(key, INT32_MIN);
        EXPECT_NE(v, INT32_MIN) << key << " is not an int";
        EXPECT_GE(v, lo) << key;
        EXPECT_LE(v, hi) << key;
        return v;
    };
    standing.mission = intKey("CurMission", -3, 1000000);
    standing.rebirths = intKey("ReloadMissionCount", 0, 1000000).value_or(0);
    intKey("GameStateValue", 0, 4);
    intKey("LoginDayCount", 1, 1000000);
    intKey("CurLevel", 1, 1000000);
    intKey("GuidedFight", 0, 1);

    for (const char* key : {"CurCoin", "CurDiamond", "CurStar"}) {
        if (!store.HasKey(key)) continue;
        const std::string v = store.GetString(key, "?");
        EXPECT_TRUE(AllDigits(v)) << key << " = '" << v << "'";
    }
    for (const char* key : {"UnlockEnemyIds", "NewUnlockEnemyIds"}) {
        if (!store.HasKey(key)) continue;
        const auto json = nlohmann::json::parse(store.GetString(key, "?"), nullptr, false);
        EXPECT_TRUE(json.is_object() && json.contains("values") && json["values"].is_array())
            << key << " = '" << store.GetString(key) << "'";
    }
    for (const char* key : {"OnlineTime", "SpendSecond"}) {
        if (!store.HasKey(key)) continue;
        const float v = store.GetFloat(key, -1.0f);
        EXPECT_TRUE(std::isfinite(v) && v >= 0.0f) << key << " = " << v;
        if (std::string(key) == "OnlineTime") standing.onlineTime = v;
    }
    return standing;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The standing the last mission line a child printed stands for: the mission it names, after
// the rebirths from a real mission it printed before (a printed line is never ahead of the
// store, so the store after the kill must hold at least this much).
std::optional<std::pair<std::int32_t, std::int32_t>> PrintedStanding(const std::string& output, std::int32_t rebirthsBefore) {
    static const std::regex line(R"(\]\s+(begun|resumed|failed|cleared|rebirth)\s+mission (-?\d+))");
    std::optional<std::pair<std::int32_t, std::int32_t>> standing;
    std::int32_t rebirths = rebirthsBefore;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it) {
        const std::string event = (*it)[1];
        const std::int32_t mission = std::stoi((*it)[2]);
        if (event == "rebirth") {
            if (mission > 0) ++rebirths;
            standing = std::pair(rebirths, INT32_MIN);  // back to the first mission, whichever it is
        } else {
            standing = std::pair(rebirths, mission);
        }
    }
    return standing;
}

TEST(ProgramKillTest, AKilledRunLeavesAnIntactStoreAndTheNextRunGoesOn) {
    TempDir dir;
    const fs::path data = dir / "data";
    const fs::path output = dir / "output.txt";
    const std::uint32_t seed = std::random_device{}();
    SCOPED_TRACE("kill moments drawn with seed " + std::to_string(seed));
    std::mt19937 random(seed);
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kSlower = 5;  // a sanitizer build starts and plays several times slower
#else
    constexpr int kSlower = 1;
#endif
    std::uniform_int_distribution<int> killAfterMs(20 * kSlower, 700 * kSlower);

    Standing last;
    int killed = 0;
    int checkedLines = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Child child({BLOOMHOLD_PROGRAM, "--headless", "--autoplay", "--seconds", "1000000", "--seed",
                     std::to_string(round), "--data-dir", data.string()},
                    output);
        ASSERT_TRUE(child.Spawned());
        const std::size_t printedBefore = ReadAll(output).size();
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        child.Kill();
        const int status = child.Wait();
        // The program must not have ended by itself before the kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        ++killed;

        const Standing now = CheckStore(data / "prefs.sqlite");
        if (::testing::Test::HasFailure()) return;
        EXPECT_GE(now.Key(), last.Key()) << "progress went back from mission " << last.mission.value_or(0)
                                         << " to " << now.mission.value_or(0);
        EXPECT_GE(now.onlineTime, last.onlineTime) << "online time went back";
        // What the child printed before the kill is in the store.
        const std::string printed = ReadAll(output).substr(printedBefore);
        if (const auto standing = PrintedStanding(printed, last.rebirths)) {
            ++checkedLines;
            EXPECT_GE(now.Key(), *standing) << "the child printed mission " << standing->second << " after "
                                            << standing->first << " rebirths, the store holds mission "
                                            << now.mission.value_or(0) << " after " << now.rebirths << ":\n"
                                            << printed;
        }
        last = now;
    }
    EXPECT_EQ(killed, 12);
    EXPECT_GT(checkedLines, 0) << "no child printed a mission line before its kill";

    // A normal run on the same store goes on from it and quits cleanly.
    RunResult resumed = Autoplay(data, 10, 99);
    ASSERT_EQ(resumed.code, 0) << resumed.err;
    const nlohmann::json summary = resumed.Summary();
    ASSERT_TRUE(summary.is_object()) << resumed.out;
    const std::int32_t expected = !last.mission ? -3 : (*last.mission < 1 ? 1 : *last.mission);
    EXPECT_GE(summary["current_mission"].get<int>(), expected) << resumed.out;
    const Standing end = CheckStore(data / "prefs.sqlite");
    EXPECT_GE(end.Key(), last.Key());
}

}  // namespace
