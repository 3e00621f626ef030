// Skeletal-animation stand-in: completions every loop cycle with the animation's name, events at
// their times, queues, re-entrant notices (rebuild, destroy, new animations), pause, time
// scale, time modes, deactivation, bones and the skeleton data.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/animation/AnimationDataError.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/support/CallRecorder.h"
#include "engine/time/Time.h"

namespace {

using engine::SkeletonAnimation;
using engine::SkeletonData;
using engine::TrackEntry;
using engine_test::EngineTest;
using engine_test::Journal;
using testing::ElementsAre;

// Hurt and died share a length of 0.3 s so that two tracks can finish in the same step. The dust
// event sits exactly at the end of died, which the builder accepts, and it is reported just before
// the completion.
std::shared_ptr<const SkeletonData> Zombie() {
    return engine::SkeletonDataBuilder("Zombie")
        .Animation("walk", 0.4f)
        .Animation("hurt", 0.3f)
        .Animation("died", 0.3f, {{0.3f, "dust"}})
        .Animation("attack", 0.5f, {{0.2f, "bite"}})
        .Bone("mouth", {0.5f, 1.0f})
        .Build();
}

class SkeletonTest : public EngineTest {
protected:
    // The asset root is static state, so the destructor puts the real one back for later tests.
    // The cache is cleared after the switch so that Load reads the fixtures and not data kept from
    // an earlier test.
    SkeletonTest() {
        engine::TextAssets::SetRoot(BLOOMHOLD_TEST_FIXTURES);
        SkeletonData::ClearCache();
    }
    ~SkeletonTest() override { engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR); }

    // The default argument is evaluated on each call, so figures share skeleton data only when a
    // test passes the same pointer itself.
    SkeletonAnimation& Figure(const std::string& name, std::shared_ptr<const SkeletonData> data = Zombie()) {
        return Object(name).AddComponent<SkeletonAnimation>(std::move(data));
    }
    // Writes every notice of `s` as "<label>:<kind>:<name>@<frame>".
    void Listen(SkeletonAnimation& s, const std::string& label) {
        // The label is captured by value because the subscription outlives this call, and callers
        // pass string literals that become temporaries.
        s.OnComplete.Subscribe(s, [this, label](const TrackEntry& e) {
            journal.push_back(label + ":complete:" + e.animation + "@" + Frame());
        });
        s.OnEvent.Subscribe(s, [this, label](const TrackEntry& e, const engine::AnimationEventMark& ev) {
            journal.push_back(label + ":" + ev.name + "(" + e.animation + ")@" + Frame());
        });
    }
    // With the runner's default delta, 60 frames make one second and the first step is frame 1, so
    // a clip of 0.4 s started before it ends at frame 24. The expected frame numbers below follow
    // from this.
    static std::string Frame() { return std::to_string(engine::Time::FrameCount()); }
};

TEST_F(SkeletonTest, LoopCompletesAtTheEndOfEveryCycleWithItsName) {
    auto& zombie = Figure("Zombie");
    std::vector<double> times;
    zombie.OnComplete.Subscribe(zombie, [&](const TrackEntry& e) { times.push_back(e.trackTime); });
    Listen(zombie, "z");
    zombie.SetAnimation(0, "walk", true);
    runner.Step(60);
    EXPECT_THAT(journal, ElementsAre("z:complete:walk@24", "z:complete:walk@48"));
    journal.clear();
    // Sixty frames put the track at 1.0 s, so this step takes it to 2.2 s, past the cycle ends at
    // 1.2, 1.6 and 2.0. All three notices carry frame 60 because no frame ran in between.
    zombie.Advance(1.2f);  // one big step passes three cycle ends
    EXPECT_THAT(journal, ElementsAre("z:complete:walk@60", "z:complete:walk@60", "z:complete:walk@60"));
    ASSERT_EQ(times.size(), 5u);
    // Each notice carries the time of its own cycle end, so the fifth reads 2.0 and not the 2.2 s
    // the track has reached.
    EXPECT_NEAR(times[4], 2.0, 1e-6);
    EXPECT_EQ(zombie.CurrentAnimation(0), "walk");
}

