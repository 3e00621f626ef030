// Tweens: timing on game and real time, exact ends, callbacks, kill, dying with the target,
// sequences and easing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/routines/Routine.h"
#include "engine/support/CallRecorder.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {

using engine::Tweens;
using engine::Vec3;
using engine_test::EngineTest;
using engine_test::Journal;
using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    std::string Frame() const { return std::to_string(engine::Time::FrameCount()); }
};

// The first step covers 1/30 of the 0.5 s path, so x is 3/30 = 0.1 and y is -1/30. The end is
// compared with ==, not Near, because a finished tween must land on its target without rounding
// left over.
TEST_F(TweenTest, MoveEndsExactlyOnTimeAndCallsBackOnce) {
    auto& marker = Object("Marker");
    int calls = 0;
    std::uint64_t doneFrame = 0;
    Tweens::Move(marker.transform(), {3, -1, 0}, 0.5f).SetEase(engine::Ease::Linear).OnComplete([&] {
        ++calls;
        doneFrame = engine::Time::FrameCount();
    });
    runner.Step(1);  // counts from the next frame: 1/60 s in
    EXPECT_TRUE(engine::Near(marker.transform().Position(), Vec3{0.1f, -1.0f / 30.0f, 0}, 1e-4f));
    runner.Step(29);
    EXPECT_EQ(marker.transform().Position(), (Vec3{3, -1, 0}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(doneFrame, 30u);
    // Steps past the end would show a tween that stays registered and calls back again.
    runner.Step(10);
    EXPECT_EQ(calls, 1);
}

// Covers two ways for a target to go: a transform destroyed along with its parent, and a single
// component removed from an object that lives on. Both must end the tween without its callback.
TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutCallingBack) {
    auto& parent = Object("Strip");
    auto& node = Object("Node", &parent);
    auto& image = Object("Badge");
    auto& owner = image.AddComponent<engine_test::Recorder>(journal, "badge");
    float alpha = 1.0f;
    int calls = 0;
    Tweens::Scale(node.transform(), 0.0f, 0.2f).OnComplete([&] { ++calls; });
    Tweens::Fade(owner, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.2f).OnComplete([&] { ++calls; });
    // 5 of 12 frames, so both tweens are caught midway. The scale is copied now because the node
    // can't be read once its parent is destroyed.
    runner.Step(5);
    const Vec3 scaleWhenKilled = node.transform().LocalScale();
    const float alphaWhenKilled = alpha;
    engine::Destroy(&parent);               // the node goes with its parent
    image.RemoveComponent(owner);           // the fade's owner alone
    runner.Step(30);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(alpha, alphaWhenKilled);
    EXPECT_GT(scaleWhenKilled.x, 0.0f);
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

// Both tweens last 6 frames and come due together. The one on A was made first and its callback
// destroys B, so B's callback must be dropped even though its time is up in that very frame.
// Liveness therefore has to be checked just before each callback, not once at the start of the
// frame.
TEST_F(TweenTest, DestroyInsideAnotherCallbackSilencesTweensDueInTheSameFrame) {
    auto& a = Object("A");
    auto& b = Object("B");
    int bCalls = 0;
    Tweens::LocalMove(a.transform(), {1, 0, 0}, 0.1f).OnComplete([&] { engine::Destroy(&b); });
    Tweens::LocalMove(b.transform(), {1, 0, 0}, 0.1f).OnComplete([&] { ++bCalls; });
    runner.Step(10);
    EXPECT_EQ(bCalls, 0);
}

TEST_F(TweenTest, RealTimeTweenRunsWhileGameTimeIsStopped) {
    auto& extra = Object("ExtraRotate");
    auto& walker = Object("Walker");
    bool opened = false;
    engine::Time::SetTimeScale(0.0f);
    Tweens::LocalRotate(extra.transform(), {0, 0, -90}, 0.3f).SetIgnoreTimeScale().OnComplete([&] { opened = true; });
    Tweens::LocalMove(walker.transform(), {1, 0, 0}, 0.3f).SetEase(engine::Ease::Linear);
    // 18 frames are 0.3 s of real time, just enough for the rotation, while the game-time move
    // gets a delta of zero each frame.
    runner.Step(18);
    EXPECT_TRUE(opened);
    // Angles are read back within 0 to 360, so the -90 asked for comes out as 270.
    EXPECT_EQ(extra.transform().LocalEulerAngles(), (Vec3{0, 0, 270}));
    EXPECT_EQ(walker.transform().LocalPosition(), Vec3::Zero());
    engine::Time::SetTimeScale(1.0f);
    // 9 frames are 0.15 s, half of the move. Reaching 0.5 shows that the 18 stopped frames were
    // not credited to it afterwards.
    runner.Step(9);
    EXPECT_TRUE(engine::Near(walker.transform().LocalPosition().x, 0.5f));
}

TEST_F(TweenTest, FadeAndFillOnAnImageDieWithTheImage) {
    auto& badge = Object("TrialBadge");
    badge.AddRectTransform();
    auto& image = badge.AddComponent<engine::Image>();
    image.SetFillAmount(1.0f);
    Tweens::Fade(image, 0.0f, 0.5f);
    Tweens::Fill(image, 0.25f, 0.25f).SetEase(engine::Ease::Linear);
    // 15 frames are 0.25 s: the fill is over and exact, while the fade is only halfway. The two
    // tweens share a target but run independently.
    runner.Step(15);
    EXPECT_EQ(image.FillAmount(), 0.25f);
    EXPECT_GT(image.Alpha(), 0.0f);
    runner.Step(15);
    EXPECT_EQ(image.Alpha(), 0.0f);

    image.SetAlpha(1.0f);
    Tweens::Fade(image, 0.0f, 0.5f);
    runner.Step(5);
    badge.RemoveComponent(image);
    // The count is read before any further step, so removing the component must drop its tween
    // from the count at once rather than at the next frame.
    EXPECT_EQ(Tweens::RunningCount(), 0);
    runner.Step(30);  // the image is torn down; the tween never touches it (the sanitizer build watches)
}

// From 350 to 10 the short way is 20 degrees up through 360, not 340 degrees down.
TEST_F(TweenTest, RotationTakesTheShortWay) {
    auto& dial = Object("Dial");
    dial.transform().SetLocalEulerAngles({0, 0, 350});
    Tweens::LocalRotate(dial.transform(), {0, 0, 10}, 1.0f).SetEase(engine::Ease::Linear);
    // 31 of 60 frames give 350 + 20 * 31/60, about 360.33, which reads as about 0.33. The check
    // accepts either side of the wrap, since the angle is so near it; the long way round would be
    // near 174 here.
    runner.Step(31);
    EXPECT_TRUE(engine::Near(dial.transform().LocalEulerAngles().z, 0.0f, 0.5f) ||
                engine::Near(dial.transform().LocalEulerAngles().z, 360.0f, 0.5f));
    runner.Step(30);
    EXPECT_TRUE(engine::Near(dial.transform().LocalEulerAngles().z, 10.0f));
}

// A plain Kill leaves the value where it was and calls nothing. Kill(true) writes the end value
// and runs the callback immediately, inside the call, so the journal is checked before the next
// step.
TEST_F(TweenTest, KillStopsSilentlyAndKillWithCompleteJumpsToTheEnd) {
    auto& a = Object("A");
    auto& b = Object("B");
    Journal calls;
    auto ta = Tweens::LocalMove(a.transform(), {1, 0, 0}, 1.0f).OnComplete([&] { calls.push_back("a"); });
    auto tb = Tweens::LocalMove(b.transform(), {2, 0, 0}, 1.0f).OnComplete([&] { calls.push_back("b"); });
    runner.Step(10);
    const float aWhenKilled = a.transform().LocalPosition().x;
    ta.Kill();
    tb.Kill(true);
    EXPECT_THAT(calls, ElementsAre("b"));
    EXPECT_EQ(b.transform().LocalPosition().x, 2.0f);
    EXPECT_TRUE(tb.IsComplete());
    EXPECT_FALSE(ta.IsActive());
    runner.Step(60);
    EXPECT_EQ(a.transform().LocalPosition().x, aWhenKilled);
    EXPECT_THAT(calls, ElementsAre("b"));
    tb.Kill(true);  // over already: nothing happens
    EXPECT_THAT(calls, ElementsAre("b"));
}

// Of the four tweens, Kill(a) takes the move on a's transform and the value tween tied to a by
// SetLink. The fade belongs to a component of a and is not matched, so it stays along with b's
// move.
TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
    auto& a = Object("A");
    auto& b = Object("B");
    auto& owner = a.AddComponent<engine_test::Recorder>(journal, "a");
    float v = 0;
    Tweens::LocalMove(a.transform(), {1, 0, 0}, 1.0f);
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float x) { v = x; }).SetLink(a);
    Tweens::Fade(owner, [] { return 1.0f; }, [](float) {}, 0.0f, 1.0f);  // targets the component, not the object
    Tweens::LocalMove(b.transform(), {1, 0, 0}, 1.0f);
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_EQ(Tweens::RunningCount(), 2);
}

