// Skill buttons: the duration and cooldown cycle and its clocks, the effect removed once, the
// tutorial's value, release and the screen going away, the multipliers, and the sounds.
#include "battle/skills/DamageSkill.h"
#include "battle/skills/SkillButton.h"
#include "battle/ui/MainScreenParts.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/sound/SoundController.h"
#include "foundation/stores/SkillBook.h"
#include "skills_test_support.h"

namespace battle_test {
namespace {

using bloomhold::SkillButton;
using bloomhold::SkillButtonState;

// Skill ids of the shipped SkillInfo table.
constexpr int kDamage = 1;          // instant, cooldown 30
constexpr int kCriticalChance = 3;  // 15 s, cooldown 60
constexpr int kCoinReward = 6;      // 20 s, cooldown 90, value 0.5 (+0.1 a level)
constexpr int kFillInterval = 10;   // 20 s, its sound loops
constexpr int kSpeedUp = 12;        // 10 s on real time, value 1

// Builds the skills and the main screen's battle parts, then drives the first skill button through
// its states: Active, then Duration while the effect runs, then InActive for the cooldown, then
// Active again. Effects are read where they land, in the session's bonuses or the time scale.
class SkillButtonTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        // With the first rebirth done, the tutorial's fixed value stays out of the way and skills
        // fire with the value from their table. The test of that fixed value turns this off again.
        Guides().GuidedReborn.SetValue(true);
        BuildSkills();
        engine::GameObject& screen = Scene().CreateObject("MainScreen");
        screen.AddRectTransform();
        parts_ = bloomhold::BuildMainScreenBattleParts(screen);
        Runner().Step();
    }

    // The first button, given a learned skill, with its click wired.
    SkillButton& Button(int skillId, int level = 1) {
        // The level is stored before Init. Tests that set the button up a second time call Init
        // directly instead of coming back here.
        bloomhold::SkillBook::Instance().SkillLevel.Add(skillId, level);
        SkillButton& button = *parts_.skillButtons.front();
        button.Init(skillId);
        // Init is followed by one frame before the button is used; later calls of Init in the
        // tests do the same.
        Runner().Step();
        return button;
    }

    bloomhold::MainScreenBattleRefs parts_;
};

TEST_F(SkillButtonTest, ADurationSkillRunsItsDurationRemovesItsEffectAndCoolsDown) {
    SkillButton& button = Button(kCoinReward);
    EXPECT_TRUE(button.gameObject().ActiveSelf());
    // Raises the click itself, to prove that it is wired; the later presses call Press directly.
    button.Refs().btn->OnClick().Raise();
    EXPECT_EQ(button.State(), SkillButtonState::Duration);
    EXPECT_FLOAT_EQ(Session().coinRewardPlus, 0.5f);
    EXPECT_TRUE(button.Refs().durationImg->gameObject().ActiveSelf());
    EXPECT_TRUE(button.Refs().durationEffect->ActiveSelf());
    EXPECT_FALSE(button.Refs().cdImage->gameObject().ActiveSelf());
    button.Press();  // ignored while the effect runs
    // A second press that got through would have made the bonus 1.0.
    EXPECT_FLOAT_EQ(Session().coinRewardPlus, 0.5f);

    Runner().RunForGameSeconds(10.0);
    EXPECT_EQ(button.Refs().cooldownTime->GetText(), "00:09");
    // 10 of 20 seconds are left, so the fill is a half. The tolerance of 0.01 allows for 0.2
    // seconds of frame steps.
    EXPECT_NEAR(button.Refs().durationImg->FillAmount(), 0.5f, 0.01f);
    Runner().RunForGameSeconds(9.9);
    // 19.9 seconds in, the effect still runs; the next 0.2 take it past 20.
    EXPECT_EQ(button.State(), SkillButtonState::Duration);
    Runner().RunForGameSeconds(0.2);
    EXPECT_EQ(button.State(), SkillButtonState::InActive);
    EXPECT_FLOAT_EQ(Session().coinRewardPlus, 0.0f);
    EXPECT_FALSE(button.Refs().durationImg->gameObject().ActiveSelf());
    EXPECT_TRUE(button.Refs().cdImage->gameObject().ActiveSelf());
    EXPECT_FALSE(button.Refs().btn->Interactable());

    Runner().RunForGameSeconds(45.0);
    EXPECT_NEAR(button.Refs().cdImage->FillAmount(), 0.5f, 0.01f);
    // The cooldown began about 0.1 second before the 45 were run, so some 44.9 of 90 seconds are
    // left. The text drops the fraction and the fill is close to a half.
    EXPECT_EQ(button.Refs().cooldownTime->GetText(), "00:44");
    Runner().RunForGameSeconds(44.8);
    // About 89.9 of the 90 seconds have passed; the 0.4 that follow cross the end.
    EXPECT_EQ(button.State(), SkillButtonState::InActive);
    Runner().RunForGameSeconds(0.4);
    EXPECT_EQ(button.State(), SkillButtonState::Active);
    EXPECT_TRUE(button.Refs().btn->Interactable());
    EXPECT_TRUE(button.Refs().readyEffect->ActiveSelf());
    EXPECT_FALSE(button.Refs().cooldownTime->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(button.Refs().cdImage->FillAmount(), 1.0f);
    // Still zero after the whole cycle: a second removal would have left -0.5.
    EXPECT_FLOAT_EQ(Session().coinRewardPlus, 0.0f);
}

TEST_F(SkillButtonTest, AnInstantSkillSkipsTheDurationAndKeepsItsEffect) {
    SkillButton& button = Button(kDamage);
    button.Press();
    // No Duration state in between: the press leads straight to the cooldown, and 30.5 seconds
    // later its 30 are over.
    EXPECT_EQ(button.State(), SkillButtonState::InActive);
    EXPECT_TRUE(Skills().flower->Refs().skeleton->gameObject().ActiveSelf());
    Runner().RunForGameSeconds(30.5);
    EXPECT_EQ(button.State(), SkillButtonState::Active);
}

// The value 1 is added to the normal speed, giving a time scale of 2. Counted in game time the 10
// seconds would be gone after 5 real ones, so still being in Duration at 9.9 shows that real time
// is used.
TEST_F(SkillButtonTest, TheSpeedUpSkillCountsRealSeconds) {
    SkillButton& button = Button(kSpeedUp);
    button.Press();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
    Runner().RunForRealSeconds(9.9);
    EXPECT_EQ(button.State(), SkillButtonState::Duration);
    Runner().RunForRealSeconds(0.2);
    EXPECT_EQ(button.State(), SkillButtonState::InActive);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Manager().Refs().speedupEffect->ActiveSelf());
}

