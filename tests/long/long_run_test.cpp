// The long run: a fresh saved game played by the real program's automatic player for three
// hours of game time, in nine runs of twenty minutes on the same data directory (each run quits
// as the app quits and the next goes on from the saved game), for two seeds (two tests, which
// ctest runs side by side). It catches what stalls the game: a stretch of 180 s without a
// mission event, a later run that clears nothing, a record that goes back, an error in the
// log. And it checks the whole game was played: every window of the catalogue opened at least
// once (but the few listed below, with why), the hero's level, the placed pets and the learned
// skills moved from a fresh game's, and the highest mission still rose after the first hour.
// Before one run the player is away for two hours (the offline earnings).
// Each run's summary is printed, so a failure shows where it stalled.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "UIFrameWork/window/WindowName.h"
#include "engine/assets/TextAssets.h"
#include "foundation/tables/ConfigTables.h"
#include "screens/windows/WindowCatalog.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 9;
constexpr double kRunSeconds = 1200.0;
constexpr int kRunsInFirstHour = 3;
constexpr double kLongestQuiet = 180.0;  // game seconds without a mission event

constexpr int kRunAfterTimeAway = 5;    // starts two hours after the run before it ended
constexpr double kTimeAwaySeconds = 7200.0;

// Windows the three hours are not expected to open, each with why:
const std::set<std::string>& NotOpenedInThreeHours() {
    static const std::set<std::string> names = {
        "StartWindow",             // nothing in the game opens it (the loading screen starts every run)
        "PassWindow",              // the clear of the last mission (2000), beyond three hours of play
        "AutoRefillWindow",        // the refill offer comes only while at most 10 beans lie on the
        "EndlessWindow",           //   field; the player's taps keep more there
        "WatchVideoRebornWindow",  // a rebirth asked for while the last one cools down (4 h): the
                                   //   player, growing stronger, meets no wall that soon
        "PetOnSaleWindow",         // the end of a caged pet's trial, 15 min of real time after its
                                   //   video: the cages come too late in a twenty-minute run
    };
    return names;
}

class TempDir {
public:
    TempDir() {
        std::random_device entropy;
        path_ = fs::temp_directory_path() / ("bloomhold_long_run_" + std::to_string(::getpid()) + "_" + std::to_string(entropy()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

struct ProgramRun {
    int code = -1;
    std::vector<std::string> lines;  // stdout
    std::string err;
    nlohmann::json summary;
};

// The built program, its stdout read whole, its stderr into a file beside the saved game.
ProgramRun Play(const fs::path& data, std::uint64_t seed, int index, double seconds = kRunSeconds, double away = 0.0) {
    const fs::path errFile = data.parent_path() / ("run" + std::to_string(index) + ".err");
    std::ostringstream command;
    command << '"' << BLOOMHOLD_PROGRAM << "\" --headless --autoplay --seconds " << seconds << " --seed " << seed;
    if (away > 0.0) command << " --away " << away;
    command << " --data-dir \"" << data.string() << "\" 2>\"" << errFile.string() << '"';
    ProgramRun run;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.str().c_str(), "r"), ::pclose);
    if (!pipe) return run;
    std::string out;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;) out.append(buffer.data(), n);
    const int status = ::pclose(pipe.release());
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    if (!run.lines.empty()) run.summary = nlohmann::json::parse(run.lines.back(), nullptr, false);
    std::ifstream errIn(errFile);
    run.err.assign(std::istreambuf_iterator<char>(errIn), {});
    return run;
}

struct MissionEvent {
    double at;
    std::string what;
};

// "[   355.42s] begun    mission 20 ..." -> (355.42, "begun").
std::vector<MissionEvent> Events(const ProgramRun& run) {
    std::vector<MissionEvent> events;
    for (const std::string& line : run.lines) {
        if (!line.starts_with("[")) continue;
        const auto close = line.find("s]");
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        std::string what;
        rest >> what;
        events.push_back({std::stod(line.substr(1, close - 1)), what});
    }
    return events;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A log line whose severity (among its first words, before or after the time) is an error.
bool IsErrorLine(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    for (int i = 0; i < 4 && words >> word; ++i) {
        std::string bare;
        for (char c : word)
            if (std::isalpha(static_cast<unsigned char>(c))) bare += c;
        bare = Lower(bare);
        if (bare == "error" || bare == "exception" || bare == "assertion" || bare == "assert") return true;
    }
    return false;
}

// Errors the game writes on purpose: the one-time move of pets off locked slots, and the red
// glow of the critical-damage skill turned on.
bool IsExpectedError(const std::string& line) {
    return line.find("pet down for adapt") != std::string::npos || line.find("error CheckCreateRedEffect") != std::string::npos;
}

// The day's rebirths are used up: the seeded clock keeps the whole hour on its first day, so
// every rebirth after the tutorial's counts for that day.
bool DailyRebirthsUsedUp(std::int64_t totalRebirths) {
    engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR);
    return totalRebirths >= bloomhold::ConfigTables::Get().gameConfig.maxRebornCount;
}

class LongRunTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(LongRunTest, ThreeHoursOfPlayInNineRunsUseTheWholeGameAndNeverStall) {
    const std::uint64_t seed = GetParam();
    TempDir dir;
    // A fresh game's standing: the first frame of a new saved game.
    const ProgramRun fresh = Play(dir.Path() / "fresh", seed, 0, 0.02);
    ASSERT_EQ(fresh.code, 0) << fresh.err;
    ASSERT_TRUE(fresh.summary.is_object()) << "no summary line of a fresh game";
    std::printf("seed %llu fresh game: %s\n", static_cast<unsigned long long>(seed), fresh.lines.back().c_str());

