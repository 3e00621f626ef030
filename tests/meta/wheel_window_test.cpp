// The lucky wheel and the ad store below it, through presses and video completions: a new
// player's free first spin wins the first prize, the next spins wait five minutes and a video
// (granted once however often the video reports), the counts and countdowns read on screen;
// the weighted pick never leaves the unlocked prizes; three videos earn box 1, which then rests;
// the tutorial's free box.
#include <gtest/gtest.h>

#include <set>

#include "engine/random/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "foundation/stores/AdStoreData.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/QuestData.h"
#include "foundation/stores/ShopData.h"
#include "meta/adstore/AdStoreItem.h"
#include "meta/adstore/AdStoreUI.h"
#include "meta/wheel/WheelItem.h"
#include "meta/wheel/WheelPrizes.h"
#include "meta/wheel/WheelTemplates.h"
#include "meta/wheel/WheelWindow.h"
#include "platform/ads/AdService.h"
#include "quest_test_support.h"

namespace {

using bloomhold::WheelWindow;
using bloomhold::WindowName;

std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? std::string(text->GetText()) : "<none>"; }

// Each test gets its own fixture and with it a fresh stage holding the wheel window, whose object
// also contains the ad store. The helpers look the windows up again on each call, so no test keeps
// a window pointer across a close and reopen.
class WheelWindowTest : public ::testing::Test {
protected:
    WheelWindow& Window() { return *stage.Manager().GetWindow<WheelWindow>(WindowName::WheelWindow); }
    bloomhold::ShopData& Shop() { return bloomhold::ShopData::Instance(); }
    // The pair lets one EXPECT_EQ check type and count together. The reward window is dereferenced
    // without a null check, so the tests assert that it is open before they call this.
    std::pair<std::string, std::string> Offered() {
        auto* reward = stage.Manager().GetWindow<bloomhold::RewardWindow>(WindowName::RewardWindow);
        return {reward->RewardType(), reward->RewardCount()};
    }
    // The index counts from zero: Box(0) is the box the test names call box one. at() throws on an
    // index past the last item.
    bloomhold::AdStoreItem& Box(int index) {
        auto* store = Window().gameObject().Find("AdStore")->GetComponent<bloomhold::AdStoreUI>();
        return *store->Items().at(static_cast<std::size_t>(index));
    }
    // The limit, 60 * 20 = 1200, turns a wheel that never stops into a failure, not a hang. The
    // extra second lets the reward window come up. A failed ASSERT leaves only this helper, so the
    // callers assert the reward window themselves.
    void Spin() {
        ASSERT_TRUE(stage.runner->RunUntil([&] { return !Window().IsSpinning(); }, 60 * 20));
        stage.runner->RunForRealSeconds(1.0);
    }

    // The first callback builds the wheel under the stage's windows object; the second prepares
    // the stores the wheel reads.
    quest_test::QuestStage stage{[](engine::GameObject& windows) {
                                    bloomhold::BuildWheelWindow(windows.scene().CreateObject("wheel", &windows));
                                },
                                [] {
                                    bloomhold::GuideProgress& guides = bloomhold::GuideProgress::Instance();
                                    guides.UnlockWheel.SetValue(true);
                                    guides.UnlockAdStore.SetValue(true);
                                    // With a fixed seed the weighted draws repeat from run to run.
                                    engine::Random::Global().Seed(7);
                                }};
};