TEST_F(SkeletonTest, EventsFireAtTheirTimesAndAOneShotCompletesOnceThenHolds) {
    auto hero = SkeletonData::Load("animation\\Hero");
    ASSERT_TRUE(hero);
    auto& figure = Figure("Hero", hero);
    Listen(figure, "h");
    figure.SetAnimation(0, "attack", false);
    // The event at 0.2 s falls on frame 12 and the end at 0.5 s on frame 30. The other 60 frames
    // must add nothing, while the finished clip stays current on its track.
    runner.Step(90);
    EXPECT_THAT(journal, ElementsAre("h:attack(attack)@12", "h:complete:attack@30"));
    EXPECT_EQ(figure.CurrentAnimation(0), "attack");
    journal.clear();
    // An event at time 0 fires in the first step after the start, here frame 91, and not inside
    // SetAnimation. At the wrap on frame 114 the completion comes first, then the time 0 event of
    // the next cycle.
    figure.SetAnimation(0, "walk", true);  // events at 0 and 0.2 of a 0.4 s loop
    runner.Step(24);
    EXPECT_THAT(journal, ElementsAre("h:step(walk)@91", "h:step(walk)@102", "h:complete:walk@114", "h:step(walk)@114"));
}

TEST_F(SkeletonTest, NoticeListenersMaySetTheNextAnimation) {
    auto& pet = Figure("Pet");
    Listen(pet, "p");
    pet.OnComplete.Subscribe(pet, [&](const TrackEntry& e) {
        // Only attack is answered. Without the check, each completed walk cycle would set walk
        // again from inside its own notice.
        if (e.animation == "attack") pet.SetAnimation(0, "walk", true);
    });
    pet.SetAnimation(0, "attack", false);
    runner.Step(60);
    // attack ends at frame 30; walk is set inside that notice and counts from frame 31.
    EXPECT_THAT(journal, ElementsAre("p:bite(attack)@12", "p:complete:attack@30", "p:complete:walk@54"));
}

TEST_F(SkeletonTest, RebuildInsideANoticeDropsTheRestAndTheNewStatePlays) {
    auto& zombie = Figure("Zombie");
    // This listener is subscribed before the one that rebuilds, so the hurt entry is in the
    // journal before the figure is reset.
    Listen(zombie, "old");
    int oldCalls = 0;
    zombie.OnComplete.Subscribe(zombie, [&](const TrackEntry& e) {
        // Counted ahead of the early return, so a call for any other clip would show as well. The
        // final count of 1 proves that Rebuild also dropped this subscription, since walk
        // completes later without reaching it.
        ++oldCalls;
        if (e.animation != "hurt") return;
        // Release → rebuilt from data → re-initialised as a new zombie of the next wave.
        zombie.Rebuild();
        // Rebuild removes the old listeners, so the figure must be listened to again. The new
        // listener does not receive the hurt notice still being delivered, and it first writes at
        // frame 18 + 24 = 42.
        Listen(zombie, "new");
        zombie.SetAnimation(0, "walk", true);
    });
    zombie.SetAnimation(1, "hurt", false);
    zombie.SetAnimation(2, "died", false);  // same length: its notices come in the same step, after track 1's
    runner.Step(18 + 24);
    EXPECT_THAT(journal, ElementsAre("old:complete:hurt@18", "new:complete:walk@42"));
    EXPECT_EQ(oldCalls, 1);
    // Track 2 reads as empty because Rebuild dropped its state along with its pending dust and
    // completion notices.
    EXPECT_EQ(zombie.CurrentAnimation(2), "");
}

TEST_F(SkeletonTest, ClearingTracksOrDestroyingInsideANotice) {
    auto& a = Figure("A");
    Listen(a, "a");
    // Track 1 reports first, so this clears track 2 while its own notices from the same step are
    // still waiting to be delivered.
    a.OnComplete.Subscribe(a, [&](const TrackEntry&) { a.ClearTracks(); });
    a.SetAnimation(1, "hurt", false);
    a.SetAnimation(2, "died", false);
    runner.Step(30);
    // Clearing is not a rebuild: the notices already produced by that step still arrive.
    EXPECT_THAT(journal, ElementsAre("a:complete:hurt@18", "a:dust(died)@18", "a:complete:died@18"));

    journal.clear();
    auto& b = Figure("B");
    Listen(b, "b");
    // Unlike clearing, destroying the object cuts off the rest of the step. Hurt ends at frame 30
    // + 18 = 48, and neither dust nor the completion of died follows.
    b.OnComplete.Subscribe(b, [&](const TrackEntry&) { engine::Destroy(&b.gameObject()); });
    b.SetAnimation(1, "hurt", false);
    b.SetAnimation(2, "died", false);
    runner.Step(30);
    EXPECT_THAT(journal, ElementsAre("b:complete:hurt@48"));
}

