// The skill slot machine through presses: the fixed first and second learns, the claim into
// "SkillPos" and the hero screen's new row, the one video re-roll that never repeats the shown
// skill, and the machine always stopping on a real candidate (one skill left, a fixed pick
// already learned, nothing left).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "hero_test_support.h"
#include "meta/hero/PlayerWindow.h"
#include "meta/skillslot/SkillSlotWindow.h"
#include "meta/skillslot/SlotPrizeItem.h"

namespace {

using bloomhold::RollState;
using bloomhold::SkillSlotWindow;
using bloomhold::WindowName;
constexpr WindowName kHero = WindowName::PlayerWindow;
constexpr WindowName kSlot = WindowName::SkillSlotWindow;

class SkillSlotWindowTest : public ::testing::Test, public meta_hero_test::HeroFixture {
protected:
    static SkillSlotWindow& Slot() { return Window<SkillSlotWindow>(kSlot); }
    // Skills already learned, slot by slot.
    static void Learned(const std::vector<std::int32_t>& ids) {
        // The two stores are filled as a pair: SkillLevel maps a skill to its level, SkillPos a
        // slot to its skill. Learned({2}) leaves level 1 for skill 2 and skill 2 in slot 0.
        // Clearing first drops whatever was there.
        Book().SkillLevel.Clear();
        Book().SkillPos.Clear();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            Book().SkillLevel.Add(ids[i], 1);
            Book().SkillPos.Add(static_cast<std::int32_t>(i), ids[i]);
        }
    }
    // Stores 1 under the keys that tell the machine which learns are past, so that a test can
    // start at a chosen stage.
    static void MarkKeys(std::initializer_list<const char*> keys) {
        for (const char* key : keys) engine::Prefs::Current().SetInt(key, 1);
    }
    // From the hero screen: the learn press, then the reels until the result shows.
    void LearnFromTheHeroScreen() {
        Press(kHero, "LearnSkill/BtnLearnSkill");
        ASSERT_TRUE(IsOpen(kSlot));
        WaitForResult();
    }
    void WaitForResult() {
        // Steps at most 1200 frames, so reels that never stop fail the assertion below instead of
        // hanging the test.
        for (int frame = 0; frame < 60 * 20 && !Shown(kSlot, "Panel/RollEnd"); ++frame) runner.Step();
        ASSERT_TRUE(Shown(kSlot, "Panel/RollEnd")) << "the reels never stopped";
    }
    // Every reel rests with an item showing the result on the stop line.
    static void ExpectReelsOnResult() {
        SkillSlotWindow& slot = Slot();
        // Null is the resting state: a result on screen with the reels or their loop sound still
        // going would fail here.
        EXPECT_EQ(slot.State(), RollState::Null);
        EXPECT_FALSE(slot.IsLoopSoundPlaying());
        for (std::size_t r = 0; r < slot.ReelCount(); ++r) {
            bloomhold::SlotPrizeItem* target = slot.TargetItem(r);
            ASSERT_NE(target, nullptr);
            EXPECT_EQ(target->SkillId(), slot.ResultSkillId()) << "reel " << r;
            EXPECT_FLOAT_EQ(target->transform().LocalPosition().y, slot.Settings().endPosY) << "reel " << r;
        }
    }
    static std::map<std::int32_t, std::int32_t> Slots() {
        std::map<std::int32_t, std::int32_t> out;
        for (const auto& [slot, id] : Book().SkillPos.GetValue()) out[slot] = id;
        return out;
    }
};

