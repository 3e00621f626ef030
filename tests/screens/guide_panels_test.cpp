// Speech panels, the typewriter, and the overlays' pass-through to what lies below.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "guide_test_support.h"
#include "screens/guide/GuidePassThrough.h"
#include "screens/guide/GuidePlacePet.h"

namespace {

using bloomhold::TypewriterEffect;
using guide_test::GuideFixture;
using guide_test::PressProbe;

// Puts the label and the typewriter on one object, so the effect's output can be read straight
// from `text`. Both pointers lead to components owned by the runner's scene, so a Typer must not
// be used once its runner is gone.
struct Typer {
    explicit Typer(engine::HeadlessRunner& runner) {
        engine::GameObject& object = runner.scene().CreateObject("Typed");
        text = &object.AddComponent<engine::Text>();
        typer = &object.AddComponent<TypewriterEffect>();
    }
    engine::Text* text;
    TypewriterEffect* typer;
};

TEST(TypewriterTest, TypesInRealTimeAndFinishesOnceTheCountPassesTheLength) {
    engine::HeadlessRunner runner(0.125);  // exact steps: no float boundary at 2.5 s
    Typer t(runner);
    int finished = 0;
    const std::string text = "abcdefghijklmnopqrstuvwxy";  // 25 characters
    // At 10 characters a second, 25 characters need 2.5 s. The callback captures `finished` by
    // reference and counts up, so a second completion would show as 2.
    t.typer->Show(text, [&] { ++finished; }, 10);
    EXPECT_EQ(t.text->GetText(), "");
    engine::Time::SetTimeScale(0.0f);  // typing ignores the game-time scale
    // The first check sees no elapsed time, so n steps reach (n - 1) * 0.125 s: nine steps give
    // 1.0 s and ten characters.
    runner.Step(9);                      // checks at 0 .. 1.0 s
    EXPECT_EQ(t.text->GetText(), "abcdefghij");
    // Now 21 steps in all, 20 * 0.125 = 2.5 s. A count equal to the length shows the whole text
    // but does not end the typing; the count has to exceed it.
    runner.Step(12);                     // the check at 2.5 s shows all 25, still typing
    EXPECT_EQ(t.text->GetText(), text);
    EXPECT_TRUE(t.typer->isTyping);
    EXPECT_EQ(finished, 0);
    runner.Step();                       // 2.625 s: 26 > 25
    EXPECT_FALSE(t.typer->isTyping);
    EXPECT_EQ(finished, 1);
    runner.Step(5);
    t.typer->FinishType();               // not typing: nothing
    EXPECT_EQ(finished, 1);
    // The time scale is global and no fixture restores it here, so leaving it at 0 would freeze
    // game time for later tests in the same process.
    engine::Time::SetTimeScale(1.0f);
}

TEST(TypewriterTest, SpeedBelowOneTypesOneCharacterASecondAndNeverCutsACharacter) {
    engine::HeadlessRunner runner(0.5);
    Typer t(runner);
    // A speed of 0 is raised to 1, so the text still advances. The letters before "w" take two
    // bytes each in UTF-8, which makes the string eight bytes but five characters; cutting by
    // bytes would split a letter.
    t.typer->Show("żółw!", nullptr, 0);
    EXPECT_EQ(t.typer->CharsPerSecond(), 1);
    runner.Step(5);  // checks at 0, 0.5, .. 2.0 s
    EXPECT_EQ(t.text->GetText(), "żó");
    EXPECT_EQ(TypewriterEffect::CharacterCount("żółw!"), 5u);
    EXPECT_EQ(TypewriterEffect::Prefix("żółw!", 3), "żół");
    // A count beyond the end yields the whole string, so callers need not clamp it first.
    EXPECT_EQ(TypewriterEffect::Prefix("żółw!", 9), "żółw!");
}

TEST(TalkDisplayTest, APressFinishesTypingAndTheNextRunsTheNextActionOnce) {
    GuideFixture f;
    bloomhold::TalkDisplay& talk = *f.Guide().Refs().talks[0];
    int done = 0, next = 0, later = 0;
    talk.Show("Old Gardener", "A long line that takes a while to type", [&] { ++done; }, "", "");
    // The action registers its own successor while it runs. If the panel cleared its stored action
    // after the call rather than before it, the successor would be lost and `later` would stay 0.
    talk.RegisterNextGuide([&] {
        ++next;
        talk.RegisterNextGuide([&] { ++later; });  // registered during the call: kept
    });
    // Three frames leave the line partly typed, so the first click has something to finish. With
    // the text already whole, that click would run the next action instead.
    f.runner.Step(3);
    f.driver.Click(talk.gameObject());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(next, 0);
    EXPECT_EQ(talk.Refs().typewriterEffect->GetComponent<engine::Text>()->GetText(),
              "A long line that takes a while to type");
    EXPECT_EQ(talk.Refs().nameTxt->GetText(), "Old Gardener");
    f.driver.Click(talk.gameObject());
    EXPECT_EQ(next, 1);
    // The first of these clicks runs the successor, the second finds no action left. `later` at 1
    // shows that an action is used up by its press.
    f.driver.Click(talk.gameObject());
    f.driver.Click(talk.gameObject());
    EXPECT_EQ(later, 1);
    EXPECT_EQ(next, 1);
}

// An overlay over a button with a label on it; the overlay's target covers the button.
class OverlayFixture : public GuideFixture {
public:
    // Runs after the GuideFixture constructor, so the guide scene is already active. The button
    // spans -150 to 150 across and the decoration -700 to -500, so a tap on one cannot hit the
    // other. The closing step gives the new objects a frame before a test reads their positions.
    OverlayFixture() {
        engine::GameObject& layer = *ui.normalLayer;
        button = &Make(layer, "Button", {0.0f, 0.0f}, {300.0f, 150.0f});
        button->AddComponent<engine::Image>().SetRaycastTarget(true);
        probe = &button->AddComponent<PressProbe>();
        engine::GameObject& label = Make(*button, "Label", {0.0f, 0.0f}, {200.0f, 60.0f});
        label.AddComponent<engine::Image>().SetRaycastTarget(true);  // takes no events itself
        decoration = &Make(layer, "Decoration", {-600.0f, 0.0f}, {200.0f, 200.0f});
        decoration->AddComponent<engine::Image>().SetRaycastTarget(true);
        // Shares the tag that MakeOverlay gives the overlay itself, so the pass-through treats
        // this image as part of the mask, not as something to press.
        decoration->SetTag("GuideMask");
        runner.Step();
    }

