// Currency fly-ins: a zombie's coins added once when its burst ends, the icon count, the scatter
// and the bounce, the flight home, the frame flips and the counters' highlights.
#include <tuple>

#include "battle/fly/FlyInScene.h"
#include "battle/fly/SpawnMoney.h"
#include "battle/fly/SpawnMoneyManager.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "skills_test_support.h"

namespace battle_test {
namespace {

using bloomhold::SpawnChild;
using bloomhold::SpawnMoney;
using bloomhold::SpawnMoneyManager;

// All the tests here share one burst object, so a change to its settings holds for each later
// spawn in the same test.
class FlyInTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        Guides().GuidedFight.SetValue(true);
        UnlockAllZombies();
        BuildSkills();
        Runner().Step();
    }

    SpawnMoneyManager& Money() { return *Skills().spawnMoney; }
    SpawnMoney& Burst() { return *Money().Refs().from; }

    // Gives an empty list once the burst's parent is gone, so it is safe to ask after the end. The
    // pointers are raw and last only as long as the icons, so ask again after running time.
    std::vector<SpawnChild*> Icons() {
        std::vector<SpawnChild*> out;
        if (engine::GameObject* burst = Burst().currencyParent.Get())
            for (engine::GameObject* icon : burst->Children())
                if (auto* child = icon->GetComponent<SpawnChild>()) out.push_back(child);
        return out;
    }
};

TEST_F(FlyInTest, AZombiesCoinsAreAddedOnceWhenItsBurstIsOver) {
    // The road a dying zombie's coins take.
    Progress().CurCoin.SetValue("0");
    int arrivals = 0;
    // The coins are credited only inside the callback, so the balance shows both when it ran and
    // how often.
    Enemies().Refs().coinFlights->SpawnCoinOverField({34.0f, 4.0f, 0.0f}, [&] {
        ++arrivals;
        Progress().AddCoin("300");
    });
    ASSERT_TRUE(Burst().currencyParent);
    // It bursts where the screen shows the zombie: its region is drawn into the screen's top.
    const engine::Vec3 origin = Burst().currencyParent->transform().Position();
    // The burst is not at the field position (34, 4) that was passed in: that point is mapped to
    // (1, 5.26) before the icons are placed.
    EXPECT_NEAR(origin.x, 1.0f, 1e-4f);
    EXPECT_NEAR(origin.y, 5.26f, 1e-4f);
    EXPECT_EQ(arrivals, 0);
    Runner().RunForGameSeconds(1.0);
    EXPECT_EQ(Progress().CurCoin.GetValue(), "0");  // still flying
    // The parent disappears when the burst ends, which makes it the sign of completion; the
    // callback must have run by then.
    ASSERT_TRUE(Runner().RunUntil([&] { return !Burst().currencyParent; }, 600));
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Progress().CurCoin.GetValue(), "300");
    // Five more seconds would bring out a second, late callback.
    Runner().RunForGameSeconds(5.0);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Progress().CurCoin.GetValue(), "300");
}

TEST_F(FlyInTest, ABurstAsksForFiveIconsWithinTheSettingsBounds) {
    // Five icons are wanted and then held within the bounds: 3 to 3 gives 3, 6 to 9 raises it to
    // 6, and 1 to 8 leaves 5.
    for (const auto& [minIcon, maxIcon, expected] : std::vector<std::tuple<int, int, std::size_t>>{{3, 3, 3}, {6, 9, 6}, {1, 8, 5}}) {
        SCOPED_TRACE(expected);
        Burst().settings.minIcon = minIcon;
        Burst().settings.maxIcon = maxIcon;
        int done = 0;
        Money().SpawnCoin({0.0f, 0.0f, 0.0f}, [&] { ++done; });
        Runner().RunForRealSeconds(0.6);  // every icon released
        EXPECT_EQ(Icons().size(), expected);
        // The burst has to be over before the next round changes its settings and looks at its
        // icons.
        ASSERT_TRUE(Runner().RunUntil([&] { return !Burst().currencyParent; }, 600));
        EXPECT_EQ(done, 1);
    }
}

TEST_F(FlyInTest, IconsScatterRestAndFlyToTheCounter) {
    // Without the drop the icons stay where the scatter puts them, so no bounce is counted.
    Burst().settings.isDrop = false;
    Burst().settings.range = 1.0f;
    const engine::Vec3 counter = Money().Refs().to ? Money().Refs().to->transform().Position() : engine::Vec3{};
    Money().SpawnCoin({0.0f, 0.0f, 0.0f}, {});
    Runner().RunForRealSeconds(0.6);
    std::vector<SpawnChild*> icons = Icons();
    ASSERT_EQ(icons.size(), 5u);
    for (SpawnChild* icon : icons) {
        // The burst starts at the origin, so an icon's distance from zero is its scatter, limited
        // by the range of 1.
        EXPECT_LE(icon->transform().Position().Length(), 1.0f + 1e-4f);
        EXPECT_EQ(icon->Bounces(), 0);
        EXPECT_FALSE(icon->IsFlying());
        EXPECT_EQ(icon->TargetPos(), counter);
    }
    ASSERT_TRUE(Runner().RunUntil([&] { return !icons.empty() && icons.front()->IsFlying(); }, 120));
    // The first icon has just left; the others have to leave and arrive within this time too.
    Runner().RunForGameSeconds(0.6);
    EXPECT_TRUE(Icons().empty());  // every icon arrived and went
}