TEST_F(SkillSlotWindowTest, TheFirstLearnYieldsSkillTwoWithNoRerollAndItsClaimFillsTheFirstSlot) {
    Progress().CurMission.SetValue(12);
    Progress().CurCoin.SetValue("100");
    Open(kHero);
    LearnFromTheHeroScreen();
    EXPECT_EQ(Slot().ResultSkillId(), 2);
    EXPECT_EQ(Label(kSlot, "Panel/NamePart/SkillNameTxt"), "Bean Shower");
    EXPECT_FALSE(Shown(kSlot, "Panel/RollEnd/RollAgain"));
    ExpectReelsOnResult();
    EXPECT_EQ(Book().SkillPos.Count(), 0u);  // nothing learned before the claim

    Press(kSlot, "Panel/RollEnd/BtnClaim");
    runner.RunForRealSeconds(1.0);
    EXPECT_FALSE(IsOpen(kSlot));
    EXPECT_EQ(Slots(), (std::map<std::int32_t, std::int32_t>{{0, 2}}));
    auto& hero = Window<bloomhold::PlayerWindow>(kHero);
    // The hero window was opened before the learn, when no slot was filled, so its row of one item
    // shows that it refreshed after the claim.
    ASSERT_EQ(hero.SkillItems().size(), 1u);
    EXPECT_EQ(hero.SkillItems().front()->SkillId(), 2);
    EXPECT_TRUE(hero.SkillItems().front()->gameObject().ActiveInHierarchy());
}

// Each seed draws another re-roll.
class SecondLearnTest : public SkillSlotWindowTest, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(SecondLearnTest, TheSecondLearnYieldsSkillOneAndItsVideoRerollNeverShowsItAgain) {
    {
        // Seeded before the window opens, so that a seed gives the same re-roll whenever it is
        // run.
        engine::Random::Global().Seed(GetParam());
        Learned({2});
        MarkKeys({SkillSlotWindow::kFirstLearnKey, SkillSlotWindow::kLearnedKey});
        // The second-learn key is removed and the first kept: this puts the machine at the second
        // learn, whose fixed pick is skill 1.
        engine::Prefs::Current().DeleteKey(SkillSlotWindow::kSecondLearnKey);
        Progress().CurMission.SetValue(30);
        Progress().CurCoin.SetValue("1000");
        Open(kHero);
        LearnFromTheHeroScreen();
        EXPECT_EQ(Slot().ResultSkillId(), 1);
        EXPECT_TRUE(Shown(kSlot, "Panel/RollEnd/RollAgain"));

        Press(kSlot, "Panel/RollEnd/RollAgain/BtnWatchVideo");
        EXPECT_EQ(LastVideoPlacement(), 18);
        FinishVideo();
        EXPECT_TRUE(Sent("bloomhold_video_reward_skill"));
        EXPECT_EQ(Slot().State(), RollState::Rolling);
        WaitForResult();
        // Skill 1 is excluded as the one just shown, skill 2 as already learned.
        EXPECT_NE(Slot().ResultSkillId(), 1);
        EXPECT_NE(Slot().ResultSkillId(), 2);
        EXPECT_FALSE(Shown(kSlot, "Panel/RollEnd/RollAgain"));  // one re-roll per opening
        ExpectReelsOnResult();
        const std::int32_t result = Slot().ResultSkillId();
        Press(kSlot, "Panel/RollEnd/BtnClaim");
        runner.RunForRealSeconds(1.0);
        EXPECT_EQ(Slots(), (std::map<std::int32_t, std::int32_t>{{0, 2}, {1, result}}));
    }
}