    const fs::path data = dir.Path() / "data";
    std::int64_t highest = 0, rebirths = 0, highestAfterFirstHour = 0;
    std::map<std::string, std::int64_t> opened;
    nlohmann::json lastSummary;
    for (int index = 1; index <= kRuns; ++index) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", run " + std::to_string(index));
        // Once the player is away for two hours between runs: the offline earnings wait on loading.
        const ProgramRun run = Play(data, seed, index, kRunSeconds, index == kRunAfterTimeAway ? kTimeAwaySeconds : 0.0);
        const std::vector<MissionEvent> events = Events(run);
        std::printf("seed %llu run %d: %zu mission events; %s\n", static_cast<unsigned long long>(seed), index, events.size(),
                    run.lines.empty() ? "(no output)" : run.lines.back().c_str());
        if (!run.err.empty()) std::printf("  stderr (last lines): %s\n", run.err.substr(run.err.size() > 600 ? run.err.size() - 600 : 0).c_str());
        std::fflush(stdout);
        ASSERT_EQ(run.code, 0) << run.err;
        ASSERT_TRUE(run.summary.is_object()) << "no summary line";
        EXPECT_GE(run.summary.value("game_seconds", 0.0), kRunSeconds - 0.01) << "game time stood still:\n" << run.err;

        double last = 0.0;
        for (const MissionEvent& event : events) {
            EXPECT_LE(event.at - last, kLongestQuiet) << "no mission event from " << last << " s to " << event.at << " s";
            last = event.at;
        }
        EXPECT_LE(kRunSeconds - last, kLongestQuiet) << "no mission event after " << last << " s";

        const std::int64_t cleared = run.summary.value("missions_cleared", 0);
        if (index > 1 && cleared == 0) {
            // Only the day's rebirth cap may hold an idle player at a boss it cannot beat; the
            // quiet-stretch check above still sees it fight and lose.
            EXPECT_TRUE(DailyRebirthsUsedUp(run.summary.value("total_rebirths", 0)))
                << "a later run cleared no mission";
        }
        const std::int64_t best = run.summary.value("highest_mission", 0);
        const std::int64_t total = run.summary.value("total_rebirths", 0);
        EXPECT_GE(best, highest) << "the highest mission went back";
        EXPECT_GE(total, rebirths) << "the total of rebirths went back";
        highest = std::max(highest, best);
        rebirths = std::max(rebirths, total);
        if (index == kRunsInFirstHour) highestAfterFirstHour = highest;
        if (run.summary.contains("windows_opened"))
            for (const auto& item : run.summary["windows_opened"].items()) opened[item.key()] += item.value().get<std::int64_t>();
        lastSummary = run.summary;
    }

    EXPECT_GT(highest, highestAfterFirstHour) << "the highest mission stood still after the first hour";
    for (const char* field : {"hero_level", "pets_placed", "skills_learned"})
        EXPECT_NE(lastSummary.value(field, -1), fresh.summary.value(field, -1)) << field << " is still a fresh game's";
    std::string never;
    for (const bloomhold::WindowSettings& window : bloomhold::SceneWindows()) {
        const std::string name = bloomhold::WindowNameText(window.id);
        if (!opened.contains(name) && !NotOpenedInThreeHours().contains(name)) never += " " + name;
    }
    EXPECT_TRUE(never.empty()) << "windows never opened in three hours:" << never;
    std::ifstream log(data / "bloomhold.log");
    int errors = 0;
    for (std::string line; std::getline(log, line);) {
        if (!IsErrorLine(line) || IsExpectedError(line)) continue;
        if (++errors <= 5) ADD_FAILURE() << "the log holds an error: " << line;
    }
    EXPECT_EQ(errors, 0);
}

INSTANTIATE_TEST_SUITE_P(TwoSeeds, LongRunTest, ::testing::Values(3u, 11u));

}  // namespace
