/*
 * Stands up a playable tutorial in one object and gives tests short calls to drive it and read the
 * outcome. GuideFixture loads tables, resets the singletons, builds the UI root and the chosen
 * windows, then adds the guide scene, activates everything and swaps in logging actions before the
 * first frame. Input goes in through the UiDriver; results come back from the probes' counters,
 * the `calls` log and the native recorder. Singletons and the asset root are process-wide, so two
 * fixtures must not be alive at once.
 */
#pragma once
// The tutorial on a bare UI frame: the guide objects of the game's scene, a stand-in reward
// popup that takes a claim action, a full-screen "Field" below every window that counts the
// presses reaching it, the small guide table of tests/fixtures/guides, a recording native
// side for the analytics and the battle actions replaced by a log.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiDriver.h"
#include "foundation/core/Singleton.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "platform/support/RecordingNativeChannel.h"
#include "screens/guide/GuideManager.h"
#include "screens/guide/GuideScene.h"
#include "screens/guide/GuideWindow.h"
#include "screens/guide/RewardClaim.h"
#include "screens/guide/TalkDisplay.h"
#include "screens/guide/TypewriterEffect.h"
#include "support/ProcessGuard.h"

namespace guide_test {

using bloomhold::WindowName;

// Has no button: a test plays the player's part by calling Claim(). Implementing
// IRewardClaimAction is what lets the tutorial hand it an action.
class FakeRewardWindow final : public bloomhold::UIBaseWindow, public bloomhold::IRewardClaimAction {
public:
    WindowName GetWindowName() const override { return WindowName::RewardWindow; }
    bloomhold::WindowType GetWindowType() const override { return bloomhold::WindowType::Top; }
    // A new action replaces one still waiting, which is then dropped without running.
    void SetClaimAction(std::function<void()> action) override { claim_ = std::move(action); }
    // The action is moved out and the member cleared before the call, so it runs once and may
    // itself set a new action that survives. Clearing is explicit because a moved-from
    // std::function has no guaranteed state. With nothing set, the call does nothing.
    void Claim() {
        std::function<void()> claim = std::move(claim_);
        claim_ = nullptr;
        if (claim) claim();
    }
    bool HasClaim() const { return static_cast<bool>(claim_); }

private:
    std::function<void()> claim_;
};

// A reward popup that knows nothing of the tutorial: only a claim button that closes it.
class ProbeMainWindow final : public bloomhold::UIBaseWindow {
public:
    // The name under which UIManager is asked to show this window; the window type stays whatever
    // the base class gives.
    WindowName GetWindowName() const override { return WindowName::MainWindow; }
};

// Answers to the same name and type as FakeRewardWindow but offers no claim interface, so the
// tutorial cannot give it an action. The fixture adds the "BtnClaim" button that hides it.
class ButtonRewardWindow final : public bloomhold::UIBaseWindow {
public:
    WindowName GetWindowName() const override { return WindowName::RewardWindow; }
    bloomhold::WindowType GetWindowType() const override { return bloomhold::WindowType::Top; }
};

// Picks which popup the fixture builds: ClaimAction fills `reward`, ClaimButton fills
// `claimButton`, and None leaves both null.
enum class RewardPopup { ClaimAction, ClaimButton, None };

// Counts the presses that reach it (down, up, click).
class PressProbe final : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override { ++downs; }
    void OnPointerUp(engine::PointerEventData&) override { ++ups; }
    void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
    // Running totals that are not reset, so a test compares against everything since the fixture
    // was built.
    int downs = 0, ups = 0, clicks = 0;
};