TEST_F(SkeletonTest, QueuedAnimationsStartOnTimeWithTheTimeLeftOver) {
    // Steps of 0.1 s keep the sums short: bite falls on frame 2, attack ends on frame 5, and walk
    // completes every four frames after that, on 9 and 13. Frame 14 leaves walk at 0.9 s.
    runner.SetFrameDelta(0.1);
    auto& s = Figure("S");
    Listen(s, "s");
    s.SetAnimation(0, "attack", false);
    s.AddAnimation(0, "walk", true, 0.0f);  // when attack completes (0.5 s)
    runner.Step(14);
    EXPECT_THAT(journal, ElementsAre("s:bite(attack)@2", "s:complete:attack@5", "s:complete:walk@9", "s:complete:walk@13"));
    ASSERT_TRUE(s.Current(0));
    EXPECT_NEAR(s.Current(0)->trackTime, 0.9, 1e-6);

    journal.clear();
    // Walk stands at 0.9 s, so hurt starts three steps later, on frame 17. Died replaces it on
    // frame 18 and ends on frame 21. Hurt never reaches its end, so it reports no completion.
    s.AddAnimation(0, "hurt", false, 0.0f);  // behind a loop: at the end of its current cycle (1.2)
    s.AddAnimation(0, "died", false, 0.1f);  // 0.1 s after hurt started, cutting it short
    runner.Step(7);
    EXPECT_THAT(journal, ElementsAre("s:complete:walk@17", "s:dust(died)@21", "s:complete:died@21"));
    EXPECT_EQ(s.CurrentAnimation(0), "died");

    journal.clear();
    s.ClearTrack(3);
    // The wait and the clip add up to 0.55 s, which is passed during the sixth step, at frame 21 +
    // 6 = 27.
    s.AddAnimation(3, "hurt", false, 0.25f);  // on an empty track: waits 0.25 s, then plays 0.3 s
    runner.Step(6);
    EXPECT_THAT(journal, ElementsAre("s:complete:hurt@27"));
}

TEST_F(SkeletonTest, GlobalPauseTimeScaleAndTimeModes) {
    auto& a = Figure("A");
    auto& b = Figure("B");
    auto& real = Figure("Real");
    real.SetUpdateMode(engine::TimeMode::Unscaled);
    Listen(a, "a");
    Listen(b, "b");
    Listen(real, "r");
    for (auto* s : {&a, &b, &real}) s->SetAnimation(0, "walk", true);
    b.SetTimeScale(0.5f);

    // The global pause stops figures in every time mode, the unscaled one included, while the
    // frame count goes on to 60.
    SkeletonAnimation::SetGlobalPause(true);
    EXPECT_TRUE(SkeletonAnimation::GlobalPause());
    runner.Step(60);
    EXPECT_TRUE(journal.empty());
    a.Advance(0.4f);  // an explicit step still moves it
    EXPECT_THAT(journal, ElementsAre("a:complete:walk@60"));
    SkeletonAnimation::SetGlobalPause(false);

    journal.clear();
    // A time scale of zero freezes a and b, but the unscaled figure still gets 24 frames of real
    // time and completes at frame 84.
    engine::Time::SetTimeScale(0.0f);
    runner.Step(24);
    EXPECT_THAT(journal, ElementsAre("r:complete:walk@84"));
    engine::Time::SetTimeScale(1.0f);
    journal.clear();
    // At half speed b needs 48 frames for one cycle, so it completes once, at frame 132, while the
    // others complete twice. Within a frame the notices follow the order in which the figures were
    // created.
    runner.Step(48);
    EXPECT_THAT(journal, ElementsAre("a:complete:walk@108", "r:complete:walk@108", "a:complete:walk@132",
                                     "b:complete:walk@132", "r:complete:walk@132"));
    EXPECT_THROW(b.SetTimeScale(-1.0f), std::invalid_argument);
    // Zero is a valid scale that holds the figure still. Only b is counted below because a and the
    // unscaled figure keep writing entries.
    b.SetTimeScale(0.0f);
    journal.clear();
    runner.Step(60);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const std::string& s) { return s[0] == 'b'; }), 0);
}

TEST_F(SkeletonTest, StateSurvivesDeactivation) {
    auto& s = Figure("Hero");
    Listen(s, "h");
    s.SetAnimation(0, "attack", false);
    runner.Step(6);
    s.gameObject().SetActive(false);
    runner.Step(100);
    ASSERT_TRUE(s.Current(0));
    // Six frames make 0.1 s, and the 100 inactive frames add nothing. Counting resumes from frame
    // 106, so bite lands on 112 and the end on 130.
    EXPECT_NEAR(s.Current(0)->trackTime, 0.1, 1e-6);
    s.gameObject().SetActive(true);
    runner.Step(30);
    EXPECT_THAT(journal, ElementsAre("h:bite(attack)@112", "h:complete:attack@130"));
}