    // Builds a full-screen overlay on the canvas whose target has the button's size. `targetAt` is
    // measured from the canvas centre: {0, 0} puts it over the button, {-600, 0} over the
    // decoration. The overlay is already shown on return, and its completions add to
    // `completions`.
    bloomhold::GuideWindow& MakeOverlay(bloomhold::IgnoreType type, engine::Vec2 targetAt) {
        engine::GameObject& object = runner.scene().CreateObject("TestOverlay", &ui.canvas->gameObject());
        bloomhold::StretchFull(object);
        object.SetTag("GuideMask");
        object.AddComponent<engine::Image>().SetRaycastTarget(true);
        engine::GameObject& target = Make(object, "Target", targetAt, {300.0f, 150.0f});
        auto& overlay = object.AddComponent<bloomhold::GuideWindow>(type, engine::Ref<engine::GameObject>(&target));
        overlay.Show([this] { ++completions; });
        runner.Step();
        return overlay;
    }

    // Both anchors sit at the parent's centre, so `size` is the real size and `at` the offset from
    // that centre. With anchors apart, the size delta would be added to the parent's extent
    // instead.
    static engine::GameObject& Make(engine::GameObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size) {
        engine::GameObject& node = parent.scene().CreateObject(std::move(name), &parent);
        engine::RectTransform& rect = node.AddRectTransform();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return node;
    }

    // Taken from the laid-out object, so taps still land if the canvas scale or the button's place
    // changes.
    engine::Vec2 Centre() { return engine::UiDriver::ScreenPointOf(*button); }

