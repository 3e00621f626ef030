// The hero screen's skill rows and the learn label: descriptions with the value in place, the
// maximum, the upgrade cost or the mission that unlocks it, and buying an upgrade.
#include "battle/skills/SkillItem.h"
#include "battle/ui/MainScreenParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/stores/SkillBook.h"
#include "skills_test_support.h"

namespace battle_test {
namespace {

using bloomhold::SkillBook;
using bloomhold::SkillItem;

// Fixture for the skill rows. Tests write slots and levels straight into the shared SkillBook
// instead of buying them, then read the texts and the button of the row that is built.
class SkillRowsTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        Guides().UnlockAllGuide.SetValue(true);
        BuildSkills();
        list_ = &Scene().CreateObject("SkillList");
        list_->AddRectTransform();
        Runner().Step();
    }

    static SkillBook& Book() { return SkillBook::Instance(); }

    // Skill `id` learned into slot `slot` at `level`, and a row showing it.
    SkillItem& Row(int slot, int id, int level) {
        // The book has to know the slot and the level before Init, because the row takes what it
        // shows from there.
        Book().SkillPos.Add(slot, id);
        Book().SkillLevel.Add(id, level);
        engine::GameObject& object = Scene().CreateObject("Row", list_);
        SkillItem& row = bloomhold::BuildSkillItem(object);
        row.Init(slot, id);
        Runner().Step();
        return row;
    }

    static std::string TextOf(const engine::Ref<engine::Text>& label) { return label->GetText(); }
    // Checks the label's own active flag; a hidden parent would not make this false.
    static bool Shown(const engine::Ref<engine::Text>& label) { return label->gameObject().ActiveSelf(); }

    engine::GameObject* list_ = nullptr;
};

// The value comes from the skill's base and level, and level 1 adds nothing: Damage at level 2 is
// 20 + 5 = 25. A share is shown as a whole percentage, so 0.3 reads 30 and 0.255, which is 25.5,
// reads 26.
TEST_F(SkillRowsTest, DescriptionsPutTheValueInPlace) {
    Book().SkillLevel.Add(1, 2);  // Damage: 20 + 5 a level
    Book().SkillLevel.Add(3, 1);  // CriticalChancePlus, "##%"
    Book().SkillLevel.Add(8, 1);  // RewardCoin
    Book().skillInfos.At(3).baseValue = 0.3f;
    EXPECT_EQ(SkillItem::Describe(Book().skillInfos.At(1)), "A flower hits the front zombie for 25 x your attack");
    EXPECT_EQ(SkillItem::Describe(Book().skillInfos.At(3)), "Red bean chance +30% for a while");
    Book().skillInfos.At(3).baseValue = 0.255f;
    EXPECT_EQ(SkillItem::Describe(Book().skillInfos.At(3)), "Red bean chance +26% for a while");

    // The coin text depends on progress: mission 37 uses the reward of row 30, and at level 1 the
    // skill gives half of it, 20000 of 40000.
    Progress().CurMission.SetValue(37);
    Tables().missionInfos.At(30).rewardCoin = "40000";
    EXPECT_EQ(SkillItem::Describe(Book().skillInfos.At(8)),
              "Drops " + bloomhold::BigNumberUtil::ToUnitString("20000") + " coins");
}

// Mission 30 is past the 22 this upgrade needs, so the cost shows in place of the mission. With 80
// coins the button is off, and with exactly 81 it is on after a refresh.
TEST_F(SkillRowsTest, ARowShowsTheLevelAndTheCostOnceItsMissionIsReached) {
    Progress().CurMission.SetValue(30);
    Progress().CurCoin.SetValue("80");
    SkillItem& row = Row(0, 6, 1);  // the first upgrade: 81 coins from mission 22
    EXPECT_TRUE(row.gameObject().ActiveSelf());
    EXPECT_EQ(TextOf(row.Refs().curLevelTxt), "Lv. 1");
    EXPECT_EQ(TextOf(row.Refs().noteTxt), "Coins +50% for a while");
    EXPECT_TRUE(Shown(row.Refs().costTxt));
    EXPECT_EQ(TextOf(row.Refs().costTxt), bloomhold::BigNumberUtil::ToUnitString("81"));
    EXPECT_FALSE(Shown(row.Refs().missionTxt));
    EXPECT_FALSE(row.Refs().btnUpgrade->Interactable());
    Progress().CurCoin.SetValue("81");
    row.RefreshDisplay();
    EXPECT_TRUE(row.Refs().btnUpgrade->Interactable());
}

