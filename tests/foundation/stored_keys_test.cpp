// Every key the pet, skill, guide, ad-store and quest stores keep, with its form and default,
// pinned as the saved games of returning players hold them: a renamed key or a changed
// default silently resets a player, so each row reads its default on a fresh store, writes a
// value and checks the text (or integer) the store then holds under that exact key.
#include <functional>
#include <string>
#include <vector>

#include "foundation/prefs/DictionaryPref.h"
#include "foundation/prefs/ListPref.h"
#include "foundation/prefs/ScalarPrefs.h"
#include "foundation/stores/AdStoreData.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/QuestData.h"
#include "foundation/stores/SkillBook.h"
#include "store_test_support.h"

namespace store_test {
namespace {

using bloomhold::AdStoreData;
using bloomhold::GuideProgress;
using bloomhold::PetCollection;
using bloomhold::PrefValue;
using bloomhold::QuestData;
using bloomhold::SkillBook;

// How the store holds the entry: an integer entry (ints and flags) or a text entry.
enum class Held { Int, Float, Text };

// The two functions run only when Check reaches the row, not when the table is built, so whatever
// they capture must still be alive then. The stores are singletons and the tests' local helpers
// outlive their Check call, which keeps this true.
struct KeyRow {
    std::string key;
    Held held;
    // Joined with a colon ahead of freshText, so a fresh empty list must read as int
    // list:{"values":[]}. A changed type therefore fails the row even when the default's text
    // stays the same.
    std::string form;                       // the value's form, as the stores declare it
    std::function<std::string()> readFresh;  // the value a fresh store reads, as text
    std::string freshText;
    std::function<void()> write;
    std::string storedText;  // what the store holds under `key` after the write
};

// Tries the known entry types in turn and names the first that matches. An entry of another type
// gives "other", a form no row declares, so its row fails.
std::string Typed(const PrefValue& value) {
    if (dynamic_cast<const bloomhold::BoolPref*>(&value)) return "bool";
    if (dynamic_cast<const bloomhold::IntPref*>(&value)) return "int";
    if (dynamic_cast<const bloomhold::FloatPref*>(&value)) return "float";
    if (dynamic_cast<const bloomhold::StringPref*>(&value)) return "text";
    if (dynamic_cast<const bloomhold::DateTimePref*>(&value)) return "date";
    // The template arguments must match exactly: a list of another element type is not an int list
    // here and ends up as "other".
    if (dynamic_cast<const bloomhold::ListPref<std::int32_t>*>(&value)) return "int list";
    if (dynamic_cast<const bloomhold::DictionaryPref<std::int32_t, std::int32_t>*>(&value)) return "int dictionary";
    return "other";
}

// A row for a declared entry: its key, form and default read through the entry itself.
KeyRow Entry(const PrefValue& value, std::string key, Held held, std::string form, std::string freshText,
             std::function<void()> write, std::string storedText) {
    // The row keeps the entry's address, not a copy, so the entry must outlive the row. Its text
    // is taken when readFresh runs, which lets Check see the value as it stands just before the
    // write.
    const PrefValue* entry = &value;
    return {std::move(key), held, std::move(form), [entry] { return Typed(*entry) + ":" + entry->ToString(); },
            std::move(freshText), std::move(write), std::move(storedText)};
}

// Each test starts on an empty preference store with all singletons reset, so the first touch of a
// store inside a test reads defaults and not what another test wrote.
class StoredKeysTest : public StoreTest {
protected:
    // Reads the preference store directly and not through the entry, since an entry would find its
    // own value under a renamed key as well. With a renamed key this gives "<absent>", which
    // matches no row's storedText.
    std::string Stored(const KeyRow& row) {
        if (!store.HasKey(row.key)) return "<absent>";
        switch (row.held) {
            // Flags come through here too: a true flag is held as the integer 1 and compares as
            // "1".
            case Held::Int: return std::to_string(store.GetInt(row.key));
            // std::to_string prints six decimals, so 95.5 becomes "95.500000"; rows must build
            // their expected text the same way.
            case Held::Float: return std::to_string(store.GetFloat(row.key));
            case Held::Text: return store.GetString(row.key);
        }
        // Not reached for the three enumerators above; it gives the function a value on every
        // path.
        return "";
    }

