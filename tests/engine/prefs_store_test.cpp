// The same operations run against every preference store backend; the SQLite one is also
// closed and reopened before the final reads, so everything checked must survive the file.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;

// One row of the parameterised suite. The store comes from a factory because each test needs one
// at its own path and Reopen may call the factory again on that path. The persistent flag decides
// whether Reopen really closes the store, and it picks the expected values in the cross-type test.
struct Backend {
    const char* name;
    std::function<std::unique_ptr<PreferenceStore>(const fs::path&)> open;
    bool persistent;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Backend. Without it a failure message would show the parameter as raw bytes.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

class PrefsStoreTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised names contain slashes, which would turn into nested directories in the
        // path below. Backends/PrefsStoreTest with DeleteKeyAndDeleteAll/Sqlite becomes
        // Backends_PrefsStoreTest_DeleteKeyAndDeleteAll_Sqlite.
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        // The process id and the test name keep test processes that run in parallel out of each
        // other's directories.
        dir_ = fs::temp_directory_path() / ("bloomhold_prefs_" + std::to_string(::getpid()) + "_" + name);
        // Process ids get reused, so a directory left by an aborted run could otherwise supply old
        // keys to a test that expects none.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        store_ = GetParam().open(dir_ / "prefs.db");
    }
    void TearDown() override {
        // The store goes first, so that its file is no longer in use when the directory is
        // deleted.
        store_.reset();
        fs::remove_all(dir_);
    }

    // Commits and, for a file-backed store, closes it and opens the file again.
    void Reopen() {
        // A fatal assertion returns from this helper, not from the test that called it, so after a
        // failed commit the test continues on the store that is still open.
        ASSERT_TRUE(store_->CommitFrame());
        if (!GetParam().persistent) return;
        // Assigning the new store directly would open the file a second time while the old store
        // still held it.
        store_.reset();
        store_ = GetParam().open(dir_ / "prefs.db");
    }

    // Call this afresh for each access: Reopen replaces the object for a persistent backend, and a
    // reference kept across it would dangle.
    PreferenceStore& S() { return *store_; }

    fs::path dir_;
    std::unique_ptr<PreferenceStore> store_;
};

