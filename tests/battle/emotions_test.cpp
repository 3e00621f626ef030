// Emotion bubbles (the queue of four, one at a time for the clip's length, the happy count that
// skips boss clears, the anchor at the hero's mouth) and the attribution switches.
#include "battle/drops/DropableManager.h"
#include "battle/emotions/EmotionManager.h"
#include "battle/emotions/OrganicSwitch.h"
#include "battle/hero/Gun.h"
#include "engine/core/Scene.h"
#include "platform/analytics/Analytics.h"
#include "skills_test_support.h"

namespace battle_test {
namespace {

using bloomhold::EmotionManager;
using bloomhold::EmotionType;

// Each test starts from a fully built skills scene that has already run one frame, so a bubble
// asked for in a test body is not the first thing the scene does.
class EmotionsTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        BuildSkills();
        Runner().Step();
    }

    EmotionManager& Emotions() { return *Skills().emotions; }

    // The bubble showing now, by name, or "" when none.
    std::string Showing() {
        // The result is used without a null check, so the emotion manager's object must have a
        // child named "Emotion" before this is called.
        engine::GameObject* anchor = Emotions().gameObject().FindChild("Emotion");
        std::string shown;
        // Active names are joined without a separator, so two bubbles showing together would read
        // "HappyLike" and fail any comparison with a single name. That is how the tests check that
        // one shows at a time.
        for (engine::GameObject* bubble : anchor->Children())
            if (bubble->ActiveSelf()) shown += bubble->Name();
        return shown;
    }

    // Clears `missions` one after another; the bubbles asked for on the way.
    std::vector<int> HappyAt(const std::vector<int>& missions) {
        std::vector<int> at;
        for (int mission : missions) {
            Progress().CurMission.SetValue(mission);
            // A bubble asked for while none plays starts at once and never shows in the queue, so
            // the one playing is added in. The first happy bubble takes this sum from 0 to 1 with
            // the queue still empty.
            const std::size_t before = Emotions().Queue().size() + (Emotions().IsPlaying() ? 1 : 0);
            Emotions().PassMission();
            // No frame runs between the two counts, so a playing bubble cannot end in the middle
            // and hide a new one.
            if (Emotions().Queue().size() + (Emotions().IsPlaying() ? 1 : 0) > before) at.push_back(mission);
        }
        return at;
    }
};

