/*
 * Runs the reward popup through whole rewards: a test puts one into the session's pendingReward,
 * opens the window and reads the balances in PlayerProgress or the pets in PetCollection. The
 * reward has to be in place before the window opens, and the grant comes when the opening
 * animation ends, not with the claim. A claim then closes the popup or brings out the next entry
 * of the static RewardsData queue. The claim action is used up by the claim that runs it.
 */
#include <gtest/gtest.h>

#include <string>

#include "UIFrameWork/mask/UIMaskManager.h"
#include "engine/ui/Text.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "meta_test_support.h"

namespace {

using bloomhold::RewardInfo;
using bloomhold::RewardWindow;
using bloomhold::WindowName;

class RewardWindowTest : public ::testing::Test, public meta_test::MetaFixture {
protected:
    RewardWindow& Reward() { return Window<RewardWindow>(WindowName::RewardWindow); }
    const bloomhold::RewardWindowRefs& Refs() { return Reward().Refs(); }
    // Open plays the opening to its end, so a caller can read the granted amount straight away.
    // Tests that need the moment before the grant call ShowWindow themselves.
    void OpenWith(RewardInfo reward) {
        bloomhold::GameSession::Instance().pendingReward = std::move(reward);
        Open(WindowName::RewardWindow);
    }
    void Claim() { Click(Refs().btnClaim); }
    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
    static bool Active(const engine::Ref<engine::GameObject>& o) { return o->ActiveInHierarchy(); }
};

TEST_F(RewardWindowTest, ACurrencyShowsItsUnitAmountAndIsGrantedOnceWhenTheOpeningEnds) {
    bloomhold::GameSession::Instance().coinRewardPlus = 1.0f;  // coins gained count twice
    bloomhold::GameSession::Instance().pendingReward = {"coin", "1500"};
    Manager().ShowWindow(WindowName::RewardWindow);
    // The label gives the reward's own 1500; the bonus works on the amount granted, which it
    // doubles to 3000.
    EXPECT_EQ(Refs().normalRewardCountText->GetText(), "X1.50K");
    EXPECT_EQ(Progress().CurCoin.GetValue(), "0");  // not before the opening animation ends
    runner.RunForRealSeconds(1.0);
    EXPECT_EQ(Progress().CurCoin.GetValue(), "3000");
    EXPECT_TRUE(Active(Refs().singleNormalReward));
    EXPECT_FALSE(Active(Refs().singlePetReward));
    EXPECT_FALSE(Active(Refs().exchangeReward));
    runner.RunForRealSeconds(2.0);
    Claim();
    EXPECT_FALSE(IsOpen(WindowName::RewardWindow));
    EXPECT_EQ(Progress().CurCoin.GetValue(), "3000");
}

TEST_F(RewardWindowTest, APopupClosedBeforeItsOpeningEndsGrantsNothing) {
    bloomhold::GameSession::Instance().pendingReward = {"diamond", "40"};
    Manager().ShowWindow(WindowName::RewardWindow);
    // Hidden with no frame in between, so the opening never ends. The 1.5 seconds below exceed the
    // 1.0 after which the test above sees its grant.
    Manager().HideWindow(WindowName::RewardWindow);
    runner.RunForRealSeconds(1.5);
    EXPECT_EQ(Progress().CurDiamond.GetValue(), "0");
}

TEST_F(RewardWindowTest, APetOwnedForGoodTurnsIntoItsStarsWhileANewOrTrialPetIsGranted) {
    const auto& pets = bloomhold::ConfigTables::Get().petInfos;
    bloomhold::PetCollection& collection = bloomhold::PetCollection::Instance();
    ASSERT_TRUE(collection.IsPetOwned(6));
    const bloomhold::PetInfo& owned = pets.At(6);
    OpenWith({"pet", "6"});
    EXPECT_TRUE(Active(Refs().exchangeReward));
    EXPECT_FALSE(Active(Refs().singleReward));
    EXPECT_EQ(Refs().exchangeCountTxt->GetText(), "X" + std::string(owned.starCount));
    for (std::size_t i = 0; i < Refs().exchangePetStars.size(); ++i)
        EXPECT_EQ(Refs().exchangePetStars[i]->ActiveSelf(), static_cast<int>(i) < owned.star) << i;
    EXPECT_EQ(Reward().RewardType(), "star");
    EXPECT_EQ(Progress().CurStar.GetValue(), std::string(owned.starCount));
    Claim();

    // A trial pet sits in TempUnlockPets and does not count as owned, so it must be granted, not
    // exchanged; the star balance stays at what pet 6 brought.
    collection.UnlockTrialPet(1);
    OpenWith({"pet", "1"});
    EXPECT_TRUE(Active(Refs().singlePetReward));
    EXPECT_FALSE(Active(Refs().exchangeReward));
    EXPECT_FALSE(collection.TempUnlockPets.Contains(1));  // owned for good now
    EXPECT_EQ(Progress().CurStar.GetValue(), std::string(owned.starCount));
    Claim();

    ASSERT_FALSE(collection.IsPetOwned(2));
    OpenWith({"pet", "2"});
    EXPECT_TRUE(collection.IsPetOwned(2));
    EXPECT_EQ(Reward().RewardType(), "pet");
}

TEST_F(RewardWindowTest, QueuedRewardsComeOutNewestFirstOnePerClaimAndEachIsGranted) {
    OpenWith({"coin", "5"});
    // Pushed after the opening, so the coins are already on show. The queue is emptied from the
    // back: stars, then diamonds. A queued reward is paid when its turn comes, which is why
    // diamonds are still 0 after the first claim.
    RewardWindow::RewardsData.push_back({"diamond", "10"});
    RewardWindow::RewardsData.push_back({"star", "20"});
    Claim();
    EXPECT_TRUE(IsOpen(WindowName::RewardWindow));
    EXPECT_EQ(Reward().RewardType(), "star");
    EXPECT_EQ(Progress().CurStar.GetValue(), "20");
    EXPECT_EQ(Progress().CurDiamond.GetValue(), "0");
    Claim();
    EXPECT_EQ(Reward().RewardType(), "diamond");
    EXPECT_EQ(Progress().CurDiamond.GetValue(), "10");
    Claim();
    EXPECT_FALSE(IsOpen(WindowName::RewardWindow));
    EXPECT_EQ(bloomhold::UIMaskManager::Instance()->TouchMaskCount(), 0);  // the cut-short closings left no blocker
    EXPECT_EQ(Progress().CurCoin.GetValue(), "5");
    OpenWith({"coin", "1"});  // the window opens again after its queue
    EXPECT_EQ(Progress().CurCoin.GetValue(), "6");
}

TEST_F(RewardWindowTest, ARewardOfferedWhileThePopupIsOpenQueuesInsteadOfBeingLost) {
    RewardWindow::Offer({"star", "3"});
    runner.RunForRealSeconds(1.0);
    // The popup still shows the 3 stars, so this offer waits; two claims are needed, and 3 + 4 = 7
    // stars arrive.
    RewardWindow::Offer({"star", "4"});
    runner.RunForRealSeconds(1.0);
    Claim();
    Claim();
    EXPECT_EQ(Progress().CurStar.GetValue(), "7");
    EXPECT_FALSE(IsOpen(WindowName::RewardWindow));
}

TEST_F(RewardWindowTest, TheClaimActionRunsOnceAndTheBackKeyComesBack) {
    int runs = 0;
    RewardWindow::RegisterClaimAction([&runs] { ++runs; });
    Manager().SetEnableBackKey(false);
    OpenWith({"coin", "1"});
    Claim();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Manager().EnableBackKey());
    // Opened again without registering, so a kept action would raise runs to 2.
    OpenWith({"coin", "1"});
    Claim();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(RewardWindow::HasClaimAction());