// One lucky draw could avoid skill 1 by chance; six seeds make a missing exclusion far more likely
// to show.
INSTANTIATE_TEST_SUITE_P(Seeds, SecondLearnTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

TEST_F(SkillSlotWindowTest, WithOneSkillLeftEveryItemShowsItAndTheReelsStillStop) {
    Learned({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // With both fixed picks marked as past, the result has to come from the draw, and 13 is the
    // one skill left out of the list above.
    MarkKeys({SkillSlotWindow::kFirstLearnKey, SkillSlotWindow::kSecondLearnKey, SkillSlotWindow::kLearnedKey});
    Open(kSlot);  // what the hero screen's learn does once it has paid
    WaitForResult();
    EXPECT_EQ(Slot().ResultSkillId(), 13);
    ExpectReelsOnResult();
    for (std::size_t r = 0; r < Slot().ReelCount(); ++r)
        for (bloomhold::SlotPrizeItem* item : Slot().ReelItems(r)) EXPECT_EQ(item->SkillId(), 13);
    // The re-roll has nothing else to give.
    Press(kSlot, "Panel/RollEnd/RollAgain/BtnWatchVideo");
    FinishVideo();
    WaitForResult();
    // The rule against repeating the shown skill gives way when it is the last candidate;
    // otherwise the draw would have nothing to stop on.
    EXPECT_EQ(Slot().ResultSkillId(), 13);
    ExpectReelsOnResult();
}

TEST_F(SkillSlotWindowTest, AFixedFirstPickAlreadyLearnedGivesWayToTheDrawAndIsNeverLearnedTwice) {
    Learned({2});  // learned in a way that left "firstLearnSkill" unset
    Open(kSlot);
    WaitForResult();
    const std::int32_t result = Slot().ResultSkillId();
    EXPECT_NE(result, 2);
    ExpectReelsOnResult();
    // The key is set although the fixed pick was passed over, so the first learn counts as past
    // from here on.
    EXPECT_TRUE(engine::Prefs::Current().HasKey(SkillSlotWindow::kFirstLearnKey));
    Press(kSlot, "Panel/RollEnd/BtnClaim");
    EXPECT_EQ(Slots(), (std::map<std::int32_t, std::int32_t>{{0, 2}, {1, result}}));
    EXPECT_EQ(Book().GetSkillLevel(2), 1);
}

TEST_F(SkillSlotWindowTest, WithNothingLeftToLearnTheMachineClosesAtOnce) {
    Learned({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    Open(kSlot);
    runner.RunForRealSeconds(1.0);
    EXPECT_FALSE(IsOpen(kSlot));
    EXPECT_FALSE(Slot().IsLoopSoundPlaying());
}

TEST_F(SkillSlotWindowTest, ReelsStopStrictlyInOrder) {
    MarkKeys({SkillSlotWindow::kFirstLearnKey, SkillSlotWindow::kSecondLearnKey, SkillSlotWindow::kLearnedKey});
    for (std::uint64_t seed : {7u, 8u, 9u}) {
        SCOPED_TRACE(seed);
        engine::Random::Global().Seed(seed);
        Open(kSlot);
        std::vector<int> stoppedAt(Slot().ReelCount(), -1);
        for (int frame = 0; frame < 60 * 20 && Slot().State() != RollState::Null; ++frame) {
            runner.Step();
            // Keeps the first frame in which a reel is seen at rest. Null counts as stopped for
            // all of them, so reaching the resting state fills every entry still at -1.
            for (std::size_t r = 0; r < stoppedAt.size(); ++r)
                if (stoppedAt[r] < 0 && (Slot().State() == RollState::Null || Slot().ReelStopped(r))) stoppedAt[r] = frame;
        }
        // Neighbours may share a frame, but a later reel must not precede an earlier one.
        for (std::size_t r = 1; r < stoppedAt.size(); ++r) EXPECT_LE(stoppedAt[r - 1], stoppedAt[r]);
        // 5 * 60 - 2 = 298 steps: five seconds at sixty steps a second, with two steps of leeway.
        // The order check makes the first reel the earliest, so testing it covers the rest.
        EXPECT_GE(stoppedAt.front(), 5 * 60 - 2);  // nothing stops before the roll time
        ExpectReelsOnResult();
        // The claim closes the window for the next seed and learns the result, so the following
        // draw has one candidate fewer.
        Press(kSlot, "Panel/RollEnd/BtnClaim");
        runner.RunForRealSeconds(1.0);
    }
}

TEST_F(SkillSlotWindowTest, ARerollVideoFinishingAfterTheClaimChangesNothing) {
    Learned({2});
    MarkKeys({SkillSlotWindow::kFirstLearnKey, SkillSlotWindow::kSecondLearnKey, SkillSlotWindow::kLearnedKey});
    Open(kSlot);
    WaitForResult();
    Press(kSlot, "Panel/RollEnd/RollAgain/BtnWatchVideo");
    ASSERT_EQ(LastVideoPlacement(), 18);
    Press(kSlot, "Panel/RollEnd/BtnClaim");
    // Taken after the claim and before the video ends, so a change made by the late video shows as
    // a difference.
    const auto learned = Slots();
    FinishVideo();
    runner.RunForRealSeconds(1.0);
    EXPECT_FALSE(IsOpen(kSlot));
    EXPECT_EQ(Slots(), learned);
    // No reward event was sent: the finished video did not get as far as granting a re-roll.
    EXPECT_FALSE(Sent("bloomhold_video_reward_skill"));
}

}  // namespace
