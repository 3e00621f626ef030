// The quest window through presses: a completed row's claim opens the reward popup and the
// row then shows the chain's next quest; the daily tab's rows go as their chains end, and
// once the last is gone the tab counts down to midnight, also after a restart the same day.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/QuestData.h"
#include "meta/quest/QuestDisplay.h"
#include "meta/quest/QuestManager.h"
#include "meta/quest/QuestTemplates.h"
#include "meta/quest/QuestWindow.h"
#include "quest_test_support.h"

namespace {

using bloomhold::QuestDisplay;
using bloomhold::QuestManager;
using bloomhold::QuestWindow;
using bloomhold::WindowName;

std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? std::string(text->GetText()) : "<none>"; }

class QuestWindowTest : public ::testing::Test {
protected:
    QuestWindow& Window() { return *stage.Manager().GetWindow<QuestWindow>(WindowName::QuestWindow); }
    QuestManager& Quests() { return *QuestManager::Instance(); }
    QuestDisplay* RowOf(std::int32_t questId) {
        for (const auto& list : {Window().NormalDisplays(), Window().DailyDisplays()})
            for (const auto& row : list)
                if (row && row->BoundQuest() && row->BoundQuest()->Id() == questId) return row.Get();
        return nullptr;
    }

    quest_test::QuestStage stage{[](engine::GameObject& windows) {
                                    engine::GameObject& root = windows.scene().CreateObject("quest", &windows);
                                    bloomhold::BuildQuestWindow(root);
                                },
                                [] {
                                    bloomhold::GuideProgress::Instance().UnlockQuest.SetValue(true);
                                    bloomhold::PetCollection::Instance().UnlockPets.SetValue({6});
                                }};
};

TEST_F(QuestWindowTest, ACompletedRowsClaimOpensTheRewardAndTheRowShowsTheNextQuest) {
    for (int i = 0; i < 100; ++i) Quests().KillEnemy(1);
    stage.Open(WindowName::QuestWindow);
    EXPECT_EQ(Window().CurrentTab(), bloomhold::QuestTab::Normal);
    QuestDisplay* row = RowOf(101);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(row->Refs().stateTxt), "Claim");
    EXPECT_EQ(TextOf(row->Refs().normalRewardCount), "10");

    stage.Click(row->Refs().btnClaim);
    EXPECT_TRUE(stage.IsOpen(WindowName::RewardWindow));
    stage.ClaimReward();
    EXPECT_EQ(row->BoundQuest()->Id(), 102);
    EXPECT_EQ(TextOf(row->Refs().stateTxt), "100 / 500");
    EXPECT_FALSE(row->Refs().btnClaim->Interactable());
    EXPECT_EQ(Window().CurrentTab(), bloomhold::QuestTab::Normal);  // a claim never changes the tab

    stage.Click(row->Refs().btnClaim);  // not completed: nothing
    EXPECT_FALSE(stage.IsOpen(WindowName::RewardWindow));
    stage.Click(Window().Refs().btnClose);
    EXPECT_FALSE(stage.IsOpen(WindowName::QuestWindow));
}

TEST_F(QuestWindowTest, WhenTheLastDailyRowIsGoneTheDailyTabCountsDownToMidnight) {
    stage.clock.Set(*engine::DateTime::FromParts(2026, 3, 2, 18, 52, 51));
    // Every daily chain is one quest long; complete them all.
    for (const auto& [name, quest] : Quests().DailyQuests()) quest->SetState(bloomhold::QuestState::Completed);
    stage.Open(WindowName::QuestWindow);
    stage.Click(Window().Refs().btnDaily);
    EXPECT_EQ(Window().CurrentTab(), bloomhold::QuestTab::Daily);
    ASSERT_EQ(Window().DailyDisplays().size(), 5u);
    while (!Window().DailyDisplays().empty()) {
        QuestDisplay* row = Window().DailyDisplays().front().Get();
        row->RefreshDisplay();
        stage.Click(row->Refs().btnClaim);
        EXPECT_FALSE(row->gameObject().ActiveSelf());
        stage.ClaimReward();
    }
    EXPECT_TRUE(Window().Refs().dailyCompleteRemind->ActiveSelf());
    EXPECT_EQ(TextOf(Window().Refs().dailyRemindTxt).substr(0, 4), "5:07");

    stage.Restart();  // the same day: no daily rows, the countdown from the stored time
    stage.clock.Set(*engine::DateTime::FromParts(2026, 3, 2, 23, 0, 0));
    stage.Open(WindowName::QuestWindow);
    stage.Click(Window().Refs().btnDaily);
    EXPECT_TRUE(Window().DailyDisplays().empty());
    EXPECT_EQ(TextOf(Window().Refs().dailyRemindTxt).substr(0, 4), "0:59");
}

}  // namespace
