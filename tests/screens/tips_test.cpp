#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/QuestData.h"
#include "foundation/time/TimeController.h"
#include "screens/hooks/ScreenHooks.h"
#include "screens/main_screen_support.h"
#include "screens/tips/SlideToastWindow.h"
#include "screens/tips/UIQuestTips.h"
#include "screens/tips/UITipsManager.h"

namespace {

using bloomhold::WindowName;

// Quests of the shipped table: a star, a diamond and a pet reward.
constexpr std::int32_t kStarQuest = 1;
constexpr std::int32_t kDiamondQuest = 3;
constexpr std::int32_t kPetQuest = 805;

// The quest manager's side of the banner's claim: it logs the claim, stores it, then takes the
// banner down.
class QuestClaimsStandIn final : public engine::Component, public bloomhold::IQuestClaims {
public:
    // Only a pointer is kept, so the vector stays the test's own and must exist for as long as
    // claims can arrive.
    explicit QuestClaimsStandIn(std::vector<std::int32_t>& claims) : claims_(&claims) {}
    void ClaimFromTip(std::int32_t id) override {
        claims_->push_back(id);
        // Stored before the banner goes: CheckHide moves the queue on, and the queue drops quests
        // that are already claimed.
        bloomhold::QuestData::Instance().SetQuestClaimed(id);
        bloomhold::UITipsManager::Instance()->CheckHide(id);
    }

private:
    std::vector<std::int32_t>* claims_;
};

class TipsTest : public ::testing::Test, protected main_screen_test::MainScreenFixture {
protected:
    void StartWithQuests(bool questsUnlocked = true) {
        // Set before Start so the main screen opens with the quest tab in the wanted state.
        bloomhold::GuideProgress::Instance().UnlockQuest.SetValue(questsUnlocked);
        Start();
        bloomhold::QuestData::Instance().LoadQuests();
        auto& quests = Runner().scene().CreateObject("QuestClaims").AddComponent<QuestClaimsStandIn>(claims);
        bloomhold::ScreenHooks::Instance().questClaims.Install(quests);
    }
    static bloomhold::UITipsManager& Tips() { return *bloomhold::UITipsManager::Instance(); }
    static bloomhold::UIQuestTips& Banner() { return *Tips().Refs().questTips.Get(); }
    static bool BannerUp() { return Banner().gameObject().ActiveSelf(); }

    std::vector<std::int32_t> claims;
};

TEST_F(TipsTest, ThreeCompletedQuestsShowThreeBannersInOrderEachForFifteenSeconds) {
    StartWithQuests();
    for (std::int32_t id : {kStarQuest, kDiamondQuest, kPetQuest}) Tips().CompleteQuest(id);
    std::vector<std::int32_t> shown;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(BannerUp());
        shown.push_back(Banner().QuestId());
        // Each round lasts 14.5 + 0.6 = 15.1 seconds, so the checks drift 0.1 later per banner.
        // The third is looked at after 30.2 + 14.5 = 44.7 seconds, still before its end at about
        // 45, and 0.6 more takes it past.
        EXPECT_TRUE(Runner().RunForGameSeconds(14.5));
        EXPECT_EQ(Banner().QuestId(), shown.back());
        EXPECT_TRUE(Runner().RunForGameSeconds(0.6));
    }
    EXPECT_EQ(shown, (std::vector<std::int32_t>{kStarQuest, kDiamondQuest, kPetQuest}));
    EXPECT_FALSE(BannerUp());
}

TEST_F(TipsTest, TheBannerShowsItsRewardAndItsClaimGoesToTheQuestManager) {
    StartWithQuests();
    Tips().CompleteQuest(kPetQuest);
    const auto& refs = Banner().Refs();
    EXPECT_TRUE(refs.petGo->ActiveSelf());
    EXPECT_FALSE(refs.starGo->ActiveSelf());
    // The pet banner is still up, so this quest waits in the queue until the claim below.
    Tips().CompleteQuest(kStarQuest);
    TapObject(refs.btnClaim->gameObject());
    EXPECT_EQ(claims, std::vector<std::int32_t>{kPetQuest});
    // The next banner follows at once, with its amount.
    ASSERT_TRUE(BannerUp());
    EXPECT_EQ(Banner().QuestId(), kStarQuest);
    EXPECT_TRUE(refs.starGo->ActiveSelf());
    EXPECT_EQ(refs.starRewardTxt->GetText(), "15");
    EXPECT_FALSE(refs.petGo->ActiveSelf());
}