TEST_F(SkillButtonTest, ASpeedUpEndingBehindAPopupLeavesTheNormalSpeedWhenItCloses) {
    SkillButton& button = Button(kSpeedUp);
    button.Press();
    Time().Pause();
    Runner().RunForRealSeconds(10.5);  // its real seconds run out behind the popup
    EXPECT_EQ(button.State(), SkillButtonState::InActive);
    // The end of the skill must not restart a paused game, so the scale stays 0 until Resume,
    // which then gives 1 and not the skill's 2.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    Time().Resume();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(SkillButtonTest, OtherSkillsStandStillWhileGameTimeIsPaused) {
    SkillButton& button = Button(kCriticalChance);
    button.Press();
    Time().Pause();
    // Twice the skill's 15 seconds in real time, none of it in game time. The full duration is
    // still to come after Resume.
    Runner().RunForRealSeconds(30.0);
    EXPECT_EQ(button.State(), SkillButtonState::Duration);
    Time().Resume();
    Runner().RunForGameSeconds(15.1);
    EXPECT_EQ(button.State(), SkillButtonState::InActive);
}

TEST_F(SkillButtonTest, BeforeTheFirstRebirthMissionsFifteenToSeventeenFireWithValueOne) {
    Guides().GuidedReborn.SetValue(false);
    SkillButton& button = Button(kCoinReward, 3);
    // At level 3 the table gives 0.5 + 2 x 0.1 = 0.7. Missions 15 and 17 are the edges of the
    // range that fires with 1 instead; 14 and 18 lie just outside it.
    for (const auto& [mission, value] : std::vector<std::pair<int, float>>{{14, 0.7f}, {15, 1.0f}, {17, 1.0f}, {18, 0.7f}}) {
        SCOPED_TRACE(mission);
        Progress().CurMission.SetValue(mission);
        // Release hides the button at the end of each round, and a hidden button does not fire, so
        // it is set up again for the next mission.
        button.Init(kCoinReward);
        Runner().Step();
        button.Press();
        EXPECT_FLOAT_EQ(button.AppliedValue(), value);
        EXPECT_FLOAT_EQ(Session().coinRewardPlus, value);
        button.Release();
        // Adding and taking off a float can leave a tiny remainder, hence the tolerance.
        EXPECT_NEAR(Session().coinRewardPlus, 0.0f, 1e-6f);
    }
}