    // Takes the rows strictly in order, and each row writes before the next one reads. A write
    // that also changes a later row's key would spoil that row's default, so rows that share a
    // writing method need different ids.
    void Check(const std::vector<KeyRow>& rows) {
        for (const KeyRow& row : rows) {
            // Both expectations are non-fatal and the loop goes on after a failure; the trace
            // tells which key a message belongs to.
            SCOPED_TRACE(row.key);
            EXPECT_EQ(row.readFresh(), row.form + ":" + row.freshText);
            row.write();
            EXPECT_EQ(Stored(row), row.storedText);
        }
    }
};

// Added items go to the end, so pet 3 follows 26 although it is smaller. A dictionary is held as
// two parallel arrays: removing key 26 from ActivePets must drop the sixth key and the sixth
// value, 6, together.
TEST_F(StoredKeysTest, PetStore) {
    PetCollection& pets = PetCollection::Instance();
    Check({
        Entry(pets.UnlockPets, "UnlockPets", Held::Text, "int list", R"({"values":[6,8,9,20,24,26]})",
              [&] { pets.UnlockPets.Add(3); }, R"({"values":[6,8,9,20,24,26,3]})"),
        Entry(pets.TempUnlockPets, "TempUnlockPets", Held::Text, "int list", R"({"values":[]})",
              [&] { pets.TempUnlockPets.Add(11); }, R"({"values":[11]})"),
        Entry(pets.PetLevel, "PetLevel", Held::Text, "int dictionary",
              R"({"keys":[6,8,9,20,24,26],"values":[70,70,70,70,70,70]})", [&] { pets.PetLevel.Add(3, 1); },
              R"({"keys":[6,8,9,20,24,26,3],"values":[70,70,70,70,70,70,1]})"),
        Entry(pets.ActivePets, "ActivePets", Held::Text, "int dictionary",
              R"({"keys":[6,8,9,20,24,26],"values":[1,2,3,4,5,6]})", [&] { pets.ActivePets.Remove(26); },
              R"({"keys":[6,8,9,20,24],"values":[1,2,3,4,5]})"),
    });
}

// Both dictionaries start empty, and adding 0 with 7 must give one key and one value at the same
// position. Swapped arguments would show as keys [7] and values [0].
TEST_F(StoredKeysTest, SkillStore) {
    SkillBook& skills = SkillBook::Instance();
    Check({
        Entry(skills.SkillPos, "SkillPos", Held::Text, "int dictionary", R"({"keys":[],"values":[]})",
              [&] { skills.SkillPos.Add(0, 7); }, R"({"keys":[0],"values":[7]})"),
        Entry(skills.SkillLevel, "SkillLevel", Held::Text, "int dictionary", R"({"keys":[],"values":[]})",
              [&] { skills.SkillLevel.Add(7, 2); }, R"({"keys":[7],"values":[2]})"),
    });
}

TEST_F(StoredKeysTest, GuideStore) {
    GuideProgress& guides = GuideProgress::Instance();
    std::vector<KeyRow> rows;
    // The inner function captures the reference parameter, which refers to the store's own member
    // and not to a local of this helper, so it stays valid after the helper returns. The fresh
    // value reads "False" because the entry prints it, while the preference store holds the flag
    // as 1.
    const auto flag = [&](const bloomhold::BoolPref& pref, const char* key) {
        rows.push_back(Entry(pref, key, Held::Int, "bool", "False", [&pref] { pref.SetValue(true); }, "1"));
    };
    flag(guides.UnlockAllGuide, "UnlockAllGuide");
    flag(guides.GuidedFight, "GuidedFight");
    flag(guides.UnlockPlayer, "UnlockPlayer");
    flag(guides.UnlockPlayerUpgrade, "UnlockPlayerUpgrade");
    flag(guides.UnlockSkill, "UnlockSkill");
    flag(guides.UnlockReborn, "UnlockReborn");
    flag(guides.UnlockPet, "UnlockPet");
    flag(guides.UnlockShop, "UnlockShop");
    flag(guides.UnlockWheel, "UnlockWheel");
    flag(guides.UnlockQuest, "UnlockQuest");
    flag(guides.UnlockRedBean, "UnlockRedBean");
    flag(guides.UnlockAdStore, "UnlockAdStore");
    flag(guides.GuidedReborn, "GuidedReborn");
    flag(guides.firstRotateWheel, "firstRotateWheel");
    flag(guides.GuidedChart, "GuidedChart");
    rows.push_back(Entry(guides.CurGuideId, "CurGuideId", Held::Int, "int", "0", [&] { guides.CurGuideId.SetValue(11); }, "11"));
    rows.push_back(
        Entry(guides.CurGuideStepId, "CurGuideStepId", Held::Int, "int", "0", [&] { guides.CurGuideStepId.SetValue(2); }, "2"));
    // This key is put together from a guide id and has no entry object to hand to Entry, so the
    // row is built by hand with its own tag, "done". Guide 7 reads "done:no" first and leaves 1
    // under Guided_7 once marked.
    rows.push_back({"Guided_7", Held::Int, "done", [&] { return std::string(guides.IsGuideDone(7) ? "done:yes" : "done:no"); },
                    "no", [&] { guides.MarkGuideDone(7); }, "1"});
    Check(rows);
}

// AddAdStoreWatch changes both the count and the last watch time of its id. The rows use ids 2, 3
// and 4 so that the first row's write cannot disturb the default time the second row reads.
TEST_F(StoredKeysTest, AdStore) {
    AdStoreData& ads = AdStoreData::Instance();
    const auto counted = [&] { return "int:" + std::to_string(ads.GetAdStoreWatchCount(2)); };
    const auto watched = [&] { return "date:" + ads.GetLastAdStoreWatchTime(3).ToText(); };
    const auto rewarded = [&] { return "date:" + ads.GetLastAdStoreRewardTime(4).ToText(); };
    // An ad never watched or rewarded reads as the earliest date, not as a missing value. After
    // the write the text is the fixture clock's time, which stands still during the test.
    const std::string earliest = engine::DateTime::MinValue().ToText();
    Check({
        {"adStoreWatchCount2", Held::Int, "int", counted, "0", [&] { ads.AddAdStoreWatch(2); }, "1"},
        {"LastStoreWatchTime3", Held::Text, "date", watched, earliest, [&] { ads.AddAdStoreWatch(3); }, "2026-02-17 10:00:00"},
        {"LastRewardStoreTime4", Held::Text, "date", rewarded, earliest, [&] { ads.ResetAdStoreBox(4); }, "2026-02-17 10:00:00"},
    });
}

TEST_F(StoredKeysTest, QuestStoreLifetimeAndRunDayEntries) {
    QuestData& q = QuestData::Instance();
    // Keys of the day begin with the day number, for example 20501QuestDataTodayOpenAdBoxCount.
    // The number must agree with the date the fixture's clock shows, or these rows find
    // "<absent>".
    const std::string day = std::to_string(kStartDay);
    std::vector<KeyRow> rows;
    const auto counter = [&](const bloomhold::IntPref& pref, std::string key) {
        rows.push_back(Entry(pref, std::move(key), Held::Int, "int", "0", [&pref] { pref.SetValue(3); }, "3"));
    };
    // Coin, diamond and star totals are kept as text, unlike the counters, so a change to an
    // integer entry would fail both the form and the stored text.
    const auto total = [&](const bloomhold::StringPref& pref, std::string key) {
        rows.push_back(Entry(pref, std::move(key), Held::Text, "text", "0", [&pref] { pref.SetValue("12000"); }, "12000"));
    };
    counter(q.TotalKillBossCount, "QuestDataTotalKillBossCount");
    counter(q.QuestKillBossCount, "QuestDataQuestKillBossCount");
    counter(q.TotalKillEnemyCount, "QuestDataTotalKillEnemyCount");
    counter(q.QuestKillEnemyCount, "QuestDataQuestKillEnemyCount");
    counter(q.QuestRebornCount, "QuestDataQuestRebornCount");
    total(q.TotalGetCoinCount, "QuestDataTotalGetCoinCount");
    total(q.QuestGetCoinCount, "QuestDataQuestGetCoinCount");
    total(q.TotalGetDiamondCount, "QuestDataTotalGetDiamondCount");
    total(q.QuestGetDiamondCount, "QuestDataQuestGetDiamondCount");
    total(q.TotalGetStarCount, "QuestDataTotalGetStarCount");
    counter(q.TodayKillMaxBossCount, day + "QuestDataTodayKillMaxBossCount");
    counter(q.TodayKillRandomEnemyIdCount, day + "QuestDataTodayKillRandomEnemyIdCount");
    counter(q.TodayOpenAdBoxCount, day + "QuestDataTodayOpenAdBoxCount");
    counter(q.TodayRotateWheelCount, day + "QuestDataTodayRotateWheelCount");
    rows.push_back(Entry(q.InitTodayDaily, day + "QuestDataInitTodayDaily", Held::Int, "bool", "False",
                         [&] { q.InitTodayDaily.SetValue(true); }, "1"));
    rows.push_back(Entry(q.TodayDailyIdStr, day + "QuestDataTodayDailyIdStr", Held::Text, "text", "",
                         [&] { q.TodayDailyIdStr.SetValue("3,9,"); }, "3,9,"));
    Check(rows);
}

// These values are reached through getter and setter pairs, so the rows give the form tag
// themselves and Typed is not involved. Method names do not spell the keys: SetQuestTodayCoinCount
// writes under QuestDataQuestTodayGetCoinCount, and the keys after the dated ones carry no day
// number.
TEST_F(StoredKeysTest, QuestStoreDatedAndPlainKeys) {
    QuestData& q = QuestData::Instance();
    const std::string day = std::to_string(kStartDay);
    const auto asInt = [](std::int32_t v) { return "int:" + std::to_string(v); };
    const auto asText = [](const std::string& v) { return "text:" + v; };
    Check({
        {day + "QuestDataQuestTodayRebornCount", Held::Int, "int", [&] { return asInt(q.GetQuestTodayRebornCount()); }, "0",
         [&] { q.SetQuestTodayRebornCount(2); }, "2"},
        {day + "QuestDataQuestTodayKillBossCount", Held::Int, "int", [&] { return asInt(q.GetQuestTodayKillBossCount()); },
         "0", [&] { q.SetQuestTodayKillBossCount(4); }, "4"},
        {day + "QuestDataQuestTodayKillEnemyCount", Held::Int, "int", [&] { return asInt(q.GetQuestTodayKillEnemyCount()); },
         "0", [&] { q.SetQuestTodayKillEnemyCount(40); }, "40"},
        {day + "QuestDataQuestTodayPetUpgradeCount", Held::Int, "int",
         [&] { return asInt(q.GetQuestTodayPetUpgradeCount()); }, "0", [&] { q.SetQuestTodayPetUpgradeCount(1); }, "1"},
        {day + "QuestDataQuestTodayGetCoinCount", Held::Text, "text", [&] { return asText(q.GetQuestTodayCoinCount()); }, "0",
         [&] { q.SetQuestTodayCoinCount("5000"); }, "5000"},
        {day + "QuestDataQuestTodayGetDiamondCount", Held::Text, "text",
         [&] { return asText(q.GetQuestTodayDiamondCount()); }, "0", [&] { q.SetQuestTodayDiamondCount("30"); }, "30"},
        {"QuestDataQuestMaxMissionCount", Held::Int, "int", [&] { return asInt(q.GetQuestMaxMission()); }, "0",
         [&] { q.SetQuestMaxMission(57); }, "57"},
        {"QuestDataQuestMaxPlayerLevelCount", Held::Int, "int", [&] { return asInt(q.GetQuestMaxPlayerLevel()); }, "0",
         [&] { q.SetQuestMaxPlayerLevel(12); }, "12"},
        {"MaxPetLevelCount", Held::Int, "int", [&] { return asInt(q.GetMaxPetLevelCount()); }, "0",
         [&] { q.SetMaxPetLevelCount(80); }, "80"},
        {"QuestPassGameInTime", Held::Float, "float", [&] { return "float:" + std::to_string(q.GetBestPassTime()); },
         std::to_string(0.0f), [&] { q.SetBestPassTime(95.5f); }, std::to_string(95.5f)},
    });
}

}  // namespace
}  // namespace store_test