// One mission short, with coins to spare, so the mission alone keeps the button off. The mission
// text then replaces the cost.
TEST_F(SkillRowsTest, ARowBeforeItsMissionNamesTheMission) {
    Progress().CurMission.SetValue(21);
    Progress().CurCoin.SetValue("100000");
    SkillItem& row = Row(0, 6, 1);
    EXPECT_FALSE(row.Refs().btnUpgrade->Interactable());
    EXPECT_TRUE(Shown(row.Refs().missionTxt));
    EXPECT_EQ(TextOf(row.Refs().missionTxt), "mission 22 to unlock");
    EXPECT_FALSE(Shown(row.Refs().costTxt));
}

// Mission and coins are set high, which leaves the maximum level as the only thing that can block
// the upgrade.
TEST_F(SkillRowsTest, ARowAtItsMaximumShowsMaxAndNoCost) {
    Progress().CurMission.SetValue(500);
    Progress().CurCoin.SetValue("100000");
    SkillItem& row = Row(0, 6, 10);
    EXPECT_EQ(TextOf(row.Refs().addLvlTxt), "MAX");
    EXPECT_FALSE(Shown(row.Refs().costTxt));
    EXPECT_FALSE(Shown(row.Refs().missionTxt));
    EXPECT_FALSE(row.Refs().btnUpgrade->Interactable());
    // Called directly, past the disabled button: the handler checks the maximum itself and leaves
    // the level at 10.
    row.OnUpgradeClick();
    EXPECT_EQ(Book().GetSkillLevel(6), 10);
}

TEST_F(SkillRowsTest, TheUpgradeButtonBuysOneLevel) {
    Progress().CurMission.SetValue(30);
    Progress().CurCoin.SetValue("100");
    SkillItem& row = Row(0, 6, 1);
    // Raised through the button, which also proves that the row has connected its handler. The
    // price is taken from the coins: 100 - 81 = 19.
    row.Refs().btnUpgrade->OnClick().Raise();
    EXPECT_EQ(Book().GetSkillLevel(6), 2);
    EXPECT_EQ(Progress().CurCoin.GetValue(), "19");
    // The next one (94 coins from mission 32) is out of reach: nothing happens.
    row.OnUpgradeClick();
    EXPECT_EQ(Book().GetSkillLevel(6), 2);
    EXPECT_EQ(Progress().CurCoin.GetValue(), "19");
    // A released row refreshes nothing.
    row.Release();
    Progress().CurMission.SetValue(40);
    row.RefreshDisplay();
    // The book is at level 2 by now, so "Lv. 1" shows that the refresh after Release did not
    // redraw the label.
    EXPECT_EQ(TextOf(row.Refs().curLevelTxt), "Lv. 1");
}

// Init moves its row to the end of the list. Calling it again on the first row puts that row
// behind the second, although its slot number is lower; callers therefore have to initialise rows
// in display order.
TEST_F(SkillRowsTest, RowsLineUpInTheOrderTheyAreShown) {
    Progress().CurMission.SetValue(30);
    SkillItem& first = Row(0, 6, 1);
    SkillItem& second = Row(1, 3, 1);
    first.Init(0, 6);
    EXPECT_EQ(first.gameObject().SiblingIndex(), 1u);
    EXPECT_EQ(second.gameObject().SiblingIndex(), 0u);
}

TEST_F(SkillRowsTest, TheLearnLabelShowsTheNextCost) {
    engine::GameObject& object = Scene().CreateObject("Learn");
    engine::Text& label = object.AddComponent<engine::Text>();
    object.AddComponent<bloomhold::SkillLearnButton>(engine::Ref<engine::Text>(&label));
    // The label is filled in on the component's first frame, not when it is added.
    Runner().Step();
    EXPECT_EQ(label.GetText(), "cost: " + bloomhold::BigNumberUtil::ToUnitString(Book().GetNextLearnCost()));

    // Once every skill is learned there is no next cost; the label is left alone.
    for (int slot = 0; slot < static_cast<int>(Book().skillCostInfos.Size()); ++slot) Book().SkillPos.Add(slot, slot + 1);
    // Every slot that has a cost row now holds a skill, slot n with skill n + 1, and each of those
    // skills has level 1.
    for (int slot = 0; slot < static_cast<int>(Book().skillCostInfos.Size()); ++slot) Book().SkillLevel.Add(slot + 1, 1);
    engine::GameObject& later = Scene().CreateObject("Learn2");
    engine::Text& laterLabel = later.AddComponent<engine::Text>();
    // Set before the button component is added, so that any write by the component would show.
    laterLabel.SetText("all learned");
    later.AddComponent<bloomhold::SkillLearnButton>(engine::Ref<engine::Text>(&laterLabel));
    Runner().Step();
    EXPECT_EQ(laterLabel.GetText(), "all learned");
}

}  // namespace
}  // namespace battle_test