TEST_F(SkeletonTest, BadCallsAreNamedAndChangeNothing) {
    engine::LogCapture log;
    auto& s = Figure("Pet3");
    s.SetAnimation(0, "walk", true);
    EXPECT_FALSE(s.SetAnimation(0, "wlak", true));
    EXPECT_FALSE(s.AddAnimation(-1, "walk", true, 0.0f));
    // The limit itself is already out of range: valid tracks run from 0 to kMaxTracks - 1.
    EXPECT_FALSE(s.SetAnimation(SkeletonAnimation::kMaxTracks, "walk", true));
    EXPECT_EQ(s.CurrentAnimation(0), "walk");
    EXPECT_TRUE(log.Contains("found no animation 'wlak'"));
    EXPECT_TRUE(log.Contains("'Pet3'"));
    EXPECT_TRUE(log.Contains("track -1"));
    EXPECT_EQ(s.BonePosition("mouth"), (engine::Vec2{0.5f, 1.0f}));
    EXPECT_FALSE(s.BonePosition("tail").has_value());

    // A figure created without skeleton data refuses calls through its return values instead of
    // throwing.
    auto& bare = Object("Bare").AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(bare.SetAnimation(0, "walk", true));
    EXPECT_FALSE(bare.BonePosition("mouth").has_value());
}

TEST_F(SkeletonTest, SkeletonDataLoadsAndNamesItsFaults) {
    auto hero = SkeletonData::Load("animation/Hero");
    ASSERT_TRUE(hero);
    // Both spellings of the separator lead to the same cached object, since comparing shared
    // pointers compares addresses, not contents.
    EXPECT_EQ(hero, SkeletonData::Load("animation\\Hero"));  // one copy per path
    ASSERT_NE(hero->FindBone("mouth"), nullptr);
    EXPECT_EQ(hero->FindBone("mouth")->position, (engine::Vec2{0.42f, 1.25f}));
    EXPECT_EQ(hero->FindBone("root")->position, engine::Vec2::Zero());
    ASSERT_NE(hero->FindAnimation("attack"), nullptr);
    EXPECT_FLOAT_EQ(hero->FindAnimation("attack")->duration, 0.5f);

    struct Bad {
        const char* json;
        // Matched as a part of the error text, so a case may leave out the "Fig" prefix that Parse
        // takes from its second argument.
        const char* message;
    };
    const Bad cases[] = {
        {R"({"animations": [{"name": "idle"}]})", "Fig: animations[0]: key 'duration' is missing"},
        {R"({"animations": [{"name": "idle", "duration": "1"}]})", "key 'duration' must be a number"},
        {R"({"animations": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})", "animation 'a' is defined twice"},
        {R"({"animations": [{"name": "a", "duration": 1, "events": [{"time": 1.5, "name": "e"}]}]})",
         "animation 'a' has event 'e' outside the clip"},
        {R"({"animations": [{"name": "a", "duration": 1, "events": [{"time": 0.5}]}]})",
         "animations[0]: events[0]: key 'name' is missing"},
        {R"({"bones": [{"name": "b", "x": "left"}]})", "bones[0]: key 'x' must be a number"},
        {R"({"bones": [{"x": 1}]})", "bones[0]: key 'name' is missing"},
        {R"({"bones": 3})", "key 'bones' must be an array"},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.json);
        try {
            SkeletonData::Parse(b.json, "Fig");
            // Reached only when Parse accepts the bad text. The failure is recorded and the loop
            // goes on to the next case.
            ADD_FAILURE() << "parsed";
        } catch (const engine::AnimationDataError& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(b.message));
        }
    }
    // Parse throws on bad data, whereas Load returns null and writes the reason to the log under
    // the path as it was given.
    engine::LogCapture log;
    EXPECT_EQ(SkeletonData::Load("animation\\Window"), nullptr);  // an animator's data, not a figure's
    EXPECT_TRUE(log.Contains("animation\\Window: there is no animation"));
    EXPECT_EQ(SkeletonData::Load("animation\\Nope"), nullptr);
    EXPECT_TRUE(log.Contains("skeleton 'animation\\Nope' was not found"));
}

}  // namespace