TEST_F(WheelWindowTest, ANewPlayersFreeFirstSpinWinsTheFirstPrizeThenTheWheelRestsFiveMinutes) {
    stage.Open(WindowName::WheelWindow);
    // This is a slot index, zero or more while the free first spin is still owed and negative once
    // it is used, as the next test shows. The ASSERT_GE must come before the cast, since a
    // negative value would become a huge size_t.
    const std::int32_t first = Window().FirstSpinIndex();
    ASSERT_GE(first, 0);
    EXPECT_EQ(Window().Items().at(static_cast<std::size_t>(first))->PrizeId(), bloomhold::kFirstPrizeId);
    EXPECT_EQ(TextOf(Window().Refs().leftCountTxt), "( 5 / 5 )");
    EXPECT_TRUE(Window().Refs().freeSign->ActiveSelf());
    EXPECT_EQ(TextOf(Window().Refs().cdTimeTxt), "SPIN");

    // The driver presses directly and the next line checks at once, so the wheel is caught while
    // it is still turning.
    engine::UiDriver(*stage.runner).Click(Window().Refs().btnRotate->gameObject());
    ASSERT_TRUE(Window().IsSpinning());
    stage.Click(Window().Refs().btnClose);  // no button takes a press while the wheel turns
    EXPECT_TRUE(stage.IsOpen(WindowName::WheelWindow));
    Spin();
    ASSERT_TRUE(stage.IsOpen(WindowName::RewardWindow));
    // The reward of the fixed first prize, so it does not depend on the seed.
    EXPECT_EQ(Offered(), (std::pair<std::string, std::string>{"pet", "19"}));
    EXPECT_EQ(TextOf(Window().Refs().leftCountTxt), "( 4 / 5 )");
    EXPECT_TRUE(Window().Refs().adSign->ActiveSelf());
    // One spin moves three counters: the spins left go from 5 to 4, while today's count and the
    // lifetime total each go from 0 to 1.
    EXPECT_EQ(bloomhold::QuestData::Instance().TodayRotateWheelCount.GetValue(), 1);
    EXPECT_EQ(Shop().totalRotateCount.GetValue(), 1);
    EXPECT_FALSE(Window().Refs().btnRotate->Interactable());
    // The countdown already runs while Spin() waits its extra second, so 300, 299 and 298 seconds
    // are all accepted.
    const std::string cooldown = TextOf(Window().Refs().cdTimeTxt);
    EXPECT_TRUE(cooldown == "0:05:00" || cooldown == "0:04:59" || cooldown == "0:04:58") << cooldown;
    // Checked after the spin, so winning a prize must leave the slots as they were: slot 0 holds
    // prize 1, slot 1 holds prize 2 and so on.
    for (std::size_t i = 0; i < Window().Items().size(); ++i)
        EXPECT_EQ(Window().Items()[i]->PrizeId(), static_cast<std::int32_t>(i) + 1);  // every slot its own prize
    stage.ClaimReward();

    // The whole five minutes pass here, on top of the second already spent, so the countdown must
    // have ended and the button must be back.
    stage.runner->RunForRealSeconds(300.0);
    EXPECT_EQ(TextOf(Window().Refs().cdTimeTxt), "SPIN");
    EXPECT_TRUE(Window().Refs().btnRotate->Interactable());
}

TEST_F(WheelWindowTest, TheSecondSpinOfTheDayAsksForAVideoAndACompletionSpinsOnce) {
    // These three writes describe a player who has used the free spin: the flag is set, one spin
    // was made today and 4 of 5 are left. They come before Open so that the window shows this
    // state from the start.
    bloomhold::GuideProgress::Instance().firstRotateWheel.SetValue(true);
    bloomhold::PlayerProgress::Instance().SetRotatedWheelToday(1);
    Shop().SetLeftRotateCount(4);
    stage.Open(WindowName::WheelWindow);
    EXPECT_LT(Window().FirstSpinIndex(), 0);
    stage.Click(Window().Refs().btnRotate);
    EXPECT_FALSE(Window().IsSpinning());  // waits for the whole video
    EXPECT_TRUE(bloomhold::AdService::HasPendingVideoAction());
    // The completion runs the waiting action directly: the wheel is already turning on the next
    // line, with no frame run in between.
    bloomhold::AdService::OnRewardedVideoComplete();
    EXPECT_TRUE(Window().IsSpinning());
    bloomhold::AdService::OnRewardedVideoComplete();  // a repeated report
    Spin();
    ASSERT_TRUE(stage.IsOpen(WindowName::RewardWindow));
    const auto [type, count] = Offered();
    // This prize comes from the weighted draw, so only its kind is checked.
    EXPECT_TRUE(type == "star" || type == "pet");
    // A second grant from the repeated report would show here as 2 spins left, or below as a total
    // of 2 or a reward still queued.
    EXPECT_EQ(Shop().GetLeftRotateCount(), 3);
    EXPECT_EQ(Shop().totalRotateCount.GetValue(), 1);
    EXPECT_TRUE(bloomhold::RewardWindow::RewardsData.empty());  // one prize
}