TEST_F(SkillButtonTest, ReleaseRemovesARunningEffectOnceAndOnlyResetsACooldown) {
    SkillButton& button = Button(kCoinReward);
    button.Press();
    button.Release();
    EXPECT_FALSE(button.gameObject().ActiveSelf());
    EXPECT_EQ(button.State(), SkillButtonState::Active);
    EXPECT_FLOAT_EQ(Session().coinRewardPlus, 0.0f);
    // A second release finds no running effect and must not take the bonus off again.
    button.Release();
    button.Press();  // hidden: nothing fires
    EXPECT_FLOAT_EQ(Session().coinRewardPlus, 0.0f);

    button.Init(kCoinReward);
    Runner().Step();
    button.Press();
    // One second past the duration: the effect has removed itself and the cooldown is running.
    Runner().RunForGameSeconds(21.0);
    ASSERT_EQ(button.State(), SkillButtonState::InActive);
    Session().coinRewardPlus = 0.25f;  // another source's bonus
    button.Release();
    EXPECT_EQ(button.State(), SkillButtonState::Active);
    // Release during a cooldown resets the button without touching the bonus; taking the 0.5 off
    // once more would leave -0.25.
    EXPECT_FLOAT_EQ(Session().coinRewardPlus, 0.25f);
    EXPECT_TRUE(button.Refs().btn->Interactable());
    EXPECT_FLOAT_EQ(button.Refs().cdImage->FillAmount(), 1.0f);
}

TEST_F(SkillButtonTest, TheScreenGoingAwayMidSkillRemovesTheEffectAndFreesTheButton) {
    SkillButton& button = Button(kCoinReward);
    button.Press();
    // The parent is switched off, not the button, as when the whole screen goes away. The effect
    // ends at once and no cooldown follows.
    button.gameObject().Parent()->SetActive(false);
    EXPECT_FLOAT_EQ(Session().coinRewardPlus, 0.0f);
    EXPECT_EQ(button.State(), SkillButtonState::Active);
    button.gameObject().Parent()->SetActive(true);
    Runner().Step();
    button.Press();
    // Exactly one effect is applied: a leftover from the first press would make this 1.0.
    EXPECT_FLOAT_EQ(Session().coinRewardPlus, 0.5f);
}

TEST_F(SkillButtonTest, DurationAndCooldownFollowTheSessionMultipliers) {
    // Set before the button's Init. The duration becomes 15 x (1 + 0.5) = 22.5 and the cooldown 60
    // x (1 - 0.2) = 48.
    Session().skillCdSubPlus = 0.2f;
    Session().skillDurationPlus = 0.5f;
    SkillButton& button = Button(kCriticalChance);
    EXPECT_FLOAT_EQ(button.Duration(), 22.5f);
    EXPECT_FLOAT_EQ(button.Cooldown(), 48.0f);
    button.Press();
    Runner().RunForGameSeconds(22.6);
    EXPECT_EQ(button.State(), SkillButtonState::InActive);
    Runner().RunForGameSeconds(47.8);
    EXPECT_EQ(button.State(), SkillButtonState::InActive);
    Runner().RunForGameSeconds(0.4);
    EXPECT_EQ(button.State(), SkillButtonState::Active);
}

TEST_F(SkillButtonTest, TheSpeedUpDurationGrowsWithTheLevel) {
    SkillButton& button = Button(kSpeedUp, 3);
    const float growth = bloomhold::SkillBook::Instance().skillInfos.At(kSpeedUp).growthValue;
    // Level 1 gives the base of 10 seconds, so level 3 adds two steps of growth. The step is read
    // from the table, so the test follows changes to it.
    EXPECT_FLOAT_EQ(button.Duration(), 10.0f + 2.0f * growth);
    EXPECT_EQ(button.SkillLevel(), 3);
}

TEST_F(SkillButtonTest, ASkillWithoutASoundIsLoggedAndStillFires) {
    bloomhold::SkillInfo& row = bloomhold::SkillBook::Instance().skillInfos.At(kCoinReward);
    // The type picks both the effect and the sound, whose name is the type followed by "Sound".
    // The row keeps its value 0.5, which now lands in subBlood.
    row.type = "SubBlood";
    SkillButton& button = Button(kCoinReward);
    // Capture starts before the press, so that the line logged by it is caught.
    engine::LogCapture log;
    button.Press();
    EXPECT_TRUE(log.Contains("Sound not found:SubBloodSound"));
    EXPECT_FLOAT_EQ(Session().subBlood, 0.5f);
    EXPECT_EQ(button.State(), SkillButtonState::Duration);
}

TEST_F(SkillButtonTest, TheBeanRefillSoundLoopsUntilTheEffectEnds) {
    bloomhold::SoundController& sounds = *bloomhold::SoundController::Instance();
    SkillButton& button = Button(kFillInterval);
    // Counted after the button is set up, so the difference below comes from the press alone.
    const std::size_t before = sounds.SourcesInUse();
    button.Press();
    Runner().RunForRealSeconds(5.0);
    // Five seconds in, the sound still holds its source. It is given back when the effect ends
    // after 20 seconds.
    EXPECT_EQ(sounds.SourcesInUse(), before + 1);
    Runner().RunForGameSeconds(20.1);
    EXPECT_EQ(button.State(), SkillButtonState::InActive);
    EXPECT_EQ(sounds.SourcesInUse(), before);
    EXPECT_FALSE(Manager().Refs().fillIntervalEffect->ActiveSelf());
}

}  // namespace
}  // namespace battle_test
