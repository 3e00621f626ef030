// The skill book, the tutorial's guide store and the ad store's boxes.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "foundation/stores/AdStoreData.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/SkillBook.h"
#include "store_test_support.h"

namespace {

using namespace bloomhold;
using IntVec = std::vector<std::int32_t>;
using store_test::At;

// Fixture for the skill book over the stores test tables. Its helper writes saved state directly,
// so a test can start from a mix of slots, skills and levels without going through costs or
// missions.
class SkillsTest : public store_test::StoreTest {
protected:
    SkillBook& book() { return SkillBook::Instance(); }
    // Keeps the two dictionaries in step: SkillPos maps a slot to a skill, SkillLevel maps that
    // skill to its level. The slot's level is therefore found in two hops, and writing one without
    // the other would leave half a record.
    void Learn(std::int32_t slot, std::int32_t skill, std::int32_t level) {
        book().SkillPos.SetAt(slot, skill);
        book().SkillLevel.SetAt(skill, level);
    }
};

TEST_F(SkillsTest, LearningWalksTheCostRowsInOrder) {
    EXPECT_FALSE(book().AreAllSkillsLearned());
    EXPECT_EQ(book().GetUnlearnedSkills(), (IntVec{101, 102, 103, 104}));
    EXPECT_EQ(book().GetNextLearnCost(), "100");
    EXPECT_EQ(book().GetNextLearnMission(), 1);

    // Skill 103 goes first although it is third in the table. The unlearned list keeps table order
    // around the gap, while the next price depends on how many slots are filled, here one, so row
    // 1 applies.
    Learn(0, 103, 1);
    EXPECT_EQ(book().GetUnlearnedSkills(), (IntVec{101, 102, 104}));
    EXPECT_EQ(book().GetNextLearnCost(), "200");  // the second row, whatever its id
    EXPECT_EQ(book().GetNextLearnMission(), 5);

    Learn(1, 101, 1);
    Learn(2, 102, 1);
    // Skill 104 is still unlearned here. The book counts as complete because the cost rows have
    // run out, so asking for a fourth price finds no row and throws.
    EXPECT_TRUE(book().AreAllSkillsLearned());  // three cost rows
    EXPECT_THROW((void)book().GetNextLearnCost(), MissingKeyError);

    // A reset leaves both dictionaries stored as empty key and value lists.
    book().ResetSkills();
    EXPECT_EQ(store.GetString("SkillPos"), R"({"keys":[],"values":[]})");
    EXPECT_EQ(store.GetString("SkillLevel"), R"({"keys":[],"values":[]})");
}

TEST_F(SkillsTest, AnUnlearnedSkillHasNoLevel) {
    // The capture has to exist before the failing lookup, or the logged skill id would be missed.
    engine::LogCapture log;
    EXPECT_THROW((void)book().GetSkillLevel(55), MissingKeyError);
    EXPECT_TRUE(log.Contains("skillId is 55"));
}

TEST_F(SkillsTest, ASlotIsAtMaxAtTheEndOfItsPricesOrItsSkillsMaximum) {
    // Two limits apply and the lower one wins: the slot's price list and the skill's own maximum.
    // The second row hits the first limit, the fourth row hits the other.
    const struct {
        std::int32_t slot, skill, level;
        bool atMax;
    } cases[] = {
        {1, 101, 1, false},
        {1, 101, 2, true},   // slot 1 has two upgrade prices; skill 101 could reach 5
        {0, 102, 2, false},
        {0, 102, 3, true},   // skill 102 stops at 3; slot 0 has four prices
        {2, 104, 4, true},
    };
    for (const auto& c : cases) {
        // Cases share slots and skills, so what an earlier row stored is cleared before the next
        // one is set up.
        book().ResetSkills();
        Learn(c.slot, c.skill, c.level);
        EXPECT_EQ(book().IsSlotAtMax(c.slot), c.atMax) << "slot " << c.slot << " level " << c.level;
    }
}

TEST_F(SkillsTest, SlotUpgradesReadTheEntryBeforeTheLevel) {
    // Levels count from 1 and prices from index 0, so level 2 reads index 1, which gives "20" and
    // mission 2.
    Learn(0, 101, 2);
    EXPECT_EQ(book().GetSlotUpgradeCost(0), "20");
    EXPECT_EQ(book().GetSlotUpgradeMission(0), 2);
    // Level 3 reads index 2, one past slot 1's two prices. That is a range error on the list, not
    // a missing table key.
    Learn(1, 102, 3);
    EXPECT_THROW((void)book().GetSlotUpgradeCost(1), std::out_of_range);  // beyond the slot's prices
}

TEST_F(SkillsTest, OnlyGrowingSkillsGainValueWithLevel) {
    Learn(0, 101, 3);
    Learn(1, 102, 3);
    // The growth counts levels above the first: at level 3 that is 0.1 + 0.05 * 2 = 0.2. Skill 102
    // does not grow and stays at 0.5.
    EXPECT_FLOAT_EQ(book().GetSkillValue(101), 0.1f + 0.05f * 2);
    EXPECT_FLOAT_EQ(book().GetSkillValue(102), 0.5f);
}

using GuidesTest = store_test::StoreTest;

TEST_F(GuidesTest, TheGuideTablesHoldTheGuidesNotDoneInStepOrder) {
    const GuideProgress& g = GuideProgress::Instance();
    EXPECT_EQ(g.guideSteps.Keys(), (IntVec{1, 5, 7}));
    EXPECT_EQ(g.guideSteps.At(5).Keys(), (IntVec{1, 2, 3}));
    // A trigger key is the trigger type with its value appended, so "clickPet" with 0 becomes
    // "clickPet0" and a negative value keeps its sign. The entry found there names the guide and
    // the step to start.
    EXPECT_EQ(g.guideTriggers.Keys(), (std::vector<std::string>{"missionBegin1", "missionBegin3", "clickPet0", "missionBegin-3"}));
    EXPECT_EQ(g.guideTriggers.At("clickPet0"), (GuideTriggerKey{5, 2}));
    EXPECT_EQ(g.resumableGuides.Keys(), IntVec{5});
    EXPECT_EQ(g.resumableGuides.At(5), 2);
    EXPECT_EQ(g.guideCompleteSteps.At(1), 2);
    EXPECT_EQ(g.guideCompleteSteps.At(7), 0);
}

TEST_F(GuidesTest, AGuideDoneInAnEarlierRunIsLeftOut) {
    // The flag must be stored before the first Instance() call, because the tables are built then
    // and leave out guides already marked.
    store.SetInt("Guided_5", 1);
    const GuideProgress& g = GuideProgress::Instance();
    EXPECT_TRUE(g.IsGuideDone(5));
    EXPECT_FALSE(g.guideSteps.Contains(5));
    EXPECT_FALSE(g.guideTriggers.Contains("missionBegin3"));
    EXPECT_FALSE(g.resumableGuides.Contains(5));
}

TEST_F(GuidesTest, MarkingAGuideDoneDropsItsTriggersAtOnce) {
    GuideProgress& g = GuideProgress::Instance();
    EXPECT_FALSE(g.IsGuideDone(5));
    // Saves the flag and removes guide 5's two triggers, so they cannot start it again in this
    // run.
    g.MarkGuideDone(5);
    EXPECT_TRUE(g.IsGuideDone(5));
    EXPECT_EQ(store.GetInt("Guided_5"), 1);
    EXPECT_EQ(g.guideTriggers.Keys(), (std::vector<std::string>{"missionBegin1", "missionBegin-3"}));
    EXPECT_TRUE(g.guideSteps.Contains(5));  // until the next start

    // The tables are built afresh from the saved flag, so the instance is fetched again.
    Restart();
    GuideProgress& next = GuideProgress::Instance();
    EXPECT_NO_THROW(next.MarkGuideDone(5));  // done before this run: nothing left to drop
    EXPECT_FALSE(next.guideSteps.Contains(5));
}

TEST_F(GuidesTest, ATriggerGivenTwiceStopsTheBuild) {
    // The table set is switched first, since the build happens inside Instance() and that is where
    // the duplicate key surfaces.
    UseTables("stores_guides_duplicate");
    EXPECT_THROW((void)GuideProgress::Instance(), DuplicateKeyError);
}

TEST_F(GuidesTest, UnlockAllGuideUnlocksEveryFunction) {
    GuideProgress& g = GuideProgress::Instance();
    // Member pointers let the same ten checks run with everything locked and again after the
    // override.
    const std::vector<bool (GuideProgress::*)() const> tests = {
        &GuideProgress::IsPlayerUnlocked, &GuideProgress::IsPlayerUpgradeUnlocked, &GuideProgress::IsSkillUnlocked,
        &GuideProgress::IsRebornUnlocked, &GuideProgress::IsPetUnlocked,           &GuideProgress::IsShopUnlocked,
        &GuideProgress::IsWheelUnlocked,  &GuideProgress::IsQuestUnlocked,         &GuideProgress::IsRedBeanUnlocked,
        &GuideProgress::IsAdStoreUnlocked};
    for (auto test : tests) EXPECT_FALSE((g.*test)());

    // A stored unlock flag opens its own function and leaves the others locked.
    store.SetInt("UnlockReborn", 1);
    EXPECT_TRUE(g.IsRebornUnlocked());
    EXPECT_FALSE(g.IsPetUnlocked());

    g.UnlockAllGuide.SetValue(true);
    for (auto test : tests) EXPECT_TRUE((g.*test)());
}

using AdStoreTest = store_test::StoreTest;

TEST_F(AdStoreTest, BoxesCountVideosAndRememberTheirTimes) {
    const AdStoreData& ads = AdStoreData::Instance();
    EXPECT_EQ(ads.adStoreInfos.Keys(), (IntVec{1, 2, 3}));
    EXPECT_EQ(ads.GetAdStoreWatchCount(2), 0);
    EXPECT_EQ(ads.GetLastAdStoreWatchTime(2), engine::DateTime::MinValue());
    EXPECT_EQ(ads.GetLastAdStoreRewardTime(2), engine::DateTime::MinValue());

    // The box id is appended to the stored key names, so box 2 has its own count and times. The
    // second watch overwrites the time of the first.
    ads.AddAdStoreWatch(2);
    clock.AdvanceSeconds(90);
    ads.AddAdStoreWatch(2);
    EXPECT_EQ(ads.GetAdStoreWatchCount(2), 2);
    EXPECT_EQ(store.GetString("LastStoreWatchTime2"), "2026-02-17 10:01:30");
    EXPECT_EQ(ads.GetLastAdStoreWatchTime(2), At(2026, 2, 17, 10, 1, 30));

    clock.AdvanceSeconds(30);
    ads.ResetAdStoreBox(2);
    // The default of -1 tells a stored zero from a missing key.
    EXPECT_EQ(store.GetInt("adStoreWatchCount2", -1), 0);
    // The reset stamps the reward time from the clock: 90 + 30 seconds after 10:00:00 is 10:02:00.
    EXPECT_EQ(ads.GetLastAdStoreRewardTime(2), At(2026, 2, 17, 10, 2, 0));
    EXPECT_EQ(ads.GetAdStoreWatchCount(1), 0);
}

}  // namespace