TEST_F(EmotionsTest, FourWaitAFifthIsDroppedAndEachShowsForTheClip) {
    Emotions().ShowStrive();  // plays at once
    Emotions().ShowHappy();
    Emotions().ShowStrong();
    Emotions().ShowLike();
    Emotions().ShowHappy();
    Emotions().ShowStrong();  // the fifth waiting one
    // Six asks are one playing and four waiting; the sixth finds the queue full and is lost
    // without replacing an earlier one.
    EXPECT_EQ(Emotions().Queue().size(), 4u);
    // The first sample is taken before time moves and six follow, so the list has seven entries:
    // five bubbles, then two blanks showing that the dropped Strong never turns up.
    std::vector<std::string> shown{Showing()};
    for (int i = 0; i < 6; ++i) {
        Runner().RunForGameSeconds(1.5);
        shown.push_back(Showing());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Strive", "Happy", "Strong", "Like", "Happy", "", ""}));
    EXPECT_FALSE(Emotions().IsPlaying());
}

TEST_F(EmotionsTest, ABubbleWaitsGameTime) {
    Emotions().ShowLike();
    Time().Pause();
    // Five real seconds are far longer than a bubble lasts, so only a timer on game time can leave
    // it standing here.
    Runner().RunForRealSeconds(5.0);
    EXPECT_EQ(Showing(), "Like");
    Time().Resume();
    Runner().RunForGameSeconds(1.6);
    EXPECT_EQ(Showing(), "");
}

TEST_F(EmotionsTest, TheHappyBubbleComesAfterItsCountOfNonBossClears) {
    Emotions().SetHappyThreshold(4);
    // None of 36 to 39 is a boss mission, so they count 1, 2, 3, 4 and the bubble comes at the
    // fourth. The count then returns to 0 and a new threshold is drawn.
    EXPECT_EQ(HappyAt({36, 37, 38, 39}), (std::vector<int>{39}));
    EXPECT_EQ(Emotions().PassCount(), 0);
    EXPECT_GE(Emotions().HappyThreshold(), 4);
    EXPECT_LE(Emotions().HappyThreshold(), 6);

    // The threshold just drawn may be 5 or 6, so it is fixed at 4 again to make the next run
    // predictable.
    Emotions().SetHappyThreshold(4);
    // 40 is a boss clear and adds nothing: 38, 39, 41 and 42 make the four. The bubble from the
    // first run is still playing, so this one is seen through the queue's growth.
    EXPECT_EQ(HappyAt({38, 39, 40, 41, 42}), (std::vector<int>{42}));
}

TEST_F(EmotionsTest, TheFirstClearDrawsAThresholdOfFourToSix) {
    // Zero means that no threshold has been drawn yet; the first clear draws one and is itself
    // counted, which is why PassCount ends at 1.
    EXPECT_EQ(Emotions().HappyThreshold(), 0);
    Controller().Refs().emotions->PassMission();  // every clear
    EXPECT_GE(Emotions().HappyThreshold(), 4);
    EXPECT_LE(Emotions().HappyThreshold(), 6);
    EXPECT_EQ(Emotions().PassCount(), 1);
}

TEST_F(EmotionsTest, TheBattleAsksForBubblesThroughItsSeams) {
    // The controller, the gun and the dropable manager each hold their own seam. One shared queue
    // behind them shows as the first ask playing and the other two waiting in the order they were
    // made.
    Controller().Refs().emotions->ShowStrive();
    Battle().hero.gun->Refs().emotions->ShowStrong();
    Battle().hero.dropableManager->Refs().emotions->ShowLike();
    EXPECT_EQ(Showing(), "Strive");
    EXPECT_EQ(Emotions().Queue(), (std::deque<EmotionType>{EmotionType::Strong, EmotionType::Like}));
}

TEST_F(EmotionsTest, TheBubbleFollowsTheHerosMouth) {
    Runner().Step();
    const bloomhold::Seam<bloomhold::IHeroMouth>& mouth = Emotions().Refs().heroMouth;
    ASSERT_TRUE(mouth);
    // The positions are compared without a tolerance, so the anchor has to sit on the mouth bone
    // itself, not ease towards it.
    EXPECT_EQ(Emotions().gameObject().FindChild("Emotion")->transform().Position(), mouth->MouthBonePos());
}

TEST_F(EmotionsTest, ASwitchedOffManagerPutsItsBubbleAwayAndPlaysLaterOnes) {
    Emotions().ShowHappy();
    Emotions().gameObject().SetActive(false);
    // Switching off must end the playing state at once, with no frame in between. Were it left
    // set, the later ShowLike would wait in the queue instead of showing.
    EXPECT_FALSE(Emotions().IsPlaying());
    EXPECT_EQ(Showing(), "");
    Emotions().gameObject().SetActive(true);
    Emotions().ShowLike();
    EXPECT_EQ(Showing(), "Like");
}

TEST_F(EmotionsTest, AttributionSwitchesFollowTheInstallAndLeaveWhenDestroyed) {
    engine::GameObject& organicOnly = Scene().CreateObject("OrganicOnly");
    organicOnly.AddComponent<bloomhold::OrganicEnable>();
    engine::GameObject& pair = Scene().CreateObject("Pair");
    engine::GameObject& organic = Scene().CreateObject("Organic", &pair);
    engine::GameObject& paid = Scene().CreateObject("NotOrganic", &pair);
    pair.AddComponent<bloomhold::OrganicPosEnable>(engine::Ref<engine::GameObject>(&organic), engine::Ref<engine::GameObject>(&paid));
    // The count is taken relative to whatever already listens, and before the step after which
    // both switches are subscribed.
    const std::size_t listeners = bloomhold::Analytics::OnAttributionChanged().Count();
    Runner().Step();
    EXPECT_EQ(bloomhold::Analytics::OnAttributionChanged().Count(), listeners + 2);
    // Unknown counts as organic until the native side answers.
    EXPECT_TRUE(organicOnly.ActiveSelf());
    EXPECT_TRUE(organic.ActiveSelf());
    EXPECT_FALSE(paid.ActiveSelf());

    bloomhold::Analytics::SetAttributionStatus(static_cast<int>(bloomhold::AttributionStatus::NonOrganic));
    EXPECT_FALSE(organicOnly.ActiveSelf());
    EXPECT_FALSE(organic.ActiveSelf());
    EXPECT_TRUE(paid.ActiveSelf());
    // OrganicOnly is inactive at this moment and still has to hear the change, so its subscription
    // must last through deactivation and end only with destruction.
    bloomhold::Analytics::SetAttributionStatus(static_cast<int>(bloomhold::AttributionStatus::Organic));
    EXPECT_TRUE(organicOnly.ActiveSelf());
    EXPECT_TRUE(organic.ActiveSelf());

    engine::Destroy(&organicOnly);
    engine::Destroy(&pair);
    // The listener count is read after a frame has run, so the destroyed objects have had the
    // chance to leave the event.
    Runner().Step();
    EXPECT_EQ(bloomhold::Analytics::OnAttributionChanged().Count(), listeners);
    bloomhold::Analytics::SetAttributionStatus(static_cast<int>(bloomhold::AttributionStatus::NonOrganic));  // reaches nobody
}

}  // namespace
}  // namespace battle_test
