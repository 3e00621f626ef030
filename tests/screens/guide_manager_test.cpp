// The tutorial manager on the small guide table of tests/fixtures/guides:
//   guide 11  "gameStart0", resumable, completion mark at step 3; step 2 waits 2 s and names
//             no valid panel; step 3 shows clickToSpawnBean; ends with releaseSkill
//   guide  7  "missionEnd3"; its step 2 waits for "rebornIng1"; ends with PlayRebornHideAni
//   guide  9  "missionEnd5" with rewardPet and UnlockPet, a part end, then "rebornEnd1";
//             resumable at any step; ends with plantDead
#include <gtest/gtest.h>

#include "battle/hooks/BattleHooks.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/session/GameSession.h"
#include "guide_test_support.h"
#include "platform/hooks/PlatformHooks.h"
#include "screens/guide/GuideSignals.h"

namespace {

using guide_test::GuideFixture;

struct EventCounts {
    explicit EventCounts(engine::Component& owner) {
        auto& s = bloomhold::GuideSignals::Instance();
        s.OnGuideBegin.Subscribe(owner, [this] { ++begins; });
        s.OnGuideStateChanged.Subscribe(owner, [this] { ++changes; });
        s.OnGuideEnded.Subscribe(owner, [this] { ++ends; });
    }
    int begins = 0, changes = 0, ends = 0;
};

TEST(GuideManagerTest, TriggerKeysStartOnlyPendingGuides) {
    GuideFixture f;
    EventCounts events(f.Guide());
    EXPECT_FALSE(f.Guide().CheckTrigger("missionEnd", 4));  // no guide uses "missionEnd4"
    EXPECT_FALSE(f.Guide().CheckTrigger("gameStart", 1));
    EXPECT_FALSE(f.Guide().IsGuiding());
    EXPECT_FALSE(f.MaskShown());

    // The controller's road: the battle hooks reach CheckTrigger.
    EXPECT_TRUE(bloomhold::BattleHooks::Instance().CheckGuideTrigger("gameStart", 0));
    EXPECT_TRUE(f.Guide().IsGuiding());
    EXPECT_TRUE(f.Guide().IsGuidingId(11));
    EXPECT_FALSE(f.Guide().IsGuidingId(7));
    EXPECT_TRUE(bloomhold::BattleHooks::Instance().IsGuiding());
    EXPECT_TRUE(bloomhold::PlatformHooks::Instance().IsGuiding());
    EXPECT_TRUE(bloomhold::GuideSignals::IsGuiding());
    EXPECT_TRUE(engine::SkeletonAnimation::GlobalPause());
    EXPECT_TRUE(f.MaskShown());
    EXPECT_TRUE(f.TalkShown());
    EXPECT_EQ(f.Talk(), f.Guide().Refs().talks[0].Get());  // posId 1: leftTalk
    EXPECT_EQ(f.Store().GetInt("CurGuideId", -1), 11);
    EXPECT_EQ(f.Store().GetInt("CurGuideStepId", -1), 1);
    EXPECT_EQ(f.EventCount("bloomhold_qv_guide_shop"), 1u);
    EXPECT_EQ(events.begins, 1);
    EXPECT_EQ(events.changes, 1);

    // A guide marked done never starts, even with its trigger still listed.
    f.Store().SetInt("Guided_7", 1);
    EXPECT_FALSE(f.Guide().CheckTrigger("missionEnd", 3));
    // Another pending guide starts over the running one.
    EXPECT_TRUE(f.Guide().CheckTrigger("missionEnd", 5));
    EXPECT_EQ(f.Store().GetInt("CurGuideId", -1), 9);
}

TEST(GuideManagerTest, AGuideRunsThroughUnlocksDelayOverlayAndEndOperation) {
    GuideFixture f;
    EventCounts events(f.Guide());
    int unlockChanges = 0;
    f.Progress().OnUnlockChanged.Subscribe(f.Guide(), [&] { ++unlockChanges; });
    ASSERT_TRUE(f.Guide().CheckTrigger("gameStart", 0));

    // Step 1: the unlocks are written when the text is whole, not before.
    EXPECT_FALSE(f.Store().HasKey("UnlockPlayer"));
    f.FinishTalk();
    EXPECT_EQ(f.Store().GetInt("UnlockPlayer", 0), 1);
    EXPECT_EQ(f.Store().GetInt("rebornEndAfter400", 0), 1);
    EXPECT_EQ(unlockChanges, 1);
    EXPECT_EQ(f.EventCount("bloomhold_qv_unlock_flowerLv"), 1u);
    EXPECT_FALSE(f.Store().HasKey("Guided_11"));
    f.PressTalk();

    // Step 2 names no valid panel: the last one is used again.
    EXPECT_EQ(f.Store().GetInt("CurGuideStepId", -1), 2);
    EXPECT_EQ(f.Talk(), f.Guide().Refs().talks[0].Get());
    f.AdvanceTalk();
    // Its delay leaves guide mode for 2 s of real time, even with game time stopped.
    EXPECT_FALSE(f.Guide().IsGuiding());
    EXPECT_FALSE(f.MaskShown());
    EXPECT_FALSE(f.TalkShown());
    EXPECT_FALSE(engine::SkeletonAnimation::GlobalPause());
    EXPECT_EQ(events.ends, 1);
    engine::Time::SetTimeScale(0.0f);
    f.runner.RunForRealSeconds(1.8);
    EXPECT_FALSE(f.Guide().IsGuiding());
    f.runner.RunForRealSeconds(0.3);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(f.Guide().IsGuiding());
    EXPECT_TRUE(f.MaskShown());
    EXPECT_EQ(events.begins, 1);  // coming back is no new begin
    EXPECT_EQ(f.Store().GetInt("CurGuideStepId", -1), 3);
    EXPECT_EQ(f.Talk(), f.Guide().Refs().talks[1].Get());

    // Step 3: the overlay, and the completion mark (stored step 3 >= canCompleteStepId 3).
    f.FinishTalk();
    bloomhold::GuideWindow& overlay = f.Overlay("clickToSpawnBean");
    EXPECT_EQ(f.Guide().CurrentGuideWindow(), &overlay);
    EXPECT_TRUE(overlay.gameObject().ActiveInHierarchy());
    EXPECT_TRUE(f.Store().HasKey("Guided_11"));
    EXPECT_EQ(f.Store().GetInt("CurGuideId", -1), 11);  // the guide still goes on to its end
    f.PressTalk();                                          // the overlay takes it: nothing happens
    f.driver.Tap({540.0f, 1800.0f});                        // outside the target
    EXPECT_EQ(f.Store().GetInt("CurGuideStepId", -1), 3);
    EXPECT_EQ(f.fieldProbe->downs, 0);
    f.TapOverlayTarget("clickToSpawnBean");
    EXPECT_EQ(f.fieldProbe->downs, 1);  // the field below got the press
    EXPECT_FALSE(overlay.gameObject().ActiveInHierarchy());
    EXPECT_EQ(f.Store().GetInt("CurGuideStepId", -1), 4);
    EXPECT_EQ(f.Talk(), f.Guide().Refs().talks[4].Get());

    // Step 4 ends the guide and releases the guide skill for 5 s of game time.
    f.AdvanceTalk();
    EXPECT_FALSE(f.Guide().IsGuiding());
    EXPECT_EQ(f.Store().GetInt("CurGuideId", -1), 0);
    EXPECT_EQ(f.EventCount("bloomhold_qv_guide_luckspin"), 1u);
    EXPECT_EQ(f.calls, (std::vector<std::string>{"apply Damage 20", "apply PetAttackSpeedPlus 4"}));
    engine::Time::SetTimeScale(0.0f);
    f.runner.RunForRealSeconds(6.0);
    EXPECT_EQ(f.calls.size(), 2u);  // game time stood still
    engine::Time::SetTimeScale(1.0f);
    f.runner.RunForGameSeconds(5.1);
    EXPECT_EQ(f.calls.back(), "remove PetAttackSpeedPlus 4");
    EXPECT_FALSE(f.Guide().CheckTrigger("gameStart", 0));  // done for good
}

TEST(GuideManagerTest, ASuccessorWithATriggerWaitsStillGuiding) {
    GuideFixture f;
    ASSERT_TRUE(f.Guide().CheckTrigger("missionEnd", 3));
    EXPECT_EQ(f.Talk(), f.Guide().Refs().talks[2].Get());  // posId 3: leftBottomTalk
    f.AdvanceTalk();
    EXPECT_TRUE(f.Guide().IsGuiding());  // waiting for "rebornIng1" with the mask down
    EXPECT_FALSE(f.MaskShown());
    EXPECT_FALSE(f.TalkShown());
    EXPECT_TRUE(engine::SkeletonAnimation::GlobalPause());
    EXPECT_EQ(f.Store().GetInt("CurGuideStepId", -1), 1);

    ASSERT_TRUE(f.Guide().CheckTrigger("rebornIng", 1));
    EXPECT_EQ(f.Store().GetInt("CurGuideStepId", -1), 2);
    f.AdvanceTalk();
    EXPECT_FALSE(f.Guide().IsGuiding());
    EXPECT_EQ(f.calls, (std::vector<std::string>{"PlayRebornHideAni"}));
    EXPECT_EQ(f.EventCount("bloomhold_qv_guide_timetravel"), 1u);  // guide 7 sends only its end
    EXPECT_TRUE(f.Store().HasKey("Guided_7"));
}

TEST(GuideManagerTest, RewardPetWaitsForTheClaimThenAPartEndsAndTheNextPartStarts) {
    GuideFixture f;
    ASSERT_TRUE(f.Guide().CheckTrigger("missionEnd", 5));
    f.FinishTalk();
    EXPECT_EQ(bloomhold::GameSession::Instance().pendingReward.rewardType, "pet");
    EXPECT_EQ(bloomhold::GameSession::Instance().pendingReward.rewardCount, "1");
    EXPECT_TRUE(bloomhold::UIManager::Instance()->IsShowWindow(bloomhold::WindowName::RewardWindow));
    EXPECT_TRUE(f.reward->HasClaim());
    EXPECT_EQ(f.EventCount("bloomhold_qv_unlock_petLv"), 1u);
    f.PressTalk();
    f.PressTalk();
    EXPECT_EQ(f.Store().GetInt("CurGuideStepId", -1), 1);  // panel presses do not advance

    f.reward->Claim();
    EXPECT_EQ(f.Store().GetInt("CurGuideStepId", -1), 2);
    f.AdvanceTalk();  // the part end leaves guide mode; the guide stays current
    EXPECT_FALSE(f.Guide().IsGuiding());
    EXPECT_EQ(f.Store().GetInt("CurGuideId", -1), 9);
    EXPECT_FALSE(f.Store().HasKey("Guided_9"));

    ASSERT_TRUE(f.Guide().CheckTrigger("rebornEnd", 1));
    EXPECT_EQ(f.Talk(), f.Guide().Refs().talks[5].Get());
    f.AdvanceTalk();
    EXPECT_EQ(f.calls, (std::vector<std::string>{"plantDead"}));
    EXPECT_EQ(f.Store().GetInt("CurGuideId", -1), 0);
}

TEST(GuideManagerTest, APopupWithOnlyAClaimButtonEndsRewardPetOnItsClick) {
    GuideFixture f(guide_test::RewardPopup::ClaimButton);
    ASSERT_TRUE(f.Guide().CheckTrigger("missionEnd", 5));
    f.FinishTalk();
    ASSERT_TRUE(bloomhold::UIManager::Instance()->IsShowWindow(bloomhold::WindowName::RewardWindow));
    f.runner.RunForRealSeconds(0.5);
    f.PressTalk();
    EXPECT_EQ(f.Store().GetInt("CurGuideStepId", -1), 1);
    f.driver.Click(f.claimButton->gameObject());  // the popup sits above the tutorial
    EXPECT_EQ(f.Store().GetInt("CurGuideStepId", -1), 2);
    EXPECT_FALSE(bloomhold::UIManager::Instance()->IsShowWindow(bloomhold::WindowName::RewardWindow));
}

TEST(GuideManagerTest, WithoutAClaimReportingRewardPopupThePanelAdvancesRewardPet) {
    GuideFixture f(guide_test::RewardPopup::None);
    engine::LogCapture log;
    ASSERT_TRUE(f.Guide().CheckTrigger("missionEnd", 5));
    f.FinishTalk();
    EXPECT_TRUE(log.Contains("rewardPet is skipped"));
    f.PressTalk();
    EXPECT_EQ(f.Store().GetInt("CurGuideStepId", -1), 2);
}

TEST(GuideManagerTest, AStepEndsOnceWhateverCallsItsCompletion) {
    GuideFixture f;
    ASSERT_TRUE(f.Guide().CheckTrigger("missionEnd", 5));
    f.FinishTalk();
    f.reward->SetClaimAction([] {});  // the popup kept an older action
    f.Guide().NextStep();
    f.Guide().NextStep();  // a second completion of step 1
    EXPECT_EQ(f.Store().GetInt("CurGuideStepId", -1), 2);
}

TEST(GuideManagerTest, ADelayedTriggerWaitsGameTimeAndADelayStepCancelsIt) {
    {
        GuideFixture f;
        f.Guide().DelayCheckTrigger(1.0f, "missionEnd", 3);
        engine::Time::SetTimeScale(0.0f);
        f.runner.RunForRealSeconds(2.0);
        engine::Time::SetTimeScale(1.0f);
        EXPECT_FALSE(f.Guide().IsGuiding());
        f.runner.RunForGameSeconds(1.1);
        EXPECT_TRUE(f.Guide().IsGuidingId(7));
    }
    GuideFixture g;
    ASSERT_TRUE(g.Guide().CheckTrigger("gameStart", 0));
    g.AdvanceTalk();
    g.Guide().DelayCheckTrigger(1.0f, "missionEnd", 5);
    g.AdvanceTalk();  // step 2's delay stops the manager's pending routines
    g.runner.RunForGameSeconds(3.0);
    EXPECT_EQ(g.Store().GetInt("CurGuideId", -1), 11);
    EXPECT_EQ(g.Store().GetInt("CurGuideStepId", -1), 3);
}

TEST(GuideManagerTest, ResumeFollowsTheFirstRowsRule) {
    const struct {
        const char* what;
        int guide, step;
        bool done;
        bool resumes;
    } cases[] = {
        {"canCompleteStepId 3, stored step 3", 11, 3, false, true},
        {"canCompleteStepId 3, stored step 4", 11, 4, false, false},
        {"canCompleteStepId 3, stored step 1", 11, 1, false, true},
        {"canCompleteStepId 0, any stored step", 9, 3, false, true},
        {"first row cannot resume", 7, 1, false, false},
        {"guide done", 9, 1, true, false},
        {"no current guide", 0, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GuideFixture f;
        EventCounts events(f.Guide());
        f.Store().SetInt("CurGuideId", c.guide);
        f.Store().SetInt("CurGuideStepId", c.step);
        if (c.done) f.Store().SetInt("Guided_" + std::to_string(c.guide), 1);
        bloomhold::BattleHooks::Instance().CheckGuideResume();
        EXPECT_EQ(f.Guide().IsGuiding(), c.resumes);
        EXPECT_EQ(events.begins, c.resumes ? 1 : 0);
        if (!c.resumes) continue;
        EXPECT_EQ(f.Guide().CurrentStep()->id, c.guide);
        EXPECT_EQ(f.Guide().CurrentStep()->stepId, c.step);
        EXPECT_TRUE(f.TalkShown());
        EXPECT_EQ(f.EventCount("bloomhold_qv_guide_shop") + f.EventCount("bloomhold_qv_guide_firstpet"), 0u);
    }
}

}  // namespace