    // The tutorial reaches the same action through the window manager.
    auto* claim = dynamic_cast<bloomhold::IRewardClaimAction*>(Manager().GetWindow(WindowName::RewardWindow));
    ASSERT_NE(claim, nullptr);
    claim->SetClaimAction([&runs] { ++runs; });
    OpenWith({"pet", "1"});
    Claim();
    EXPECT_EQ(runs, 2);
}

TEST_F(RewardWindowTest, AnUnknownTypeOrABadPetIdGrantsNothingNotEvenTheRewardBefore) {
    // Gives the window a valid reward to remember. A bad one that failed to clear it would pay the
    // 9 again, and the balance would read 18.
    OpenWith({"star", "9"});
    Claim();
    // The cases are an unknown type, an id that is not wholly a number and one that names no pet.
    // Reading "6a" up to the letter would give pet 6, which is owned, and pay its stars.
    for (const RewardInfo& bad : {RewardInfo{"gem", "9"}, RewardInfo{"pet", "6a"}, RewardInfo{"pet", "99999"}}) {
        SCOPED_TRACE(bad.rewardType + " " + bad.rewardCount);
        OpenWith(bad);
        EXPECT_EQ(Reward().RewardType(), "");
        Claim();
        EXPECT_EQ(Progress().CurStar.GetValue(), "9");
    }
}

TEST_F(RewardWindowTest, TheMoneyFlyFlagIsClearedWhenThePopupCloses) {
    bloomhold::GameSession::Instance().showMoneyFly = true;
    OpenWith({"pet", "2"});
    Claim();
    EXPECT_FALSE(bloomhold::GameSession::Instance().showMoneyFly);
}

}  // namespace
