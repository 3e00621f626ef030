// The player progress store: fresh-install defaults, the stored key names, currencies with
// their multipliers, events and quest reports, missions, rebirth and the dated daily keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/StoreHooks.h"
#include "foundation/tables/OrderedMap.h"
#include "store_test_support.h"

namespace {

using bloomhold::GameSession;
using bloomhold::PlayerProgress;
using store_test::At;

// Events and outside reports land in one list, calls, so a test can compare how the two kinds
// interleave as well as what was raised. Record is opt-in: a test that does not call it has
// nothing listening.
class PlayerProgressTest : public store_test::StoreTest {
protected:
    // Records every currency and mission event and every report to the quest manager and gun.
    void Record() {
        // Handlers attach to the instance that exists at this moment, so a test that restarts the
        // store must call Record again afterwards, as the currency test does in each round.
        PlayerProgress& p = PlayerProgress::Instance();
        // The label is captured by value because the string passed in is gone once note returns.
        // Only the fixture pointer is shared, so the handlers must not outlive the fixture.
        auto note = [this](std::string what) { return [this, what] { calls.push_back(what); }; };
        subs.emplace_back(p.OnCoinChanged.Subscribe(note("CoinChanged")));
        subs.emplace_back(p.OnMissionChanged.Subscribe(note("MissionChanged")));
        subs.emplace_back(p.OnDiamondChanged.Subscribe(note("DiamondChanged")));
        subs.emplace_back(p.OnStarChanged.Subscribe(note("StarChanged")));
        subs.emplace_back(p.OnCoinGained.Subscribe(note("CoinGained")));
        subs.emplace_back(p.OnDiamondGained.Subscribe(note("DiamondGained")));
        subs.emplace_back(p.OnStarGained.Subscribe(note("StarGained")));
        // The reports arrive as ready-made text such as "quest coin 150" and are appended between
        // the event names in the order they happen.
        seams.note = [this](const std::string& what) { calls.push_back(what); };
        seams.Install();
    }