// The delay takes 30 frames and the move 30 more. After 45 frames the move is half done: from 5 to
// 10 that is 7.5. A start captured when the tween was made would give 5 instead.
TEST_F(TweenTest, DelayedTweenReadsItsStartWhenTheDelayIsOver) {
    auto& a = Object("A");
    Tweens::LocalMove(a.transform(), {10, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(engine::Ease::Linear);
    runner.Step(15);
    EXPECT_EQ(a.transform().LocalPosition().x, 0.0f);
    a.transform().SetLocalPosition({5, 0, 0});  // moved by something else during the delay
    runner.Step(15 + 15);
    EXPECT_TRUE(engine::Near(a.transform().LocalPosition().x, 7.5f));
}

// The first move ends in frame 6 and its callback makes the second, which first advances in frame
// 7 and ends in frame 12. Counting the frame of its creation would finish it in frame 11.
TEST_F(TweenTest, TweenMadeInsideACallbackStartsCountingNextFrame) {
    auto& a = Object("A");
    std::uint64_t secondDone = 0;
    Tweens::LocalMove(a.transform(), {1, 0, 0}, 0.1f).OnComplete([&] {
        Tweens::LocalMove(a.transform(), {2, 0, 0}, 0.1f).OnComplete([&] { secondDone = engine::Time::FrameCount(); });
    });
    runner.Step(20);
    EXPECT_EQ(secondDone, 12u);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndOthersGoOn) {
    engine::LogCapture log;
    auto& a = Object("A");
    bool other = false;
    Tweens::LocalMove(a.transform(), {1, 0, 0}, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    Tweens::LocalMove(a.transform(), {1, 0, 0}, 0.1f).OnComplete([&] { other = true; });
    // Both end in frame 6 and the throwing one was made first, so the exception must be caught
    // around each callback for the second to run in the same frame.
    runner.Step(6);
    EXPECT_TRUE(other);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(TweenTest, SequenceRunsItemsInTimeOrderEvenAcrossOneBigStep) {
    auto& marker = Object("Marker");
    Journal order;
    // The callback records the position as well as its name: it must see exactly 1 although the
    // frame has already run past this move's end.
    auto first = Tweens::LocalMove(marker.transform(), {1, 0, 0}, 0.2f).OnComplete([&] {
        order.push_back("move1@" + std::to_string(marker.transform().LocalPosition().x));
    });
    auto second = Tweens::LocalMove(marker.transform(), {3, 0, 0}, 0.2f).SetEase(engine::Ease::Linear);
    auto grow = Tweens::Scale(marker.transform(), 2.0f, 0.1f).OnComplete([&] { order.push_back("grow"); });
    bool sequenceDone = false;
    // Append places an item at the sequence's end, Join at the start of the last appended one. The
    // timeline is: start at 0, first 0 to 0.2, between at 0.2, second 0.2 to 0.4 with grow 0.2 to
    // 0.3, the interval up to 0.6, then end. InsertCallback takes an absolute time and so falls
    // inside the first move although it is added late.
    Tweens::NewSequence()
        .AppendCallback([&] { order.push_back("start"); })
        .Append(first)
        .AppendCallback([&] { order.push_back("between"); })
        .Append(second)
        .Join(grow)
        .InsertCallback(0.1f, [&] { order.push_back("at0.1"); })
        .AppendInterval(0.2f)
        .AppendCallback([&] { order.push_back("end"); })
        .OnComplete([&] { sequenceDone = true; });
    runner.StepWithDelta(0.3);  // one frame passes 0.1, the first move's end and half the second
    EXPECT_THAT(order, ElementsAre("start", "at0.1", "move1@1.000000", "between", "grow"));
    EXPECT_TRUE(engine::Near(marker.transform().LocalPosition().x, 2.0f));  // second move starts where the first ended
    EXPECT_FALSE(sequenceDone);
    runner.StepWithDelta(0.3);
    EXPECT_THAT(order, ElementsAre("start", "at0.1", "move1@1.000000", "between", "grow", "end"));
    EXPECT_EQ(marker.transform().LocalPosition().x, 3.0f);
    EXPECT_TRUE(sequenceDone);
}

// A tween placed in a sequence is run by it: it can't be placed again or killed through its own
// handle. Both attempts are logged and change nothing, as aDone staying at 1 shows.
TEST_F(TweenTest, SequencePlacementRulesAndDyingParts) {
    engine::LogCapture log;
    auto& a = Object("A");
    auto& b = Object("B");
    int aDone = 0, tail = 0;
    auto ta = Tweens::LocalMove(a.transform(), {1, 0, 0}, 0.1f).OnComplete([&] { ++aDone; });
    auto tb = Tweens::LocalMove(b.transform(), {1, 0, 0}, 0.1f);
    auto seq = Tweens::NewSequence();
    seq.Append(ta).Append(ta);  // the second placement is refused
    seq.Append(tb).AppendCallback([&] { ++tail; });
    tb.Kill();  // refused: it belongs to the sequence
    EXPECT_TRUE(log.Contains("already placed"));
    EXPECT_TRUE(log.Contains("kill the sequence"));
    // Two frames in, tb has not begun yet, as its place is 0.1 to 0.2 s. Losing its target must
    // not stop ta or the callback behind it.
    runner.Step(2);
    engine::Destroy(&b);  // a part's target dies: that part goes quiet, the rest goes on
    runner.Step(20);
    EXPECT_EQ(aDone, 1);
    EXPECT_EQ(tail, 1);
    seq.AppendCallback([&] { ++tail; });  // over: refused
    EXPECT_TRUE(log.Contains("already started or ended"));

    auto& owner = Object("Owner");
    int linked = 0;
    // A link covers the sequence as a whole: when the owner goes, callbacks still to come are
    // dropped too, unlike the death of one part's target above.
    Tweens::NewSequence().AppendInterval(0.1f).AppendCallback([&] { ++linked; }).SetLink(owner);
    runner.Step(2);
    engine::Destroy(&owner);
    runner.Step(20);
    EXPECT_EQ(linked, 0);
}

TEST_F(TweenTest, TweensAdvanceBetweenDelayedCallsAndLateUpdate) {
    auto& a = Object("A");
    auto& rec = Record(a, "a");
    rec.recordFrames = false;
    std::vector<float> seenInLate;
    rec.onLateUpdate = [&] { seenInLate.push_back(a.transform().LocalPosition().x); };
    // The tween lasts one frame, so its whole effect shows in a single LateUpdate. If tweens
    // advanced after LateUpdate, the second value seen would be 0.
    rec.Invoke("start", [&] { Tweens::LocalMove(a.transform(), {1, 0, 0}, 1.0f / 60.0f).SetEase(engine::Ease::Linear); },
               0.0);
    runner.Step(3);
    // Scheduled in frame 0, the delayed call runs in frame 1 and makes the tween there; it moves
    // in frame 2 and LateUpdate of frame 2 already sees its end.
    EXPECT_THAT(seenInLate, ElementsAre(0.0f, 1.0f, 1.0f));
}

// Uses TEST, not the fixture, so that no engine exists. Callers may go on chaining on the empty
// handle without checking it first.
TEST(TweenWithoutEngine, MakersReturnEmptyHandlesAndLog) {
    engine::Log::SetEchoEnabled(false);
    engine::LogCapture log;
    auto t = Tweens::Value(0.0f, 1.0f, 1.0f, [](float) {});
    EXPECT_FALSE(t);
    EXPECT_FALSE(t.IsActive());
    t.SetEase(engine::Ease::InQuad).Kill(true);  // accepted, does nothing
    EXPECT_TRUE(log.Contains("no engine is running"));
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop relies on the enum's values running without gaps from 0 to InOutBounce; a curve
    // declared after that one would not be covered.
    for (int i = 0; i <= static_cast<int>(engine::Ease::InOutBounce); ++i) {
        const auto ease = static_cast<engine::Ease>(i);
        SCOPED_TRACE(std::string(engine::EaseName(ease)));
        EXPECT_EQ(engine::EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::EaseValue(ease, 1.0f), 1.0f);
        // Time outside 0 to 1 is clamped to the nearer end.
        EXPECT_EQ(engine::EaseValue(ease, -0.5f), 0.0f);
        EXPECT_EQ(engine::EaseValue(ease, 1.5f), 1.0f);
        EXPECT_EQ(engine::EaseFromName(engine::EaseName(ease)), ease);
        EXPECT_TRUE(std::isfinite(engine::EaseValue(ease, 0.37f)));
    }
    EXPECT_FALSE(engine::EaseFromName("OutWobble").has_value());
}

// Pins the shape of curves, which the shared ends can't tell apart. InOutQuad is taken at 0.25,
// where 2 * t * t is 0.125, because a symmetric curve gives 0.5 at its middle whatever its power.
// OutExpo at 0.5 is 1 - 2^-5 = 0.96875.
TEST(Ease, KnownMidpoints) {
    struct Case {
        engine::Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {engine::Ease::Linear, 0.25f, 0.25f},   {engine::Ease::InQuad, 0.5f, 0.25f},
        {engine::Ease::OutQuad, 0.5f, 0.75f},   {engine::Ease::InOutQuad, 0.25f, 0.125f},
        {engine::Ease::InCubic, 0.5f, 0.125f},  {engine::Ease::OutCubic, 0.5f, 0.875f},
        {engine::Ease::InSine, 0.5f, 0.29289f}, {engine::Ease::OutSine, 0.5f, 0.70711f},
        {engine::Ease::InOutSine, 0.5f, 0.5f},  {engine::Ease::OutBounce, 0.5f, 0.765625f},
        {engine::Ease::InOutCubic, 0.5f, 0.5f}, {engine::Ease::OutExpo, 0.5f, 0.96875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EaseName(c.ease)));
        EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-4f);
    }
    // Only time is clamped, not the result: Back curves leave the range 0 to 1 between their ends,
    // so a tweened value can pass its target for a while.
    EXPECT_GT(engine::EaseValue(engine::Ease::OutBack, 0.7f), 1.0f);  // overshoots before settling
    EXPECT_LT(engine::EaseValue(engine::Ease::InBack, 0.2f), 0.0f);
}

}  // namespace