TEST_F(WheelWindowTest, NoSpinLeftKeepsTheButtonOffAndAClockSetBackNeverLengthensTheWait) {
    // The last spin now lies two hours ahead. Adding five minutes to it and subtracting the
    // present time would give a wait of 2:05:00; the window must cap that at 0:05:00.
    Shop().lastRotateDate.SetValue(stage.clock.NowLocal().AddHours(2));  // the clock went back
    stage.Open(WindowName::WheelWindow);
    const std::string wait = TextOf(Window().Refs().cdTimeTxt);  // a second of it has run
    EXPECT_TRUE(wait == "0:05:00" || wait == "0:04:59") << wait;
    // The count is changed while the window is hidden, so the reopened window has to read it
    // again.
    stage.Manager().HideWindow(WindowName::WheelWindow);
    stage.runner->RunForRealSeconds(1.0);

    Shop().SetLeftRotateCount(0);
    stage.Open(WindowName::WheelWindow);
    EXPECT_EQ(TextOf(Window().Refs().leftCountTxt), "( 0 / 5 )");
    EXPECT_FALSE(Window().Refs().btnRotate->Interactable());
}

// Four rows cover the rules: prize 1 is pickable from the start, prize 2 has no weight, prize 3
// unlocks at 4 spins, and prize 9 must never come up despite its weight of 100.
TEST(WheelPrizesTest, ThePickNeverLeavesTheUnlockedPrizesAndAnEmptyPickIsNamed) {
    bloomhold::OrderedMap<std::int32_t, bloomhold::WheelRewardInfo> prizes;
    auto add = [&prizes](std::int32_t id, int weight, int unlock) {
        bloomhold::WheelRewardInfo row;
        row.id = id;
        row.weight = weight;
        row.unlockRotateCount = unlock;
        prizes.Add(id, row);
    };
    add(1, 3, 0);
    add(2, 0, 0);
    add(3, 5, 4);
    add(9, 100, 0);
    engine::Random random(11);
    std::set<std::int32_t> seen;
    // The result is an optional; dereferencing it is valid because prize 1 can be picked at 0
    // spins. Prize 3 needs 4 spins, so the set stays {1}.
    for (int i = 0; i < 200; ++i) seen.insert(*bloomhold::PickWheelPrize(prizes, 0, random));
    EXPECT_EQ(seen, (std::set<std::int32_t>{1}));
    // The same set goes on collecting. At 4 spins prize 3 is unlocked, the limit itself included,
    // and joins prize 1.
    for (int i = 0; i < 400; ++i) seen.insert(*bloomhold::PickWheelPrize(prizes, 4, random));
    EXPECT_EQ(seen, (std::set<std::int32_t>{1, 3}));
    // The check returns a text describing what is wrong, empty when it has nothing to report. A
    // single row with weight 0 is accepted as long as another can be picked.
    EXPECT_TRUE(bloomhold::CheckWheelPrizes(prizes).empty());

    // Prize 3 keeps its weight of 5 but is still locked at 0 spins, so the pick has no candidate
    // and returns nullopt.
    prizes.At(1).weight = 0;  // nothing pickable at 0 spins
    EXPECT_EQ(bloomhold::PickWheelPrize(prizes, 0, random), std::nullopt);
    EXPECT_NE(bloomhold::CheckWheelPrizes(prizes).find("weight 0"), std::string::npos);
}