    // Declared before subs and seams because members are destroyed in reverse order: the list that
    // the callbacks write to has to be the last of the three to go.
    std::vector<std::string> calls;
    std::vector<engine::ScopedSubscription> subs;
    store_test::StoreSeamsStandIn seams;  // the quest manager's and the gun's side
};

TEST_F(PlayerProgressTest, AFreshInstallReadsTheDefaultsAndGetsItsInstallVersion) {
    const PlayerProgress& p = PlayerProgress::Instance();
    // The fallback of -1 tells an absent key apart from a stored 1, so this proves that the
    // version was really written.
    EXPECT_EQ(store.GetInt("InstallVersion", -1), 1);
    EXPECT_EQ(p.CurMission.GetValue(), 1);
    EXPECT_EQ(p.CurLevel.GetValue(), 10);
    EXPECT_EQ(p.CurPlayerId.GetValue(), 1);
    EXPECT_EQ(p.PetOnSaleID.GetValue(), -1);
    EXPECT_EQ(p.CurCoin.GetValue(), "0");
    EXPECT_EQ(p.CurDiamond.GetValue(), "0");
    EXPECT_EQ(p.RebornCd.GetValue(), 14400);
    EXPECT_EQ(p.CanSpawnDiamondEnemyCount.GetValue(), 5);
    EXPECT_FLOAT_EQ(p.VibrationTime.GetValue(), 0.01f);
    EXPECT_FLOAT_EQ(p.VibrationInterval.GetValue(), 0.3f);
    EXPECT_EQ(p.EndlessLastEndTime.GetValue(), "0");
    EXPECT_EQ(p.LangugeCurrent.GetValue(), "en");
    EXPECT_EQ(p.RebornTime.GetValue(), engine::DateTime::MinValue());
    EXPECT_FALSE(p.IsRated.GetValue());
    // Creating the entries stored nothing but the install version.
    EXPECT_FALSE(store.HasKey("CurMission"));
    // The list tests use this name for a stored list, and there the first read of an absent list
    // writes its default. Its absence here shows that creating the entries did not trigger such a
    // read.
    EXPECT_FALSE(store.HasKey("RatedPos"));
}

TEST_F(PlayerProgressTest, AnInstallVersionAlreadyStoredIsKept) {
    // The value has to be stored before Instance() is called below, as the test is about what
    // start-up does with a version it finds.
    store.SetInt("InstallVersion", 7);
    (void)PlayerProgress::Instance();
    EXPECT_EQ(store.GetInt("InstallVersion"), 7);
}

TEST_F(PlayerProgressTest, EntriesUseTheStoredKeyNamesInOrder) {
    // Stored data of earlier runs uses these names, misspellings included.
    const std::vector<std::string> expected = {
        "RatedPos", "IsRated", "IsFollowedFB", "RebornCd", "InstallVersion", "VibrationTime", "VibrationInterval",
        "CurLevel", "CurPlayerId", "MaxUnlockPlayerId", "NewUnlockPlayerIds", "CurMission", "MustNonOrganic", "CurCoin",
        "CurDiamond", "CurStar", "GameStateValue", "OnlineTime", "ReloadMissionCount", "SpendSecond", "LoginDayCount",
        "RebornTime", "LastPauseTime", "OfflineSeconds", "LastClaimOfflineTime", "LastRebornMission", "LastFailMission",
        "CanSpawnDiamondEnemyCount", "SpawnHormoneEnemyMission", "LastWatchVideoAddCoinTime", "LastWatchVideoSpeedUpTime",
        "DailyCount", "EndlessLastEndTime", "HormoneMissionLastTime", "PetOnSaleID", "LastPetOnSaleTime",
        "SeeFirstKidnapEnemy", "UnlockEnemyIds", "NewUnlockEnemyIds", "UnlockStarPlayerIds", "UnlockStarEmemyIds",
        "LangugeCurrent"};
    // Comparing whole vectors checks names, order and number at once, so an entry that is added,
    // renamed or moved must be changed in the expected list too. Renaming a key would also cut
    // players off from the value stored under the old name.
    std::vector<std::string> keys;
    for (const bloomhold::PrefValue* v : PlayerProgress::Instance().AllValues()) keys.push_back(v->Key());
    EXPECT_EQ(keys, expected);
}

// Table test: each row stores a starting amount, sets one session bonus, performs one action, then
// compares the stored text and the exact sequence of events and reports.
TEST_F(PlayerProgressTest, CurrenciesApplyTheirMultipliersEventsAndQuestReports) {
    struct Case {
        const char* name;
        // Plain function pointers are enough because the lambdas in the table capture nothing; a
        // row that needed a capture would not compile.
        void (*setBonus)(GameSession&);
        const char* before;
        void (*act)(PlayerProgress&);
        const char* key;
        const char* after;
        std::vector<std::string> calls;
    };
    // Bonuses are added to 1 and cost reductions are taken from 1. Adding 100 coins at +0.5 gives
    // 100 x 1.5 = 150, so 1000 becomes 1150; a video rate of 1 doubles 100 to 200. Spending 100 at
    // -0.2 costs 80 and leaves 920. Five diamonds at +1 count as 10, so 3 becomes 13. Spending
    // more than is held stops at 0. Quest reports carry the multiplied amount, and spending sends
    // none. Stars ignore the coin bonus, and their gained event comes before the changed one,
    // unlike coins and diamonds.
    const Case cases[] = {
        {"add coin x1.5", [](GameSession& s) { s.coinRewardPlus = 0.5f; }, "1000",
         [](PlayerProgress& p) { p.AddCoin("100"); }, "CurCoin", "1150",
         {"CoinChanged", "CoinGained", "quest coin 150"}},
        {"video coin rate", [](GameSession& s) { s.videoCoinRate = 1.f; }, "0",
         [](PlayerProgress& p) { p.AddCoin("100"); }, "CurCoin", "200",
         {"CoinChanged", "CoinGained", "quest coin 200"}},
        {"spend coin x0.8", [](GameSession& s) { s.coinCostSubPlus = 0.2f; }, "1000",
         [](PlayerProgress& p) { p.SpendCoin("100"); }, "CurCoin", "920", {"CoinChanged"}},
        {"overspend coin", [](GameSession&) {}, "50", [](PlayerProgress& p) { p.SpendCoin("100"); }, "CurCoin", "0",
         {"CoinChanged"}},
        {"add diamond x2", [](GameSession& s) { s.diamondRewardPlus = 1.f; }, "3",
         [](PlayerProgress& p) { p.AddDiamond("5"); }, "CurDiamond", "13",
         {"DiamondChanged", "DiamondGained", "quest diamond 10"}},
        {"spend diamond takes no multiplier", [](GameSession& s) { s.coinCostSubPlus = 0.5f; }, "30",
         [](PlayerProgress& p) { p.SpendDiamond("12"); }, "CurDiamond", "18", {"DiamondChanged"}},
        {"add star gains before it changes", [](GameSession& s) { s.coinRewardPlus = 3.f; }, "1",
         [](PlayerProgress& p) { p.AddStar("7"); }, "CurStar", "8", {"StarGained", "StarChanged", "quest star 7"}},
        {"overspend star", [](GameSession&) {}, "7", [](PlayerProgress& p) { p.SpendStar("70"); }, "CurStar", "0",
         {"StarChanged"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bonuses must not leak from row to row: the video row expects exactly 200, which fails if
        // the 0.5 of the row before it is still in force. The starting amount and the bonus are
        // therefore set after the restart.
        Restart();
        store.SetString(c.key, c.before);
        c.setBonus(GameSession::Instance());
        calls.clear();
        // Drops the handlers of the previous row before Record adds new ones, so that an event is
        // noted once and not once per round.
        subs.clear();
        Record();
        c.act(PlayerProgress::Instance());
        // Reads the store and not the entry, which proves that the new amount was saved.
        EXPECT_EQ(store.GetString(c.key), c.after);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(PlayerProgressTest, AdvancingAMissionMarksTheSessionThenTellsTheScreens) {
    PlayerProgress& p = PlayerProgress::Instance();
    p.CurMission.SetValue(9);
    // Starts as false, so the final check fails both when the event comes too early and when it
    // never comes. Declared before the subscription, whose handler writes to it.
    bool sessionMarkedFirst = false;
    // The flag is sampled inside the handler because a check after AdvanceMission returns could
    // not tell which of the two steps came first.
    engine::ScopedSubscription sub =
        p.OnMissionChanged.Subscribe([&] { sessionMarkedFirst = GameSession::Instance().missionAdvanced; });
    p.AdvanceMission();
    EXPECT_EQ(p.CurMission.GetValue(), 10);
    EXPECT_TRUE(sessionMarkedFirst);
}

TEST_F(PlayerProgressTest, RebirthAtMissionFiftySevenResetsTheRunButKeepsGems) {
    PlayerProgress& p = PlayerProgress::Instance();
    p.CurMission.SetValue(57);
    p.CurCoin.SetValue("123456");
    p.CurDiamond.SetValue("42");
    p.CurStar.SetValue("9");
    p.CurLevel.SetValue(8);
    p.CurPlayerId.SetValue(2);
    // Recording starts after the values are set up, so the list holds only what the rebirth itself
    // causes.
    Record();
    p.ResetForRebirth();
    EXPECT_EQ(p.LastRebornMission.GetValue(), 57);
    EXPECT_EQ(p.CurMission.GetValue(), 1);
    EXPECT_EQ(p.CurCoin.GetValue(), "0");
    // Rebirth sets level 1, which is not the fresh-install default of 10; resetting the entry to
    // its default would be wrong here.
    EXPECT_EQ(p.CurLevel.GetValue(), 1);
    EXPECT_EQ(p.CurPlayerId.GetValue(), 1);
    EXPECT_EQ(p.CurDiamond.GetValue(), "42");
    EXPECT_EQ(p.CurStar.GetValue(), "9");
    // None of the handlers in Record uses this label, so it comes through the seams. Coins and
    // mission change silently during a rebirth, so a screen cannot rely on their events to
    // refresh.
    EXPECT_EQ(calls, std::vector<std::string>{"HeroFigure"});  // no currency or mission event
}

TEST_F(PlayerProgressTest, DatedKeysRollOverAtLocalMidnight) {
    // One minute before midnight, so that the two-minute step below crosses into the next day.
    clock.Set(At(2026, 2, 17, 23, 59, 0));
    const PlayerProgress& p = PlayerProgress::Instance();
    p.SetDailyClaimedToday(1);
    p.SetTodayRebornCount(3);
    p.SetRotatedWheelToday(1);
    // Keys written on the same day share one prefix, and the prefix is what makes a value belong
    // to that day.
    EXPECT_EQ(store.GetInt("20501ClaimedDaily"), 1);
    EXPECT_EQ(store.GetInt("20501TodayRebornCount"), 3);
    EXPECT_TRUE(p.IsDailyClaimedToday());
    EXPECT_TRUE(p.HasRotatedWheelToday());

    clock.AdvanceSeconds(2 * 60);  // 00:01 of the next day
    // Nothing is reset at midnight: the getters now build a key with a new prefix, find nothing
    // stored and answer false or 0.
    EXPECT_FALSE(p.IsDailyClaimedToday());
    EXPECT_EQ(p.GetTodayRebornCount(), 0);
    EXPECT_FALSE(p.HasRotatedWheelToday());
    EXPECT_EQ(store.GetInt("20501ClaimedDaily"), 1);  // old keys stay

    p.SetRotatedWheelToday(2);  // only the value 1 counts as "done"
    EXPECT_FALSE(p.HasRotatedWheelToday());
}

TEST_F(PlayerProgressTest, HeroAttackAndPriceComeFromTheCurrentLevelRow) {
    PlayerProgress& p = PlayerProgress::Instance();
    // No level is set first, so this relies on the fresh-install default of 10.
    EXPECT_EQ(p.GetCurrentAttack(), "10000");  // level 10 of the fixture: 10 x 10 x 100
    EXPECT_EQ(p.GetUpgradeCost(), "500");
    // The gain is the difference between two rows: level 11 gives 11 x 11 x 100 = 12100, less the
    // 10000 of level 10.
    EXPECT_EQ(p.GetNextAttackGain(), "2100");
    p.CurLevel.SetValue(12);  // the last row
    // The last level has no following row, and the lookup throws instead of returning a gain of 0,
    // so a caller has to rule out the last level before asking.
    EXPECT_THROW((void)p.GetNextAttackGain(), bloomhold::MissingKeyError);
}

// The static pair and the instance's entry work on the same stored key, so a value written through
// one is seen through the other at once. An absent key reads as 0.
TEST_F(PlayerProgressTest, TheFightStateLivesUnderGameStateValue) {
    EXPECT_EQ(PlayerProgress::GetGameStateValue(), 0);
    PlayerProgress::SetGameStateValue(3);
    EXPECT_EQ(store.GetInt("GameStateValue"), 3);
    EXPECT_EQ(PlayerProgress::Instance().GameStateValue.GetValue(), 3);
    EXPECT_EQ(PlayerProgress::GetGameStateValue(), 3);
}

}  // namespace