TEST_F(TipsTest, TheBannersWaitCountsGameTimeAndStopsWhileItIsPaused) {
    StartWithQuests();
    Tips().CompleteQuest(kStarQuest);
    bloomhold::TimeController::Instance()->Pause();
    // Longer than the banner's 15 seconds, so a wait on real time would have run out here.
    Runner().RunForRealSeconds(20.0);
    EXPECT_TRUE(BannerUp());
    bloomhold::TimeController::Instance()->Resume();
    EXPECT_TRUE(Runner().RunForGameSeconds(15.1));
    EXPECT_FALSE(BannerUp());
}

TEST_F(TipsTest, QuestsCompletedWhileTheQuestTabIsLockedNeverShow) {
    StartWithQuests(false);
    Tips().CompleteQuest(kStarQuest);
    EXPECT_FALSE(BannerUp());
    bloomhold::GuideProgress::Instance().UnlockQuest.SetValue(true);
    // Hide moves the queue on with the tab now unlocked; a quest that had been kept instead of
    // dropped would appear at this point.
    Tips().Hide();
    EXPECT_FALSE(BannerUp());
    EXPECT_EQ(Tips().PendingCount(), 0u);
}

TEST_F(TipsTest, AQueuedQuestClaimedBeforeItsTurnIsDroppedAndTheQueueWaits) {
    StartWithQuests();
    for (std::int32_t id : {kStarQuest, kDiamondQuest, kPetQuest}) Tips().CompleteQuest(id);
    bloomhold::QuestData::Instance().SetQuestClaimed(kDiamondQuest);  // claimed on the quest screen
    // The star banner goes and the diamond quest, next in line, is dropped as claimed. The queue
    // does not go on to the pet quest within the same call, which leaves that one pending.
    Tips().Hide();
    EXPECT_FALSE(BannerUp());
    EXPECT_EQ(Tips().PendingCount(), 1u);
    // Quest 2 joins behind the pet quest. The pet quest is shown and quest 2 stays, so the count
    // is 1 again.
    Tips().CompleteQuest(2);  // the next completion moves the queue on
    ASSERT_TRUE(BannerUp());
    EXPECT_EQ(Banner().QuestId(), kPetQuest);
    EXPECT_EQ(Tips().PendingCount(), 1u);
}

TEST_F(TipsTest, AToastShowsItsLineForOnePointTwoSecondsOfRealTime) {
    Start();
    bloomhold::SlideToastWindow::Toast("Need more stars.");
    auto* toast = Ui().GetWindow<bloomhold::SlideToastWindow>(WindowName::SlideToastWindow);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->DetailText()->GetText(), "Need more stars.");
    bloomhold::TimeController::Instance()->Pause();  // a popup holds game time
    Runner().RunForRealSeconds(0.5);
    ASSERT_TRUE(IsOpen(WindowName::SlideToastWindow));
    bloomhold::SlideToastWindow::Toast("Need more coins.");  // one is up: nothing changes
    EXPECT_EQ(toast->DetailText()->GetText(), "Need more stars.");
    // Together with the first half second this makes 2.0 seconds, past the toast's 1.2.
    Runner().RunForRealSeconds(1.5);
    EXPECT_FALSE(IsOpen(WindowName::SlideToastWindow));
}

TEST_F(TipsTest, AFloatingTipRemovesItselfAndTheAdTipShowsForItsClip) {
    Start();
    engine::GameObject& layer = Tips().gameObject();
    // The layer has children of its own, so the tip is measured against this count.
    const std::size_t before = layer.ChildCount();
    Tips().ShowTips();
    Runner().Step();
    EXPECT_EQ(layer.ChildCount(), before + 1);
    EXPECT_TRUE(Runner().RunForGameSeconds(2.0));
    EXPECT_EQ(layer.ChildCount(), before);

    // Unlike the floating tip, this one is a fixed object that is switched on and off, so its
    // active flag is checked and not the child count.
    Tips().ShowAdTips();
    EXPECT_TRUE(Tips().Refs().adTips->ActiveSelf());
    EXPECT_TRUE(Runner().RunForGameSeconds(2.0));
    EXPECT_FALSE(Tips().Refs().adTips->ActiveSelf());
}

}  // namespace
