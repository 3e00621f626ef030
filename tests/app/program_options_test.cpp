/*
 * Checks how command lines become ProgramOptions, what the usage text lists, and how the data
 * folder and the files in it are named. Accepted arguments are compared field by field. Refused
 * ones must throw UsageError with a given fragment in its message. The folder tests pass in their
 * own environment lookup, so their result does not depend on the variables of the machine running
 * them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/program/DataPaths.h"
#include "app/program/ProgramOptions.h"

namespace {

using bloomhold::ParseProgramOptions;
using bloomhold::ProgramOptions;
using bloomhold::UsageError;

// The vector parameter lets a test write its arguments as a braced list; Parse({}) is an empty
// command line.
ProgramOptions Parse(std::vector<std::string_view> args) { return ParseProgramOptions(args); }

TEST(ProgramOptionsTest, EveryOptionInBothSpellingsAndTheDefaults) {
    const ProgramOptions defaults = Parse({});
    EXPECT_FALSE(defaults.help);
    EXPECT_FALSE(defaults.headless);
    EXPECT_FALSE(defaults.autoplay);
    EXPECT_FALSE(defaults.seconds.has_value());
    EXPECT_FALSE(defaults.seed.has_value());
    EXPECT_TRUE(defaults.dataDir.empty());
    EXPECT_EQ(defaults.fps, 60);
    EXPECT_FALSE(defaults.debugPanel);
    EXPECT_TRUE(Parse({"--debug-panel"}).debugPanel);

    // The seed is 2^64 - 1, the largest 64-bit value; the bad arguments below hold the number one
    // higher, which must be refused. The space in the folder must survive, since each argument
    // arrives whole.
    const ProgramOptions spaced =
        Parse({"--headless", "--autoplay", "--seconds", "600", "--seed", "18446744073709551615", "--data-dir", "/tmp/x y",
               "--fps", "30"});
    EXPECT_TRUE(spaced.headless);
    EXPECT_TRUE(spaced.autoplay);
    EXPECT_EQ(spaced.seconds, 600.0);
    EXPECT_EQ(spaced.seed, 18446744073709551615ull);
    EXPECT_EQ(spaced.dataDir, "/tmp/x y");
    EXPECT_EQ(spaced.fps, 30);

    const ProgramOptions joined = Parse({"--seconds=0.5", "--seed=0", "--data-dir=rel/dir", "--fps=1000"});
    EXPECT_EQ(joined.seconds, 0.5);
    // An optional holding 0 differs from an empty one, so this also proves that seed 0 counts as
    // given.
    EXPECT_EQ(joined.seed, 0u);
    EXPECT_EQ(joined.dataDir, "rel/dir");
    EXPECT_EQ(joined.fps, 1000);

    EXPECT_TRUE(Parse({"--help"}).help);
    EXPECT_TRUE(Parse({"-h"}).help);
}

TEST(ProgramOptionsTest, BadArgumentsAreUsageErrorsNamingTheOptionAndTheValue) {
    struct Case {
        std::vector<std::string_view> args;
        std::string expected;  // a piece of the message
    };
    // Fragments quote the refused value where possible, so a case cannot pass on another option's
    // error. The --fps values 0 and 1001 sit just outside the range 1 to 1000. The bad --away
    // values come with a --seed, so that the missing seed is not what gets reported.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"headless"}, "unknown option 'headless'"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "abc"}, "got 'abc'"},
        {{"--seconds", "0"}, "got '0'"},
        {{"--seconds", "-5"}, "got '-5'"},
        {{"--seconds", "inf"}, "got 'inf'"},
        {{"--seconds", "nan"}, "got 'nan'"},
        {{"--seconds", "1e3"}, "got '1e3'"},
        {{"--seconds", "20000000"}, "at most 10000000"},
        {{"--seconds="}, "got ''"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "18446744073709551616"}, "got '18446744073709551616'"},
        {{"--seed", "12x"}, "got '12x'"},
        {{"--fps", "0"}, "from 1 to 1000, got '0'"},
        {{"--fps", "1001"}, "got '1001'"},
        {{"--fps", "60.5"}, "got '60.5'"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--headless=yes"}, "--headless takes no value, got 'yes'"},
        {{"--away", "-1", "--seed", "1"}, "--away needs a number of seconds"},
        {{"--away", "1h", "--seed", "1"}, "got '1h'"},
        {{"--away", "7200"}, "--away needs --seed"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (auto a : c.args) joined += std::string(a) + ' ';
        // Names the failing command line in any failure reported during this pass of the loop.
        SCOPED_TRACE(joined);
        try {
            Parse(c.args);
            // Records a failure without leaving the test, so the remaining cases still run. An
            // exception of another type is not caught here and ends the whole test as failed.
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST(ProgramOptionsTest, TheUsageListsEveryOption) {
    const std::string usage = bloomhold::ProgramUsage();
    for (const char* option : {"--help", "--headless", "--autoplay", "--seconds N", "--seed N", "--data-dir DIR", "--fps N", "--debug-panel", "--away SECONDS"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

TEST(ProgramOptionsTest, TheDefaultDataDirectoryFollowsTheUsersDataHome) {
    struct Case {
        std::map<std::string, std::string> env;
        std::optional<std::filesystem::path> expected;
    };
    const std::vector<Case> cases = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, std::filesystem::path("/data/bloomhold")},
        {{{"HOME", "/home/p"}}, std::filesystem::path("/home/p/.local/share/bloomhold")},
        // A relative data home is ignored, as the base-directory rules ask.
        {{{"XDG_DATA_HOME", "data"}, {"HOME", "/home/p"}}, std::filesystem::path("/home/p/.local/share/bloomhold")},
        {{{"HOME", "relative"}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        // An absent variable gives nullopt rather than an empty string. The map is const, so find
        // is used; operator[] would not compile.
        auto lookup = [&](const char* name) -> std::optional<std::string> {
            auto it = c.env.find(name);
            if (it == c.env.end()) return std::nullopt;
            return it->second;
        };
        EXPECT_EQ(bloomhold::DefaultDataDir(lookup), c.expected);
    }
    const auto files = bloomhold::DataFiles::In("/d");
    EXPECT_EQ(files.prefs, "/d/prefs.sqlite");
    EXPECT_EQ(files.log, "/d/bloomhold.log");
    EXPECT_EQ(files.analytics, "/d/analytics.jsonl");
}

}  // namespace