TEST_F(FlyInTest, DroppedIconsBounceTheirCountThenRestOnTheFloor) {
    bloomhold::SpawnMoneySettings& s = Burst().settings;
    s.isDrop = true;
    // Two bounces after the first jump make three peaks in all.
    s.dropCount = 2.0f;
    s.dropUpSpeed = 10.0f;
    s.dropUpSpeedWeaken = 0.7f;
    // A long rest keeps the icon from flying home while its bounces are being watched.
    s.timeToStop = 6.0f;
    // With a single icon, the one followed below is the one that was spawned.
    s.minIcon = s.maxIcon = 1;
    Money().SpawnCoin({0.0f, 2.0f, 0.0f}, {});
    Runner().Step();
    ASSERT_EQ(Icons().size(), 1u);
    SpawnChild& icon = *Icons().front();
    EXPECT_GE(icon.FloorDepth(), s.dropY + s.dropYOffsetMin);
    EXPECT_LE(icon.FloorDepth(), s.dropY + s.dropYOffsetMax);
    // The floor lies below the spawn point by the drawn depth, and the spawn height here is 2.
    EXPECT_FLOAT_EQ(icon.LandingPos().y, 2.0f - icon.FloorDepth());

    // Rises off the floor once the scatter is over: the first jump at dropUpSpeed, then the two
    // weaker bounces.
    Runner().RunForGameSeconds(s.timeToBoom + 0.05);
    std::vector<float> peaks;
    float height = 0.0f;
    bool up = false;
    for (int frame = 0; frame < 300; ++frame) {
        Runner().Step();
        const float h = icon.transform().Position().y - icon.LandingPos().y;
        // Two limits keep one jump from counting twice: a peak opens above 0.02 and closes only at
        // 1e-5 or less, so heights in between change nothing.
        if (h > 0.02f) {
            if (!up) peaks.push_back(0.0f);
            up = true;
            peaks.back() = std::max(peaks.back(), h);
        } else if (h <= 1e-5f) {
            up = false;
        }
        height = h;
    }
    EXPECT_EQ(icon.Bounces(), 2);
    ASSERT_EQ(peaks.size(), 3u);
    EXPECT_GT(peaks[0], peaks[1]);
    EXPECT_GT(peaks[1], peaks[2]);
    EXPECT_FLOAT_EQ(height, 0.0f);  // resting on the floor until the flight
    EXPECT_FALSE(icon.IsFlying());
}

TEST_F(FlyInTest, IconsFlipThroughTheirFrames) {
    Money().SpawnCoin({0.0f, 0.0f, 0.0f}, {});
    Runner().Step();
    ASSERT_FALSE(Icons().empty());
    auto* frames = Icons().front()->GetComponent<bloomhold::SpawnChildUpdata>();
    ASSERT_NE(frames, nullptr);
    auto* renderer = Icons().front()->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(renderer->GetSprite(), frames->sprites.front());
    Runner().RunForGameSeconds(0.25);  // three flips of 0.07 s (and a frame)
    // NextFrame runs one ahead of the picture: it is 3 while sprites[2] is on screen.
    EXPECT_EQ(frames->NextFrame(), 3u);
    EXPECT_EQ(renderer->GetSprite(), frames->sprites[2]);
}

TEST_F(FlyInTest, WithoutABurstTheRewardArrivesAtOnce) {
    engine::GameObject& bare = Scene().CreateObject("BareMoney");
    SpawnMoneyManager& manager = bare.AddComponent<SpawnMoneyManager>();
    int done = 0;
    // This manager has no burst to play, so it runs the callback inside the call, without a frame.
    // Otherwise the reward would be lost along with the animation.
    manager.SpawnCoin({}, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST_F(FlyInTest, ACounterHighlightLastsTwoRealSeconds) {
    engine::GameObject& coin = *Money().Refs().objCoin;
    engine::GameObject& diamond = *Money().Refs().objSun;
    engine::GameObject& star = *Money().Refs().objStar;
    // Only 1 to 3 name a counter (coin, star, diamond); 0 and 4 lie just outside and must light
    // nothing.
    Money().ShowEffect(0);
    Money().ShowEffect(4);
    EXPECT_FALSE(coin.ActiveSelf() || diamond.ActiveSelf() || star.ActiveSelf());
    Money().ShowEffect(3);
    EXPECT_TRUE(diamond.ActiveSelf());
    // Lighting the star does not put out the diamond, which is still on 1.9 seconds later.
    Money().ShowEffect(2);
    EXPECT_TRUE(star.ActiveSelf());
    Time().Pause();  // the reward popup that calls it pauses game time
    Runner().RunForRealSeconds(1.9);
    EXPECT_TRUE(diamond.ActiveSelf());
    // 1.9 and 0.2 make 2.1 real seconds, just past the limit, although game time has stood still.
    Runner().RunForRealSeconds(0.2);
    EXPECT_FALSE(star.ActiveSelf());
    Money().ShowEffect(1);
    EXPECT_TRUE(coin.ActiveSelf());
    // A new highlight starts again from the full two seconds, with nothing carried over from the
    // one that ran out.
    EXPECT_FLOAT_EQ(Money().HighlightLeft(), 2.0f);
}

}  // namespace
}  // namespace battle_test
