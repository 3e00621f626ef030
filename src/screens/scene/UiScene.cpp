/*
 * Registers one object template per catalog window, then assembles the UI half of the scene from
 * those templates. Registration picks a builder by window id and files it under a path;
 * BuildUiScene instantiates by the same path beneath the window layer, adds the tips, guide,
 * adaptation and spotlight parts, and activates the root last. SetWindowBuilder only edits a table
 * that registration reads, so it takes effect at the next registration, which BuildUiScene runs as
 * its first step.
 */
#include "screens/scene/UiScene.h"

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "screens/adapt/AdaptScene.h"
#include "screens/failed/FailedTemplates.h"
#include "screens/guide/GuideScene.h"
#include "screens/scene/WindowTemplates.h"
#include "screens/settings/SettingTemplates.h"
#include "screens/spotlight/SpotlightScene.h"
#include "screens/tips/TipsScene.h"
#include "screens/windows/WindowCatalog.h"

namespace bloomhold {

namespace {

// Registration and instantiation both take their key from here, so the two cannot drift apart.
std::string TemplatePath(WindowName id) { return "UI\\" + WindowNameText(id); }

// A function-local static is constructed on first use, so a caller can add a builder however early
// it runs.
std::map<WindowName, std::function<void(engine::GameObject&)>>& HigherBuilders() {
    static std::map<WindowName, std::function<void(engine::GameObject&)>> builders;
    return builders;
}

}  // namespace

void RegisterWindowTemplates() {
    for (const WindowSettings& settings : SceneWindows()) {
        engine::Templates::Builder builder;
        // The ids listed as cases keep their fixed builder; the table is consulted only for the
        // others.
        switch (settings.id) {
            // Default arguments are not part of a function's type, so BuildFightWindow with its
            // optional battle needs a lambda to be callable with the root alone.
            case WindowName::FightWindow: builder = [](engine::GameObject& root) { BuildFightWindow(root); }; break;
            case WindowName::LoadingWindow: builder = BuildLoadingWindow; break;
            case WindowName::MainWindow: builder = BuildMainWindow; break;
            case WindowName::FightFailedWindow: builder = [](engine::GameObject& root) { BuildFightFailedWindow(root); }; break;
            case WindowName::PassWindow: builder = BuildPassWindow; break;
            case WindowName::SlideToastWindow: builder = BuildSlideToastWindow; break;
            case WindowName::SettingWindow: builder = BuildSettingWindow; break;
            case WindowName::StartWindow: builder = BuildStartWindow; break;
            default:
                if (auto it = HigherBuilders().find(settings.id); it != HigherBuilders().end())
                    builder = it->second;
                else
                    builder = [settings](engine::GameObject& root) { BuildPlaceholderWindow(root, settings); };
        }
        engine::Templates::Register(TemplatePath(settings.id), std::move(builder));
    }
}

void SetWindowBuilder(WindowName id, std::function<void(engine::GameObject&)> builder) {
    if (builder)
        HigherBuilders()[id] = std::move(builder);
    else
        HigherBuilders().erase(id);
}

UiScene BuildUiScene(engine::Scene& scene, const UiRootOptions& options) {
    RegisterWindowTemplates();
    UiScene built;
    built.ui = BuildUiRoot(scene, options);
    for (const WindowSettings& settings : SceneWindows()) {
        engine::GameObject* window = engine::Instantiate(TemplatePath(settings.id), built.ui.windows.Get());
        if (window == nullptr) continue;  // logged by the template store
        window->SetActive(false);
        // The counters are looked up by path, so these strings must match the node names
        // BuildMainWindow gives its children.
        if (settings.id == WindowName::MainWindow) {
            built.coinTr = window->Find("TopBar/Coin/Icon");
            built.diamondTr = window->Find("TopBar/Diamond/Icon");
        }
    }
    BuildTipsLayer(built.ui);   // the quest banners and tips, above the popups
    built.guide = BuildGuideScene(built.ui);  // the tutorial's panels and overlays, above the popups
    BuildScreenAdaptation(built.ui);  // the banner's room, laid out once loading is over
    BuildSpotlightLayer(built.ui);    // the spotlight guide, above everything
    ActivateUiRoot(built.ui);
    return built;
}

}  // namespace bloomhold
