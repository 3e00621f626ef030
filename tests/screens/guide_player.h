#pragma once
// Plays the tutorial's part as a player does, through the real input: claims the reward popup
// when a guide step waits for it, else taps the target of the overlay on screen, else the
// speech panel on screen (the first tap of a panel finishes its text, the next goes on). Finds
// them by their scene names, the way the automatic player does.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/ui/UiDriver.h"

namespace guide_play_test {

inline constexpr const char* kGuideRoot = "UIFramework/UICanvas/UIGuide";

// The object of the tutorial a tap should go to now, or nullptr when none is up.
inline engine::GameObject* GuideTapTarget() {
    engine::GameObject& root = engine::UiDriver::Find(kGuideRoot);
    if (!root.FindChild("GuideMask")->ActiveInHierarchy()) return nullptr;  // no guide has the screen
    // The claim of the reward popup, or of the skill slot machine a guide step leaves time for
    // (both above the tutorial); other popups name a button "BtnClaim" too.
    for (const char* window : {"RewardWindow", "SkillSlotWindow"}) {
        engine::GameObject* popup = engine::UiDriver::Find("UIFramework").FindDeep(window);
        if (popup == nullptr) continue;
        if (engine::GameObject* claim = popup->FindDeep("BtnClaim"); claim != nullptr && claim->ActiveInHierarchy())
            return claim;
    }
    if (engine::GameObject* overlays = root.FindChild("Overlays")) {
        for (std::size_t i = 0; i < overlays->ChildCount(); ++i) {
            engine::GameObject& overlay = overlays->Child(i);
            if (overlay.ActiveInHierarchy()) return overlay.FindChild("Target");
        }
    }
    if (engine::GameObject* talks = root.FindChild("Talks")) {
        // The one drawn on top: a panel a later guide's trigger left up lies below it.
        for (std::size_t i = talks->ChildCount(); i-- > 0;) {
            engine::GameObject& talk = talks->Child(i);
            if (talk.ActiveInHierarchy()) return &talk;
        }
    }
    return nullptr;
}

// Taps what the tutorial shows until nothing of it is up (or `maxTaps` taps), letting
// `settle` real seconds pass after each tap. Returns the number of taps.
inline int PlayGuide(engine::HeadlessRunner& runner, engine::UiDriver& driver, int maxTaps = 40, double settle = 0.1) {
    int taps = 0;
    while (taps < maxTaps) {
        engine::GameObject* target = GuideTapTarget();
        if (target == nullptr) break;
        driver.Click(*target);
        ++taps;
        runner.RunForRealSeconds(settle);
    }
    return taps;
}

}  // namespace guide_play_test
