/*
 * Builds a headless scene around the real UI managers and fills it with windows described by
 * ProbeSpec rows. The fixture makes the UI root first, adds the windows under ui.windows next and
 * activates the root last, unless the test asks to activate it later. From then on the probes
 * count their completions and write notes into one log shared by the fixture's windows, so a test
 * can read the order of events across windows from it.
 */
#pragma once
// A scene with the UI frame and a handful of probe windows that record what the window
// manager does to them.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/mask/UIMaskManager.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"

namespace ui_test {

using bloomhold::DisplayState;
using bloomhold::DisplayType;
using bloomhold::LucencyType;
using bloomhold::WindowName;
using bloomhold::WindowType;

// Settle() runs 1.0 second, so both lengths must stay well below that; a hide followed by a show
// takes 0.5.
inline constexpr float kShowSeconds = 0.3f;
inline constexpr float kHideSeconds = 0.2f;

// show/hide states reached from any state; lengths in seconds, 0 for none.
inline std::shared_ptr<const engine::AnimatorController> WindowController(float show, float hide) {
    engine::AnimatorControllerBuilder b("ProbeWindow");
    b.State("Idle");
    // A length of 0 leaves out the clip, the trigger and the state together, so a controller can
    // have a show animation and no hide animation.
    if (show > 0.0f) b.Clip("Show", show).Trigger("show").State("Shown", "Show").OnTrigger(engine::kAnyState, "Shown", "show");
    if (hide > 0.0f) b.Clip("Hide", hide).Trigger("hide").State("Gone", "Hide").OnTrigger(engine::kAnyState, "Gone", "hide");
    return b.Build();
}

// The fixture's table fills these fields by position, so their order matters. A row with just an
// id means Normal, Cover, Impenetrable and animated.
struct ProbeSpec {
    WindowName id;
    WindowType type = WindowType::Normal;
    DisplayType display = DisplayType::Cover;
    LucencyType lucency = LucencyType::Impenetrable;
    bool animated = true;
};

class ProbeWindow : public bloomhold::UIBaseWindow {
public:
    ProbeWindow(ProbeSpec spec, std::vector<std::string>* log) : spec_(spec), log_(log) {}

    WindowName GetWindowName() const override { return spec_.id; }
    WindowType GetWindowType() const override { return spec_.type; }
    DisplayType GetDisplayType() const override { return spec_.display; }
    LucencyType GetLucencyType() const override { return spec_.lucency; }

    void Refresh() override {
        ++refreshes;
        Note("refresh");
    }
    // The base version runs first, so the count rises and the routine starts only after the base's
    // own completion work.
    void ShowComplete() override {
        UIBaseWindow::ShowComplete();
        ++showCompletes;
        // Work a screen starts once it is open (a grant, a countdown): it must survive.
        work = StartRoutine(Work());
    }
    void HideComplete() override {
        UIBaseWindow::HideComplete();
        ++hideCompletes;
    }
    void OnWindowShow(WindowName name) override { Note("sees show " + bloomhold::WindowNameText(name)); }
    void OnWindowHide(WindowName name) override { Note("sees hide " + bloomhold::WindowNameText(name)); }

    int refreshes = 0;
    int showCompletes = 0;
    int hideCompletes = 0;
    engine::RoutineHandle work;

private:
    // Never ends by itself, so if the routine in work is found stopped, something outside it did
    // that.
    engine::Routine Work() {
        while (true) co_await engine::NextFrame();
    }
    // Each entry starts with this probe's own window: in "A sees show B", A was told and B is the
    // window shown. Without a log the note is dropped, while the public counters still run.
    // Completions are counted but not logged.
    void Note(const std::string& what) {
        if (log_ != nullptr) log_->push_back(bloomhold::WindowNameText(spec_.id) + " " + what);
    }

    ProbeSpec spec_;
    std::vector<std::string>* log_;
};

// Main (normal), Fight (normal, no animation), Failed and Daily (popups), Setting (popup,
// HidePopup, Penetrate), Loading (top, HideAll, no animation), Wheel (normal), Reward (top).
class UiFixture {
public:
    struct Options {
        engine::TimeMode mode = engine::TimeMode::Unscaled;
        std::vector<ProbeSpec> extra;
        bool defaults = true;  // the eight windows above
        bool activate = true;  // false: add windows of your own, then Activate()
    };

    UiFixture() : UiFixture(Options{}) {}
    explicit UiFixture(Options o) {
        const engine::TimeMode mode = o.mode;
        const std::vector<ProbeSpec>& extra = o.extra;
        const bool addDefaults = o.defaults;
        bloomhold::UiRootOptions options;
        options.animatorUpdateMode = mode;
        ui = bloomhold::BuildUiRoot(runner.scene(), options);
        std::vector<ProbeSpec> specs;
        if (addDefaults) {
            specs = {
                {WindowName::MainWindow},
                {WindowName::FightWindow, WindowType::Normal, DisplayType::Cover, LucencyType::Impenetrable, false},
                {WindowName::FightFailedWindow, WindowType::Popup},
                {WindowName::DailyWindow, WindowType::Popup},
                {WindowName::SettingWindow, WindowType::Popup, DisplayType::HidePopup, LucencyType::Penetrate},
                {WindowName::LoadingWindow, WindowType::Top, DisplayType::HideAll, LucencyType::Impenetrable, false},
                {WindowName::WheelWindow},
                {WindowName::RewardWindow, WindowType::Top},
            };
        }
        specs.insert(specs.end(), extra.begin(), extra.end());
        for (const ProbeSpec& spec : specs) Add(spec);
        if (o.activate) Activate();
    }

    void Activate() { bloomhold::ActivateUiRoot(ui); }

    // Lets a test add its own probe type, which must derive from ProbeWindow and take a spec and a
    // log pointer. The animated argument alone decides whether an Animator is added; spec.animated
    // is read only by Add().
    template <class W = ProbeWindow>
    W& AddAs(const ProbeSpec& spec, bool animated) {
        engine::GameObject& object = runner.scene().CreateObject("probe", ui.windows.Get());
        bloomhold::StretchFull(object);
        if (animated) object.AddComponent<engine::Animator>(WindowController(kShowSeconds, kHideSeconds));
        W& window = object.AddComponent<W>(spec, &log);
        probes.emplace_back(window);
        return window;
    }

    ProbeWindow& Add(const ProbeSpec& spec) { return AddAs<ProbeWindow>(spec, spec.animated); }

    // The first match in the order of adding wins, so an extra window that repeats a default's id
    // is not the one returned. An unknown id throws instead of handing back a null.
    ProbeWindow& W(WindowName id) {
        for (auto& p : probes)
            if (p && p->GetWindowName() == id) return *p;
        throw std::logic_error("no probe " + bloomhold::WindowNameText(id));
    }

    bloomhold::UIManager& Manager() { return *bloomhold::UIManager::Instance(); }
    bloomhold::UIMaskManager& Masks() { return *bloomhold::UIMaskManager::Instance(); }
    // Long enough for every show or hide animation to finish.
    void Settle() { runner.RunForRealSeconds(1.0); }

    engine::HeadlessRunner runner;
    bloomhold::UiRoot ui;
    std::vector<std::string> log;
    std::vector<engine::Ref<ProbeWindow>> probes;
};

}  // namespace ui_test