class GuideFixture {
public:
    // `mainTabs`: a main screen with a player tab at "Tabs/BtnPlayer" (a press probe).
    explicit GuideFixture(RewardPopup popup = RewardPopup::ClaimAction, bool mainTabs = false) {
        // The configuration tables of the store fixtures; the guide table of its own.
        const std::filesystem::path fixtures(BLOOMHOLD_TEST_FIXTURES);
        // Load() has to run while the root points at the store tables. The root then moves to the
        // guide fixtures and stays there, so later text loads read from that folder.
        engine::TextAssets::SetRoot(fixtures / "stores");
        guard.InstallTables(
            std::make_shared<const bloomhold::ConfigTables>(bloomhold::ConfigTables::Load()));
        engine::TextAssets::SetRoot(fixtures / "guides");
        // Drops instances left by an earlier test before anything below can pick them up.
        bloomhold::Singletons::ResetAll();
        // Installed ahead of the UI, so native calls made while the scene is being built are
        // recorded too.
        native = &platform_test::RecordingNativeChannel::Install(runner.engine());
        ui = bloomhold::BuildUiRoot(runner.scene());
        if (popup != RewardPopup::None) {
            engine::GameObject& object = runner.scene().CreateObject("RewardWindow", ui.windows.Get());
            bloomhold::StretchFull(object);
            if (popup == RewardPopup::ClaimAction) {
                reward = &object.AddComponent<FakeRewardWindow>();
            } else {
                auto& window = object.AddComponent<ButtonRewardWindow>();
                engine::GameObject& button = runner.scene().CreateObject("BtnClaim", &object);
                engine::RectTransform& rect = button.AddRectTransform();
                // Equal anchors pin the button to one point, half the width and a fifth of the
                // height, so the size delta below is its full size.
                rect.SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
                rect.SetSizeDelta({400.0f, 150.0f});
                button.AddComponent<engine::Image>().SetRaycastTarget(true);
                claimButton = &button.AddComponent<engine::Button>();
                // A press closes the popup and does nothing else; no claim action is involved.
                claimButton->OnClick().Subscribe(window, [&window] { window.Hide(); });
            }
        }
        if (mainTabs) {
            engine::GameObject& main = runner.scene().CreateObject("MainWindow", ui.windows.Get());
            bloomhold::StretchFull(main);
            main.AddComponent<ProbeMainWindow>();
            engine::GameObject& tabs = runner.scene().CreateObject("Tabs", &main);
            bloomhold::StretchFull(tabs);
            engine::GameObject& tab = runner.scene().CreateObject("BtnPlayer", &tabs);
            engine::RectTransform& rect = tab.AddRectTransform();
            rect.SetAnchors({0.8f, 0.6f}, {0.8f, 0.6f});
            rect.SetSizeDelta({200.0f, 120.0f});
            tab.AddComponent<engine::Image>().SetRaycastTarget(true);
            playerTab = &tab.AddComponent<PressProbe>();
        }
        engine::GameObject& field = runner.scene().CreateObject("Field", &ui.canvas->gameObject());
        bloomhold::StretchFull(field);
        field.AddComponent<engine::Image>().SetRaycastTarget(true);
        // As first sibling it lies beneath everything else on the canvas, so it receives a press
        // just when nothing above has kept it. A nonzero count on `fieldProbe` therefore means the
        // press got through.
        field.SetAsFirstSibling();
        fieldProbe = &field.AddComponent<PressProbe>();
        // Comes after the windows and tabs, so the objects that overlays may sit over exist by the
        // time the guide is built.
        manager = bloomhold::BuildGuideScene(ui);
        bloomhold::ActivateUiRoot(ui);
        // Replaced before the first runner step, so no frame runs with the real battle actions in
        // place.
        bloomhold::GuideActions& a = manager->actions;
        a.spawn6RedBean = [this] { calls.push_back("spawn6RedBean"); };
        a.playRebornHideAni = [this] { calls.push_back("PlayRebornHideAni"); };
        a.plantDead = [this] { calls.push_back("plantDead"); };
        a.reborn = [this] { calls.push_back("reborn"); };
        // The value is cut to a whole number toward zero: type "x" with 2.7 is logged as "apply x
        // 2".
        a.applyPlayerSkill = [this](std::string_view t, float v) { calls.push_back("apply " + std::string(t) + " " + std::to_string(static_cast<int>(v))); };
        a.unApplyPlayerSkill = [this](std::string_view t, float v) { calls.push_back("remove " + std::string(t) + " " + std::to_string(static_cast<int>(v))); };
        runner.Step();
    }

    // The body runs while all members are still alive, so the singletons are reset before the
    // scene and the preferences go away. The skeleton pause is global and would otherwise carry
    // over into the next test.
    ~GuideFixture() {
        engine::SkeletonAnimation::SetGlobalPause(false);
        bloomhold::Singletons::ResetAll();
    }
    // The logging lambdas hold `this` and the pointers lead into this fixture's own scene, so a
    // copy would share and outlive what it does not own.
    GuideFixture(const GuideFixture&) = delete;
    GuideFixture& operator=(const GuideFixture&) = delete;

    bloomhold::GuideManager& Guide() { return *manager; }
    bloomhold::GuideProgress& Progress() { return bloomhold::GuideProgress::Instance(); }
    engine::PreferenceStore& Store() { return prefs.Store(); }

    bloomhold::TalkDisplay* Talk() { return manager->CurrentTalk(); }
    // Covers both ways a panel can be absent: none is current, or the current one is inactive.
    bool TalkShown() { return Talk() != nullptr && Talk()->gameObject().ActiveInHierarchy(); }
    bool MaskShown() { return manager->Refs().guideMask->ActiveInHierarchy(); }
    // The lookup result is dereferenced at once, so the name has to be that of an existing
    // overlay.
    bloomhold::GuideWindow& Overlay(std::string_view name) { return *manager->Overlay(name); }

    // A tap on the panel on screen (its press area's centre).
    void PressTalk() { driver.Click(Talk()->gameObject()); }
    // Taps the panel until its text is whole (one tap finishes the typing).
    void FinishTalk() {
        // The check matters: a tap on a panel whose text is whole would run the step's
        // continuation instead.
        if (Talk()->Refs().typewriterEffect->isTyping) PressTalk();
    }
    // Finishes the typing, then taps once more: the step's panel continuation.
    void AdvanceTalk() {
        FinishTalk();
        PressTalk();
    }
    void TapOverlayTarget(std::string_view name) { driver.Click(*Overlay(name).Target()); }
    // Counts the recorded "LogEvent" calls whose first argument is a string equal to `name`. Calls
    // without arguments or with another type in first place are skipped, since get_if returns null
    // for them.
    std::size_t EventCount(std::string_view name) const {
        std::size_t n = 0;
        for (const auto& c : native->calls)
            if (c.method == "LogEvent" && !c.args.empty()) {
                const auto* event = std::get_if<std::string>(&c.args[0]);
                if (event != nullptr && *event == name) ++n;
            }
        return n;
    }

    process_test::ProcessGuard guard;  // first, so it ends last
    // Declared before the runner and so destroyed after it: the scene can still reach the
    // preferences while it is torn down.
    engine::ScopedMemoryPrefs prefs;
    engine::HeadlessRunner runner;
    // Needs the runner, so it has to stay declared below it.
    engine::UiDriver driver{runner};
    platform_test::RecordingNativeChannel* native = nullptr;
    bloomhold::UiRoot ui;
    FakeRewardWindow* reward = nullptr;
    engine::Button* claimButton = nullptr;
    // Null unless the fixture was built with `mainTabs`.
    PressProbe* playerTab = nullptr;
    PressProbe* fieldProbe = nullptr;
    engine::Ref<bloomhold::GuideManager> manager;
    // Replaced battle actions in the order they were called, so a test can check sequence as well
    // as presence.
    std::vector<std::string> calls;
};

}  // namespace guide_test
