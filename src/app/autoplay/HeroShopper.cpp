#include "app/autoplay/HeroShopper.h"

#include <array>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace bloomhold {

namespace {

// The part of an open window at `path` when it is on screen and takes presses.
engine::GameObject* Pressable(UIManager& ui, WindowName window, const char* path) {
    UIBaseWindow* shown = ui.IsShowWindow(window) ? ui.FindWindow(window) : nullptr;
    if (shown == nullptr || shown->GetDisplayState() != DisplayState::Show) return nullptr;
    engine::GameObject* part = shown->gameObject().Find(path);
    if (part == nullptr || !part->ActiveInHierarchy()) return nullptr;
    const engine::Button* button = part->GetComponent<engine::Button>();
    return button != nullptr && button->IsInteractable() ? part : nullptr;
}

bool Shown(const engine::GameObject* object, const char* path) {
    const engine::GameObject* part = object != nullptr ? object->Find(path) : nullptr;
    return part != nullptr && part->ActiveInHierarchy();
}

}  // namespace

engine::GameObject* HeroShopper::Next(double now) {
    auto ui = UIManager::Instance();
    if (!ui) return nullptr;
    if (ui->IsShowWindow(WindowName::PlayerWindow)) {
        nextTabAt_ = now + tabPause_;  // counted from the screen's closing
        if (ui->IsShowWindow(WindowName::SkillSlotWindow)) return nullptr;  // its claim is a go-on button
        constexpr std::array kBuys = {"PlayerItem/BtnUpgrade", "PlayerItem/BtnUpgrade1", "LearnSkill/BtnLearnSkill"};
        for (const char* path : kBuys)
            if (engine::GameObject* buy = Pressable(*ui, WindowName::PlayerWindow, path)) return buy;
        return nullptr;
    }
    // Only from the bare main screen over the fight: no popup, no other screen, no tutorial.
    for (WindowName open : ui->ShowedWindowNames())
        if (open != WindowName::MainWindow && open != WindowName::FightWindow) return nullptr;
    engine::GameObject* guideMask = engine_->scene().Find("UIFramework/UICanvas/UIGuide/GuideMask");
    if (guideMask != nullptr && guideMask->ActiveInHierarchy()) return nullptr;
    if (now + 1e-9 < nextTabAt_) return nullptr;
    engine::GameObject* tab = Pressable(*ui, WindowName::MainWindow, "Tabs/BtnPlayer");
    if (tab == nullptr || !(Shown(tab, "RedPoints/Player") || Shown(tab, "RedPoints/Skill"))) return nullptr;
    return tab;
}

}  // namespace bloomhold