TEST_P(PrefsStoreTest, TypedValuesRoundTripAndAbsentKeysGiveTheDefault) {
    EXPECT_EQ(S().GetInt("CurMission"), 0);
    EXPECT_EQ(S().GetInt("CurMission", 7), 7);
    EXPECT_EQ(S().GetFloat("OnlineTime"), 0.f);
    EXPECT_EQ(S().GetFloat("OnlineTime", 2.5f), 2.5f);
    EXPECT_EQ(S().GetString("LangugeCurrent"), "");
    EXPECT_EQ(S().GetString("LangugeCurrent", "en"), "en");
    EXPECT_FALSE(S().HasKey("CurMission"));

    S().SetInt("CurMission", 42);
    S().SetInt("Max", std::numeric_limits<std::int32_t>::max());
    S().SetInt("Min", std::numeric_limits<std::int32_t>::min());
    // 16777216 is 2^24, the end of the range in which a float holds every whole number. The values
    // after it are the ones a conversion through text or a narrower form tends to lose.
    S().SetFloat("OnlineTime", 16777216.f);
    S().SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
    S().SetFloat("Inf", -std::numeric_limits<float>::infinity());
    S().SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());
    S().SetString("LangugeCurrent", "cn");
    S().SetString("Empty", "");
    // A read right after a write sees it.
    EXPECT_EQ(S().GetInt("CurMission"), 42);
    EXPECT_EQ(S().GetString("LangugeCurrent", "en"), "cn");

    Reopen();
    EXPECT_EQ(S().GetInt("CurMission"), 42);
    EXPECT_EQ(S().GetInt("Max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(S().GetInt("Min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(S().GetFloat("OnlineTime"), 16777216.f);
    EXPECT_EQ(S().GetFloat("Tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(S().GetFloat("Inf"), -std::numeric_limits<float>::infinity());
    // NaN is unequal to itself, so EXPECT_EQ cannot be used. The fallback of 1 makes a lost key
    // fail here.
    EXPECT_TRUE(std::isnan(S().GetFloat("NaN", 1.f)));
    EXPECT_EQ(S().GetString("LangugeCurrent"), "cn");
    // An empty string is a stored value and not an absent key, so the fallback in the next read
    // must not appear.
    EXPECT_TRUE(S().HasKey("Empty"));
    EXPECT_EQ(S().GetString("Empty", "default"), "");
}

// Read as another type: the memory store gives the default; the saved game's file reads a
// value that is exactly of the asked form as that ("12" as 12, 5 as "5") and gives the default
// for anything else (see SqlitePreferenceStore.h). A write changes the type either way.
TEST_P(PrefsStoreTest, ReadingAsAnotherTypeGivesTheDefaultUnlessTheFileReadsItAndAWriteChangesTheType) {
    const bool file = GetParam().persistent;
    S().SetInt("a", 5);
    S().SetFloat("f", 1.25f);
    S().SetString("s", "12");
    Reopen();
    EXPECT_EQ(S().GetFloat("a", -1.f), file ? 5.f : -1.f);
    EXPECT_EQ(S().GetString("a", "def"), file ? "5" : "def");
    EXPECT_EQ(S().GetInt("f", -1), -1);  // not a whole number
    EXPECT_EQ(S().GetString("f"), file ? "1.25" : "");
    EXPECT_EQ(S().GetInt("s", -1), file ? 12 : -1);
    EXPECT_EQ(S().GetFloat("s", -1.f), file ? 12.f : -1.f);

    S().SetString("a", "now text");
    S().SetInt("s", 3);
    Reopen();
    // This text is no number, so even the file backend falls back to 9, and the earlier 5 must not
    // show through.
    EXPECT_EQ(S().GetInt("a", 9), 9);
    EXPECT_EQ(S().GetString("a"), "now text");
    EXPECT_EQ(S().GetInt("s"), 3);
    EXPECT_EQ(S().GetString("s", "gone"), file ? "3" : "gone");
}

TEST_P(PrefsStoreTest, DeleteKeyAndDeleteAll) {
    // The two keys differ in their last digit only, so a delete that matches more than the exact
    // key is caught by the HasKey check after the reopen.
    S().SetInt("LoginIn_19876", 1);
    S().SetInt("LoginIn_19877", 1);
    S().SetString("CurCoin", "1200");
    Reopen();
    S().DeleteKey("LoginIn_19876");
    // Deleting a key that does not exist must leave the frame committable, which the next Reopen
    // asserts.
    S().DeleteKey("NeverWritten");
    EXPECT_FALSE(S().HasKey("LoginIn_19876"));
    EXPECT_EQ(S().GetInt("LoginIn_19876", -1), -1);
    Reopen();
    EXPECT_FALSE(S().HasKey("LoginIn_19876"));
    EXPECT_TRUE(S().HasKey("LoginIn_19877"));

    // Delete then write again in the same frame: the write wins.
    S().DeleteKey("CurCoin");
    S().SetString("CurCoin", "5");
    Reopen();
    EXPECT_EQ(S().GetString("CurCoin"), "5");

    // Everything goes, and writes after DeleteAll in the same frame stay.
    S().SetInt("Before", 1);
    // At this point LoginIn_19877 is already committed while Before is still pending from this
    // frame. DeleteAll has to drop both kinds, and the reads that follow must see that before any
    // commit.
    S().DeleteAll();
    EXPECT_FALSE(S().HasKey("LoginIn_19877"));
    EXPECT_FALSE(S().HasKey("Before"));
    S().SetInt("After", 2);
    Reopen();
    EXPECT_FALSE(S().HasKey("LoginIn_19877"));
    EXPECT_FALSE(S().HasKey("CurCoin"));
    EXPECT_FALSE(S().HasKey("Before"));
    EXPECT_EQ(S().GetInt("After"), 2);
}

TEST_P(PrefsStoreTest, ArbitraryKeysAndValuesRoundTrip) {
    const std::string json = [] {
        // The loop leaves a trailing comma, which the closing bracket overwrites. The result is
        // 108902 characters long, far beyond a short setting.
        std::string text = "{\"values\":[";
        for (int i = 0; i < 20000; ++i) text += std::to_string(i) + ",";
        text.back() = ']';
        return text + "}";
    }();
    // The explicit length keeps all three characters. Built from the literal alone, the string
    // would end at the NUL and be just "a", the key that must be absent at the end of this test.
    const std::string withNul("a\0b", 3);
    struct Entry { std::string key, value; };
    const Entry entries[] = {
        {"'; DROP TABLE prefs; --", "\"); DELETE FROM prefs; --"},
        {"key with 'single' and \"double\" quotes", "it's \"quoted\""},
        {"?1 ?2 :name @x $y %_*", "?3 %' OR 1=1 --"},
        {"", "the empty key"},
        {"语言 Langue ключ 🌱", "值 ✓ ünïcödé"},
        {"UnlockPets", json},
        {withNul, withNul},
        {"trailing space ", " leading space"},
        {"back\\slash\nnewline\ttab", "\r\n"},
    };
    // Everything is written before the single commit, so two keys that a backend confused would
    // overwrite each other and one of them would read back wrong.
    for (const Entry& e : entries) S().SetString(e.key, e.value);
    Reopen();
    for (const Entry& e : entries) {
        EXPECT_TRUE(S().HasKey(e.key)) << e.key;
        EXPECT_EQ(S().GetString(e.key, "missing"), e.value) << e.key;
    }
    // Keys are exact: no case folding, no trimming, the NUL is part of the key.
    EXPECT_FALSE(S().HasKey("unlockpets"));
    EXPECT_FALSE(S().HasKey("trailing space"));
    EXPECT_FALSE(S().HasKey("a"));
}

const Backend kBackends[] = {
    {"Memory", [](const fs::path&) { return std::make_unique<engine::MemoryPreferenceStore>(); }, false},
    {"Sqlite", [](const fs::path& p) { return std::make_unique<engine::SqlitePreferenceStore>(p); }, true},
};

// The name returned here becomes part of the test name, so each Backend name must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Backends, PrefsStoreTest, ::testing::ValuesIn(kBackends),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Prefs, CurrentStartsInMemoryAndTheScopeRestoresThePreviousStore) {
    // Only the address is kept, to tell later which store is current. It stays valid through the
    // test because the scope and the caller of Install hold on to the replaced store.
    engine::PreferenceStore* outer = &engine::Prefs::Current();
    engine::Prefs::Current().SetInt("OuterKey", 1);
    {
        engine::ScopedMemoryPrefs scope;
        EXPECT_NE(&scope.Store(), outer);
        EXPECT_FALSE(engine::Prefs::Current().HasKey("OuterKey"));
        engine::Prefs::Current().SetInt("InnerKey", 2);
        EXPECT_TRUE(engine::Prefs::Current().CommitFrame());
        EXPECT_TRUE(engine::Prefs::Current().Save());
    }
    EXPECT_EQ(&engine::Prefs::Current(), outer);
    EXPECT_EQ(engine::Prefs::Current().GetInt("OuterKey"), 1);
    EXPECT_FALSE(engine::Prefs::Current().HasKey("InnerKey"));

    // Install hands over ownership of the store it replaces. Dropping the result here would
    // destroy the outer store and leave the pointer above dangling.
    auto previous = engine::Prefs::Install(nullptr);  // null: a fresh memory store
    EXPECT_EQ(previous.get(), outer);
    EXPECT_FALSE(engine::Prefs::Current().HasKey("OuterKey"));
    engine::Prefs::Install(std::move(previous));
    EXPECT_EQ(&engine::Prefs::Current(), outer);
    // The outer store is shared by the whole process, so the key is removed again for the tests
    // that run later.
    engine::Prefs::Current().DeleteKey("OuterKey");
}

}  // namespace
