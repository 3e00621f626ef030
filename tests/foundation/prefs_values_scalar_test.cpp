// The single-value preference forms: what they store, what an absent key reads as, the
// debug panel's text interface, and stored text that cannot be read.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/prefs/ScalarPrefs.h"

namespace {

using bloomhold::BoolPref;
using bloomhold::DateTimePref;
using bloomhold::FloatPref;
using bloomhold::IntPref;
using bloomhold::LongPref;
using bloomhold::PrefFormatError;
using bloomhold::StringPref;
using engine::DateTime;

// Gives each test an empty in-memory store. The tests read and write it directly beside the
// entries, to see what is really stored and to plant values that an entry would not write itself.
class ScalarPrefs : public ::testing::Test {
protected:
    engine::ScopedMemoryPrefs prefs;
    engine::PreferenceStore& store = prefs.Store();
};

TEST_F(ScalarPrefs, AnAbsentKeyReadsTheDefaultAndWritesNothing) {
    const IntPref level("CurLevel", 10);
    const BoolPref flag("IsRated", true);
    const FloatPref interval("VibrationInterval", 0.3f);
    const StringPref coins("CurCoin", "0");
    // Five billion does not fit in 32 bits, so a narrowing on the way would show.
    const LongPref big("Big", 5'000'000'000);

    EXPECT_EQ(level.GetValue(), 10);
    EXPECT_TRUE(flag.GetValue());
    EXPECT_FLOAT_EQ(interval.GetValue(), 0.3f);
    EXPECT_EQ(coins.GetValue(), "0");
    EXPECT_EQ(big.GetValue(), 5'000'000'000);
    // Checked after the reads above, since the point is that reading leaves the store untouched.
    for (const char* key : {"CurLevel", "IsRated", "VibrationInterval", "CurCoin", "Big"}) EXPECT_FALSE(store.HasKey(key)) << key;
}

TEST_F(ScalarPrefs, EachFormWritesItsOwnStoreEntry) {
    IntPref(std::string("I"), 0).SetValue(-7);
    BoolPref(std::string("B"), false).SetValue(true);
    FloatPref(std::string("F"), 0.f).SetValue(0.25f);
    StringPref(std::string("S"), "").SetValue("17");
    // This is 2 to the power 53 plus 1, the first whole number a double cannot hold, so a detour
    // through floating point would change the last digit.
    LongPref(std::string("L"), 0).SetFromString("9007199254740993");
    DateTimePref(std::string("D")).SetValue(*DateTime::FromParts(2026, 3, 4, 5, 6, 7));

    EXPECT_EQ(store.GetInt("I"), -7);
    EXPECT_EQ(store.GetInt("B"), 1);
    EXPECT_FLOAT_EQ(store.GetFloat("F"), 0.25f);
    EXPECT_EQ(store.GetString("S"), "17");
    // Long values and dates are kept as text, so they must be read back with GetString and not
    // GetInt.
    EXPECT_EQ(store.GetString("L"), "9007199254740993");
    EXPECT_EQ(store.GetString("D"), "2026-03-04 05:06:07");
}

TEST_F(ScalarPrefs, BoolReadsAnyStoredIntegerAboveZeroAsTrue) {
    // The default is true, so the false results for 0 and -1 must come from the stored number and
    // not from a fallback.
    const BoolPref flag("Flag", true);
    const struct {
        std::int32_t stored;
        bool reads;
    } cases[] = {{2, true}, {1, true}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        store.SetInt("Flag", c.stored);
        EXPECT_EQ(flag.GetValue(), c.reads) << c.stored;
    }
}

// Only 0 and the whole word "false" switch the flag off. Other text stores 1, including the empty
// string and "falsey", so unlike the number forms a flag never rejects its input here.
TEST_F(ScalarPrefs, BoolStoresFalseForZeroAndTheWordFalseInAnyCase) {
    BoolPref flag("Flag", false);
    const struct {
        const char* text;
        std::int32_t stored;
    } cases[] = {{"0", 0}, {"false", 0}, {"False", 0}, {"FALSE", 0}, {"1", 1}, {"True", 1}, {"yes", 1}, {"", 1}, {"falsey", 1}};
    for (const auto& c : cases) {
        flag.SetFromString(c.text);
        EXPECT_EQ(store.GetInt("Flag"), c.stored) << '"' << c.text << '"';
    }
}

TEST_F(ScalarPrefs, BoolTextRoundTripKeepsTheValue) {
    BoolPref flag("Flag", true);
    for (bool value : {false, true}) {
        flag.SetValue(value);
        EXPECT_EQ(flag.ToString(), value ? "True" : "False");
        // ToString writes "False" with a capital, so the round trip depends on the parser ignoring
        // case.
        flag.SetFromString(flag.ToString());
        EXPECT_EQ(flag.GetValue(), value);
    }
}

TEST_F(ScalarPrefs, NumberTextsParseWithSpacesAndSign) {
    IntPref i("I", 0);
    i.SetFromString(" +42 ");
    EXPECT_EQ(i.GetValue(), 42);
    // The lowest 32-bit value: reading the digits first and negating afterwards would overflow, as
    // 2147483648 has no positive 32-bit form.
    i.SetFromString("-2147483648");
    EXPECT_EQ(i.GetValue(), INT32_MIN);
    EXPECT_EQ(i.ToString(), "-2147483648");

    FloatPref f("F", 0.f);
    f.SetFromString("0.3");
    EXPECT_FLOAT_EQ(f.GetValue(), 0.3f);
    f.SetFromString("1e-3");
    EXPECT_FLOAT_EQ(f.GetValue(), 0.001f);

    LongPref l("L", 0);
    l.SetFromString(" -0012 ");
    // The text is parsed and not copied, so spaces and leading zeros are gone from what is stored.
    EXPECT_EQ(store.GetString("L"), "-12");
    EXPECT_EQ(l.ToString(), "-12");
}

// A float such as 0.01f is not exactly 0.01, and printing all its digits would show that. The text
// has just enough digits to parse back to the same float, and whole numbers get no decimal point.
TEST_F(ScalarPrefs, FloatTextIsTheShortestThatReadsBack) {
    const FloatPref f("F", 0.01f);
    EXPECT_EQ(f.ToString(), "0.01");
    store.SetFloat("F", 0.3f);
    EXPECT_EQ(f.ToString(), "0.3");
    store.SetFloat("F", 14400.f);
    EXPECT_EQ(f.ToString(), "14400");
}

TEST_F(ScalarPrefs, TextThatDoesNotParseStoresNothingAndNamesTheKey) {
    IntPref i("CurMission", 1);
    LongPref l("L", 0);
    FloatPref f("OnlineTime", 0.f);
    DateTimePref d("RebornTime");
    // Three entries get values that differ from their defaults, so a failed parse that resets them
    // would be noticed. The long is left unset, to show that no key is created either.
    i.SetValue(5);
    f.SetValue(2.5f);
    d.SetValue(*DateTime::FromParts(2026, 1, 2));

    engine::LogCapture log;
    // Besides plain garbage, the rows cover range and format: 3000000000 exceeds 32 bits, the
    // twenty nines exceed 64 bits, 1e99 exceeds a float, "1.5" is no integer, month 13 does not
    // exist, and the last date is in a different notation from the stored one.
    const struct {
        bloomhold::PrefValue* value;
        const char* text;
    } cases[] = {{&i, "4x"},   {&i, ""},          {&i, "3000000000"}, {&i, "1.5"},
                 {&l, "12a"},  {&l, "99999999999999999999"},        {&f, "abc"},
                 {&f, "1e99"}, {&d, "2026-13-01 00:00:00"},         {&d, "1/2/2026 3:04:05 PM"}};
    for (const auto& c : cases) {
        try {
            c.value->SetFromString(c.text);
            // Reached only when SetFromString returned without throwing.
            ADD_FAILURE() << c.value->Key() << " accepted \"" << c.text << '"';
        } catch (const PrefFormatError& e) {
            // The message has to name the key, since the text alone would not tell which entry was
            // being set.
            EXPECT_NE(std::string(e.what()).find(c.value->Key()), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(i.GetValue(), 5);
    EXPECT_FALSE(store.HasKey("L"));
    EXPECT_FLOAT_EQ(f.GetValue(), 2.5f);
    EXPECT_EQ(d.ToString(), "2026-01-02 00:00:00");
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), std::size(cases));
}

TEST_F(ScalarPrefs, AnAbsentDateReadsTheEarliestWhateverTheDefault) {
    const DateTimePref d("LastPauseTime", *DateTime::FromParts(2020, 5, 5));
    // The default given to the constructor is not used for an absent date, so a caller has to
    // treat the earliest date as "never set".
    EXPECT_EQ(d.GetValue(), DateTime::MinValue());
    EXPECT_EQ(d.ToString(), "0001-01-01 00:00:00");
    EXPECT_FALSE(store.HasKey("LastPauseTime"));
}

TEST_F(ScalarPrefs, DatesKeepWholeSecondsOnly) {
    DateTimePref d("RebornTime");
    d.SetValue(*DateTime::FromParts(2026, 7, 8, 23, 59, 58, 999));
    // The 999 milliseconds are cut off, not rounded, or the result would be 23:59:59. A date read
    // back can therefore be slightly earlier than the one that was set.
    EXPECT_EQ(d.GetValue(), *DateTime::FromParts(2026, 7, 8, 23, 59, 58));
    d.SetFromString("0001-01-01 00:00:00");
    EXPECT_EQ(d.GetValue(), DateTime::MinValue());
}

TEST_F(ScalarPrefs, UnreadableStoredTextReadsTheDefaultAndIsLoggedOnce) {
    const DateTimePref d("RebornTime");
    const LongPref l("L", 77);
    store.SetString("RebornTime", "3/4/2026 5:06:07 AM");
    store.SetString("L", "lots");

    engine::LogCapture log;
    // Stands for code that reads the entry each frame: three rounds over two damaged entries give
    // two log entries, not six.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(d.GetValue(), DateTime::MinValue());
        EXPECT_EQ(l.GetValue(), 77);
    }
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 2u);
    EXPECT_TRUE(log.Contains("RebornTime"));
    // The damaged text is left for someone to mend, not overwritten by a read.
    EXPECT_EQ(store.GetString("RebornTime"), "3/4/2026 5:06:07 AM");

    store.SetString("RebornTime", "also bad");
    (void)d.GetValue();
    // The log is held back per text and not per key, so a different bad text is reported again: 2
    // + 1 = 3.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 3u);
}

TEST_F(ScalarPrefs, ValuesOfAnotherTypeReadAsTheDefault) {
    store.SetString("CurMission", "12");
    // The stored text "12" is not converted to a number. Changing the type of an existing key
    // therefore makes its old value read as the default.
    EXPECT_EQ(IntPref("CurMission", 1).GetValue(), 1);
    store.SetInt("CurCoin", 12);
    EXPECT_EQ(StringPref("CurCoin", "0").GetValue(), "0");
}

}  // namespace
