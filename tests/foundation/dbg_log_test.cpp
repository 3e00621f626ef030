/*
 * Checks the Dbg logging and profiling calls by what arrives in the engine log. The fixture fixes
 * the wall clock and captures log entries; each test then calls the static Dbg functions and reads
 * back text, severity and context. Each line starts with a time stamp, so many checks skip as many
 * characters as GetHead returns before comparing. The debug level and the profiling switch are
 * global, so the fixture sets them before and after each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "engine/time/FakeWallClock.h"
#include "foundation/log/Dbg.h"
#include "foundation/log/Profiler.h"

namespace {

using bloomhold::Dbg;
using Level = Dbg::DEBUGLEVEL;
using engine::LogSeverity;

// The members are built before SetUp and destroyed after TearDown, so the fixed clock and the
// capture are in place for the whole of each test.
class DbgTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoEnabled(false);
        Dbg::SetDebugLevel(Level::DEBUG);
        Dbg::SetEnableProfile(false);
    }
    // Puts back fixed values, not the ones found at SetUp, so a test may change the level or the
    // profiling switch without undoing it.
    void TearDown() override {
        Dbg::SetDebugLevel(Level::DEBUG);
        Dbg::SetEnableProfile(false);
        engine::Log::SetEchoEnabled(true);
    }

    engine::FakeWallClock clock_{*engine::DateTime::FromParts(2024, 3, 5, 14, 7, 9, 42)};
    // Must stay declared after clock_: members are built in declaration order and destroyed in
    // reverse, so the clock outlives the object that refers to it.
    engine::ScopedWallClock useClock_{clock_};
    engine::LogCapture log_;
};

TEST_F(DbgTest, EveryLineStartsWithTheLocalTimeToTheMillisecond) {
    EXPECT_EQ(Dbg::GetHead(), "[2024-03-05 14:07:09 042] ");
    Dbg::Log("hello");
    // Moving the clock between two calls shows that the stamp is taken for each line and not kept
    // from the first.
    clock_.Set(*engine::DateTime::FromParts(2024, 12, 31, 23, 59, 59, 999));
    Dbg::LogError("late");
    ASSERT_EQ(log_.Entries().size(), 2u);
    EXPECT_EQ(log_.Entries()[0].text, "[2024-03-05 14:07:09 042] hello");
    EXPECT_EQ(log_.Entries()[1].text, "[2024-12-31 23:59:59 999] late");
}

// Which calls reach the engine log at each level, and at which severity.
TEST_F(DbgTest, LevelFilterAndSeverities) {
    // The three flags say which kinds of call get through. ASSERTION, EXCEPTION and ERROR act
    // alike here, letting only errors pass, and NOLOG stops errors too.
    struct Case {
        Level level;
        bool log, warning, error;
    };
    const Case cases[] = {
        {Level::DEBUG, true, true, true},       {Level::WARNING, false, true, true},
        {Level::ASSERTION, false, false, true}, {Level::EXCEPTION, false, false, true},
        {Level::ERROR, false, false, true},     {Level::NOLOG, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        Dbg::SetDebugLevel(c.level);
        // The capture keeps growing, so without this each level would also see the lines of the
        // levels before it.
        log_.Clear();
        Dbg::Log("l");
        Dbg::LogFormat("l{0}", 1);
        Dbg::LogWarning("w");
        Dbg::LogWarningFormat("w{0}", 2);
        Dbg::LogError("e");
        Dbg::LogErrorFormat("e{0}", 3);
        std::vector<std::string> expected;
        if (c.log) expected.insert(expected.end(), {"l", "l1"});
        if (c.warning) expected.insert(expected.end(), {"w", "w2"});
        if (c.error) expected.insert(expected.end(), {"e", "e3"});
        std::vector<std::string> seen;
        for (const auto& e : log_.Entries()) {
            seen.push_back(e.text.substr(Dbg::GetHead().size()));
            // The last character identifies the call: only the two error messages end in 'e' or
            // '3'. Warnings are expected at Info severity, the same as plain logs.
            const bool isError = e.text.back() == 'e' || e.text.back() == '3';
            EXPECT_EQ(e.severity, isError ? LogSeverity::Error : LogSeverity::Info) << e.text;
        }
        EXPECT_EQ(seen, expected);
    }
}

// Placeholders may repeat or come out of order, doubled braces become single ones, and a bool
// prints as "True". A bad format still writes its line: the faulty text is kept as it stands and
// the reason is appended.
TEST_F(DbgTest, FormatsExpandIndexedPlaceholdersAndNeverThrow) {
    Dbg::LogFormat("{1} of {0}, {0}{{x}}", 3, "seven");
    Dbg::LogFormat("{0} {1} {2}", true, 2.5f, -4);
    Dbg::LogErrorFormat("missing {1}", 1);
    Dbg::LogErrorFormat("open {0", 1);
    ASSERT_EQ(log_.Entries().size(), 4u);
    const std::size_t head = Dbg::GetHead().size();
    EXPECT_EQ(log_.Entries()[0].text.substr(head), "seven of 3, 3{x}");
    EXPECT_EQ(log_.Entries()[1].text.substr(head), "True 2.5 -4");
    EXPECT_EQ(log_.Entries()[2].text.substr(head), "missing {1} [format error: argument 1 missing, 1 given]");
    EXPECT_EQ(log_.Entries()[3].text.substr(head), "open {0 [format error: a '{' without its '}']");
}

// A hostile or chatty caller cannot flood the log: each argument keeps a few hundred
// characters and says how long it was; the format text itself is kept whole.
TEST_F(DbgTest, LongArgumentsAreCutAndKeepTheirLength) {
    const std::string huge(100000, 'x');
    // The reported length counts bytes, not letters: 299 + 2 + 4 = 305. The whole two-byte letter
    // is dropped at the cut, so the kept part never ends in half a character.
    const std::string accents = std::string(299, 'a') + "\xC3\xA9tail";  // a two-byte letter across the cut
    Dbg::LogErrorFormat("unknown method '{0}' ignored", huge);
    Dbg::LogFormat("{0}|{1}", accents, "short");
    ASSERT_EQ(log_.Entries().size(), 2u);
    const std::size_t head = Dbg::GetHead().size();
    EXPECT_EQ(log_.Entries()[0].text.substr(head),
              "unknown method '" + std::string(bloomhold::kMaxLogArgumentChars, 'x') + "... (100000 chars)' ignored");
    EXPECT_EQ(log_.Entries()[1].text.substr(head), std::string(299, 'a') + "... (305 chars)|short");
}

TEST_F(DbgTest, ContextVariants) {
    engine::HeadlessRunner runner;
    engine::GameObject& gun = runner.scene().CreateObject("Gun");
    // Drops whatever setting up the runner and the object may have logged, so the count of four
    // covers only the calls below.
    log_.Clear();

    Dbg::LogWarning(R"(bad row {"id":1} on {0})", gun);  // only the literal {0} is replaced
    // With the object first it becomes the entry's context and {0} refers to the next argument; in
    // the LogWarning call above, the object itself fills {0}.
    Dbg::LogWarningFormat(gun, "clip {0} missing", "Shoot");
    Dbg::LogError("lost", gun);
    Dbg::LogErrorFormat(gun, "lost {0}", 2);
    ASSERT_EQ(log_.Entries().size(), 4u);
    const std::size_t head = Dbg::GetHead().size();
    EXPECT_EQ(log_.Entries()[0].text.substr(head), R"(bad row {"id":1} on Gun (GameObject))");
    EXPECT_EQ(log_.Entries()[0].severity, LogSeverity::Info);
    EXPECT_EQ(log_.Entries()[1].severity, LogSeverity::Warning);  // the only variant that writes a warning
    EXPECT_EQ(log_.Entries()[1].context, "Gun (GameObject)");
    EXPECT_EQ(log_.Entries()[2].severity, LogSeverity::Error);
    EXPECT_EQ(log_.Entries()[2].context, "Gun (GameObject)");
    EXPECT_EQ(log_.Entries()[3].text.substr(head), "lost 2");
}

// While profiling is off, BeginSample opens nothing, so the matching ProfileEnd must be harmless.
// Once it is on, samples nest and an end without an open sample is a logic error.
TEST_F(DbgTest, ProfilerSamplesOnlyWhileEnabledAndNeverTimeThemselves) {
    using bloomhold::CoreUtils::Profiler;
    Dbg::BeginSample("Gun:Shoot");
    EXPECT_EQ(Profiler::OpenSamples(), 0u);
    EXPECT_NO_THROW(Dbg::ProfileEnd());

    Dbg::SetEnableProfile(true);
    Dbg::BeginSample("GameController:FightBegin");
    Dbg::BeginSample("Enemy:SpawnCo.SetLocalY");
    EXPECT_EQ(Profiler::OpenSamples(), 2u);
    // Five seconds is far above the 100 ms limit for slow samples, so the empty log at the end
    // proves that these samples are not timed.
    clock_.AdvanceSeconds(5);  // slow, but timing is never on
    Dbg::ProfileEnd();
    Dbg::ProfileEnd();
    EXPECT_EQ(Profiler::OpenSamples(), 0u);
    EXPECT_THROW(Dbg::ProfileEnd(), std::logic_error);
    EXPECT_TRUE(log_.Entries().empty());
}

// Passes the elapsed milliseconds in directly, since samples opened through Dbg are not timed. The
// limit is inclusive: 99.9 is silent and 100.0 is reported, printed as "100" without a decimal.
TEST_F(DbgTest, SlowSampleWarningStartsAtOneHundredMilliseconds) {
    using bloomhold::CoreUtils::Profiler;
    Profiler::ReportElapsed("Pet:AttackCo", 99.9);
    EXPECT_TRUE(log_.Entries().empty());
    Profiler::ReportElapsed("Pet:AttackCo", 100.0);
    Profiler::ReportElapsed("Gun:Shoot", 250.5);
    ASSERT_EQ(log_.Entries().size(), 2u);
    const std::size_t head = Dbg::GetHead().size();
    EXPECT_EQ(log_.Entries()[0].text.substr(head), "Profile::profile(): 'Pet:AttackCo' took 100 ms");
    EXPECT_EQ(log_.Entries()[1].text.substr(head), "Profile::profile(): 'Gun:Shoot' took 250.5 ms");
    EXPECT_EQ(log_.Entries()[0].severity, LogSeverity::Info);
}

}  // namespace
