// The fight's touch surface, driven through the engine's input: taps pick a drop or show a
// touch effect and always ask for a bean at the finger's x; a finger held down picks whatever
// comes under it; a guide step lets go of the press; the tutorial hand.

#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "engine/ui/UiDriver.h"
#include "hero_test_support.h"

namespace {

using engine::Vec3;
using bloomhold::BeanSpawner;
using bloomhold::Bullet;
using bloomhold::CoinSpawner;
using bloomhold::DropableManager;
using hero_test::HeroTest;

class TouchTest : public HeroTest {
protected:
    engine::UiDriver& Finger() {
        if (!finger_) finger_ = std::make_unique<engine::UiDriver>(Runner());
        return *finger_;
    }
    const engine::Camera& Camera() { return *Battle().mainCamera; }
    void Tap(Vec3 at) {
        Finger().PressWorld(at, Camera());
        Finger().Release();
    }
    bloomhold::FightTouch& Touch() { return *Battle().hero.fightTouch; }
    // The effect objects of a pool that are showing now.
    static std::vector<engine::GameObject*> Showing(const bloomhold::FightTouch& touch, bool hits) {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* child : touch.gameObject().Children())
            if (child->ActiveSelf() && child->Name() == (hits ? "HitEffect" : "TouchEffect")) out.push_back(child);
        return out;
    }

private:
    std::unique_ptr<engine::UiDriver> finger_;
};

TEST_F(TouchTest, ATapOnEmptyFieldShowsATouchEffectAndDropsABeanAtTheFingersX) {
    BuildField();
    Tap({1.5f, -4.0f, 0.0f});
    const auto touches = Showing(Touch(), false);
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_TRUE(engine::Near(touches[0]->transform().Position(), {1.5f, -4.0f, 0.0f}, 0.02f));
    EXPECT_TRUE(Showing(Touch(), true).empty());
    ASSERT_EQ(BeanCount(), 1);
    EXPECT_NEAR(Beans().ActiveItems()[0]->transform().Position().x, 1.5f, 0.02f);
    Runner().RunForGameSeconds(0.6);
    EXPECT_TRUE(Showing(Touch(), false).empty());  // back in its pool after 0.5 s
}

TEST_F(TouchTest, ATapOnABeanSendsItToTheMagazineAndStillDropsANewOne) {
    BuildField();
    Bullet& bean = BeanAt(-2.0f, -3.0f);
    Tap({-2.05f, -3.0f, 0.0f});
    EXPECT_TRUE(bean.IsTouched());
    EXPECT_TRUE(bean.IsLoading());
    EXPECT_EQ(Showing(Touch(), true).size(), 1u);
    EXPECT_TRUE(Showing(Touch(), false).empty());
    ASSERT_EQ(BeanCount(), 2);
    EXPECT_NEAR(Beans().ActiveItems()[1]->transform().Position().x, -2.05f, 0.02f);
    EXPECT_FALSE(Touch().IsPressed());
}

TEST_F(TouchTest, ASwipePicksEveryUntouchedDropItPasses) {
    BuildField();
    Bullet& a = BeanAt(-3.0f, -2.0f);
    Bullet& b = BeanAt(-1.0f, -2.0f);
    Bullet& c = BeanAt(1.0f, -2.0f);
    engine::Time::SetTimeScale(0.0f);  // picked beans stay on their way (touched) meanwhile
    Finger().DragWorld({-3.0f, -2.0f, 0.0f}, {1.0f, -2.0f, 0.0f}, Camera(), 8);
    EXPECT_TRUE(a.IsTouched());
    EXPECT_TRUE(b.IsTouched());
    EXPECT_TRUE(c.IsTouched());
    EXPECT_EQ(BeanCount(), 4);  // only the touch-down asked for a bean
}

TEST_F(TouchTest, AFingerHeldStillPicksABeanThatLandsUnderIt) {
    BuildField();
    Finger().PressWorld({2.0f, -5.0f, 0.0f}, Camera());
    ASSERT_TRUE(Touch().IsPressed());
    Runner().Step(3);
    Bullet& bean = BeanAt(2.0f, -5.0f);
    EXPECT_FALSE(bean.IsTouched());
    Runner().Step();
    EXPECT_TRUE(bean.IsTouched());
    Finger().Release();
}

TEST_F(TouchTest, AGuideStepBeginningLetsGoOfThePressUntilTheNextTouch) {
    BuildField();
    Finger().PressWorld({2.0f, -5.0f, 0.0f}, Camera());
    Touch().OnGuideBegin();  // as the tutorial calls it when a step begins
    EXPECT_FALSE(Touch().IsPressed());
    Bullet& bean = BeanAt(2.0f, -5.0f);
    Runner().Step(2);
    EXPECT_FALSE(bean.IsTouched());
    Finger().Release();
    Tap({2.0f, -5.0f, 0.0f});
    EXPECT_TRUE(bean.IsTouched());
}

TEST_F(TouchTest, TheHandShowsWhenTheFieldRunsLowOnBeansFromMissionOneOn) {
    BuildField(0);
    engine::GameObject& hand = *Battle().hero.guideClick;
    Runner().Step();
    EXPECT_FALSE(hand.ActiveSelf());  // the tutorial fights
    Tap({0.0f, -3.0f, 0.0f});
    EXPECT_EQ(BeanCount(), 0);  // and no bean for a touch there

    Progress().CurMission.SetValue(1);
    Runner().Step();
    EXPECT_TRUE(hand.ActiveSelf());
    FillBeans(5);
    Runner().Step();
    EXPECT_FALSE(hand.ActiveSelf());
    DropableManager::Release(*Beans().ActiveItems().front());
    Runner().Step();
    EXPECT_TRUE(hand.ActiveSelf());
}

}  // namespace