TEST_F(WheelWindowTest, ThreeVideosEarnBoxOneWithItsStarsThenItRests) {
    engine::Prefs::Current().SetInt("GuidedAdStore", 1);  // the tutorial's free box is behind
    stage.Open(WindowName::WheelWindow);
    bloomhold::AdStoreItem& box = Box(0);
    EXPECT_EQ(TextOf(box.Refs().progressTxts.at(0)), "0 / 3");
    EXPECT_EQ(TextOf(box.Refs().watchCountTxt), "Watch AD 3 times to get");
    // Each round presses, reports twice and checks that progress moved by one. The third round
    // skips the waiting, because the box is then earned and the reward window follows.
    for (int video = 1; video <= 3; ++video) {
        SCOPED_TRACE(video);
        ASSERT_TRUE(box.Refs().btnWatch->Interactable());
        stage.Click(box.Refs().btnWatch);
        bloomhold::AdService::OnRewardedVideoComplete();
        bloomhold::AdService::OnRewardedVideoComplete();  // a repeated report counts nothing
        if (video < 3) {
            EXPECT_EQ(TextOf(box.Refs().progressTxts.at(0)), std::to_string(video) + " / 3");
            EXPECT_FALSE(box.Refs().btnWatch->Interactable());  // the minute between videos
            // The fake wall clock and the runner's time are both moved on, and the runner gets one
            // second more than the minute so that the button is enabled again before the next
            // round asserts it.
            stage.clock.AdvanceSeconds(60);
            stage.runner->RunForRealSeconds(61.0);
        }
    }
    stage.runner->RunForRealSeconds(1.0);
    ASSERT_TRUE(stage.IsOpen(WindowName::RewardWindow));
    EXPECT_EQ(Offered(), (std::pair<std::string, std::string>{"pet", "10"}));  // the fixed first reward
    EXPECT_EQ(bloomhold::QuestData::Instance().TodayOpenAdBoxCount.GetValue(), 1);
    stage.ClaimReward();
    ASSERT_TRUE(stage.IsOpen(WindowName::RewardWindow));  // then the queued stars
    EXPECT_EQ(Offered(), (std::pair<std::string, std::string>{"star", "50"}));
    stage.ClaimReward();
    // Earning the box puts the progress back to 0 and starts the long rest. A countdown beginning
    // with "0:59" means an hour with less than a minute of it gone.
    EXPECT_EQ(TextOf(box.Refs().progressTxts.at(0)), "0 / 3");
    EXPECT_FALSE(box.Refs().btnWatch->Interactable());
    EXPECT_EQ(TextOf(box.Refs().cdTxt).substr(0, 4), "0:59");

    // Reopened half an hour later the rest is recomputed from the stored time.
    stage.Click(Window().Refs().btnClose);
    stage.clock.AdvanceSeconds(1800);
    stage.Open(WindowName::WheelWindow);
    // Half an hour off the hour leaves a little under 30 minutes, such as 0:29:50, so the prefix
    // "0:2" is enough. The box reference taken before the close is still used, so reopening must
    // keep the same items.
    EXPECT_EQ(TextOf(box.Refs().cdTxt).substr(0, 3), "0:2");
}

// Unlike the test above, this one leaves "GuidedAdStore" unset, which is what makes box one offer
// its claim button with no video watched.
TEST_F(WheelWindowTest, TheTutorialsFreeBoxGivesBoxOnesFirstPetOnce) {
    stage.Open(WindowName::WheelWindow);
    bloomhold::AdStoreItem& box = Box(0);
    ASSERT_TRUE(box.Refs().btnClaim->gameObject().ActiveInHierarchy());
    // Pins the object's name, so renaming it where the button is set up fails here.
    EXPECT_EQ(box.Refs().btnClaim->gameObject().Name(), "BtnBox0");
    stage.Click(box.Refs().btnClaim);
    ASSERT_TRUE(stage.IsOpen(WindowName::RewardWindow));
    EXPECT_EQ(Offered(), (std::pair<std::string, std::string>{"pet", "10"}));
    // The stored key and the hidden button together make the gift a single one: the key outlasts
    // the window, the button goes at once.
    EXPECT_TRUE(engine::Prefs::Current().HasKey("GuidedAdStore"));
    EXPECT_FALSE(box.Refs().btnClaim->gameObject().ActiveSelf());
}

}  // namespace