    engine::GameObject* button = nullptr;
    engine::GameObject* decoration = nullptr;
    PressProbe* probe = nullptr;
    int completions = 0;
};

TEST(GuideOverlayTest, AClickPassesToTheFirstOtherHitOnlyInsideTheTargetAndOnce) {
    OverlayFixture f;
    bloomhold::GuideWindow& overlay = f.MakeOverlay(bloomhold::IgnoreType::Click, {0.0f, 0.0f});
    const engine::Vec2 centre = f.Centre();
    // The target is 150 high and reaches 75 from its centre, so an offset of 300 falls well clear
    // of it.
    f.driver.Tap(centre + engine::Vec2{0.0f, 300.0f});  // outside the target
    EXPECT_EQ(f.probe->clicks, 0);
    EXPECT_EQ(f.completions, 0);
    f.driver.Tap(centre);  // on the label: the button above it takes the click
    EXPECT_EQ(f.probe->clicks, 1);
    EXPECT_EQ(f.probe->downs, 0);  // a click overlay hands on only the click
    EXPECT_EQ(f.completions, 1);
    EXPECT_TRUE(overlay.IsCompleted());
    f.driver.Tap(centre);  // completed: the button is not pressed twice
    EXPECT_EQ(f.probe->clicks, 1);
    EXPECT_EQ(f.completions, 1);
}

TEST(GuideOverlayTest, APressWhereOnlyMaskElementsLieReachesNothing) {
    OverlayFixture f;
    f.MakeOverlay(bloomhold::IgnoreType::Click, {-600.0f, 0.0f});  // over the tagged decoration
    // This tap is inside the target, so its position is not what holds it back. Completion stays
    // at 0 too: the overlay does not count a press that found no receiver.
    f.driver.Tap(engine::UiDriver::ScreenPointOf(*f.decoration));
    EXPECT_EQ(f.completions, 0);
    EXPECT_EQ(f.fieldProbe->clicks, 0);  // the field below the decoration takes clicks, but
    EXPECT_EQ(f.fieldProbe->downs, 0);   // only the first other hit could get one: none is left
}

TEST(GuideOverlayTest, ASliderOverlayCompletesOnThePressDown) {
    OverlayFixture f;
    f.MakeOverlay(bloomhold::IgnoreType::Slider, {0.0f, 0.0f});
    // Press and release are sent apart, so the completion can be pinned to the down event before
    // any release exists.
    f.driver.Press(f.Centre());
    EXPECT_EQ(f.probe->downs, 1);
    EXPECT_EQ(f.completions, 1);
    f.driver.Release();
    EXPECT_EQ(f.probe->ups, 1);  // the release is handed on without completing again
    EXPECT_EQ(f.probe->clicks, 0);
    EXPECT_EQ(f.completions, 1);
}

TEST(GuideOverlayTest, SceneOverlaysSitOverTheRealButtonOrStandIn) {
    GuideFixture f;
    // No player tab on this main screen: clickPlayer is a stand-in completing on its spot.
    int done = 0;
    bloomhold::GuideWindow& overlay = f.Overlay("clickPlayer");
    overlay.Show([&] { ++done; });
    f.runner.Step();
    EXPECT_TRUE(overlay.standIn);
    f.driver.Tap({540.0f, 1800.0f});
    EXPECT_EQ(done, 0);
    f.TapOverlayTarget("clickPlayer");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(f.fieldProbe->downs + f.fieldProbe->clicks, 0);  // nothing was handed on
    overlay.Hide();
    // A fixed total for the whole guide scene; adding or removing an overlay there means changing
    // this number.
    EXPECT_EQ(f.Guide().Refs().overlays.size(), 25u);
    EXPECT_EQ(f.Overlay("clickToSpawnBean").ignoreType, bloomhold::IgnoreType::Slider);
    EXPECT_FALSE(f.Overlay("clickToSpawnBean").standIn);
}

TEST(GuideOverlayTest, AnOverlayWhoseScreenShowsTheButtonSitsOverItAndHandsThePressOn) {
    GuideFixture f(guide_test::RewardPopup::ClaimAction, true);
    bloomhold::UIManager::Instance()->ShowWindow(bloomhold::WindowName::MainWindow);
    // The window gets half a real second before the overlay is shown, so the overlay meets a main
    // screen that is already up.
    f.runner.RunForRealSeconds(0.5);
    int done = 0;
    bloomhold::GuideWindow& overlay = f.Overlay("clickPlayer");
    overlay.Show([&] { ++done; });
    f.runner.Step();
    EXPECT_FALSE(overlay.standIn);
    const engine::Vec2 tab = engine::UiDriver::ScreenPointOf(f.playerTab->gameObject());
    const engine::Vec2 target = engine::UiDriver::ScreenPointOf(*overlay.Target());
    // Tab and target hang under different parents, so they are compared as screen points, with one
    // unit left for rounding.
    EXPECT_NEAR(target.x, tab.x, 1.0f);
    EXPECT_NEAR(target.y, tab.y, 1.0f);
    f.TapOverlayTarget("clickPlayer");
    EXPECT_EQ(f.playerTab->clicks, 1);
    EXPECT_EQ(done, 1);
}

TEST(GuideOverlayTest, ThePlacePetOverlayCompletesWhenADragEndsOnSomething) {
    GuideFixture f;
    // Counts the three stages of a drag apart, so a drag that starts but is not ended on the
    // receiver would show up as unequal counts.
    struct DragProbe final : engine::Component, engine::IBeginDragHandler, engine::IDragHandler, engine::IEndDragHandler {
        void OnBeginDrag(engine::PointerEventData&) override { ++begins; }
        void OnDrag(engine::PointerEventData&) override { ++drags; }
        void OnEndDrag(engine::PointerEventData&) override { ++ends; }
        int begins = 0, drags = 0, ends = 0;
    };
    // Sits on the full-screen field, so a drag handed on by the overlay finds a receiver wherever
    // it goes.
    auto& drop = f.fieldProbe->gameObject().AddComponent<DragProbe>();
    bloomhold::GuidePlacePet& place = *f.Guide().Refs().guidePlacePet;
    int done = 0;
    place.Show([&] { ++done; });
    f.runner.Step();
    const engine::Vec2 from = engine::UiDriver::ScreenPointOf(*place.Target());
    f.driver.Drag(from, from + engine::Vec2{100.0f, 0.0f});
    EXPECT_EQ(drop.begins, 1);
    // The number of move events depends on how the driver splits the path, so just a lower bound
    // is checked; begin and end must come exactly once.
    EXPECT_GE(drop.drags, 1);
    EXPECT_EQ(drop.ends, 1);
    EXPECT_EQ(done, 1);
    // Completing also takes the overlay off the screen, without a Hide call from the test.
    EXPECT_FALSE(place.gameObject().ActiveInHierarchy());
}

}  // namespace
