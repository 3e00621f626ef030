#pragma once
// The hero screen and the skill slot machine in the UI scene of a headless engine (the meta
// windows registered, the others stand-ins), on an in-memory store, a fake wall clock and a
// recording native side, with the skill manager in the scene and the tutorial's hero, skill and
// rebirth unlocks done. Presses go through a finger on the screen.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "battle/skills/SkillManager.h"
#include "engine/assets/TextAssets.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/time/FakeWallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "foundation/core/Singleton.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/SkillBook.h"
#include "meta/scene/MetaWindows.h"
#include "platform/support/RecordingNativeChannel.h"
#include "screens/scene/UiScene.h"

namespace meta_hero_test {

class HeroFixture {
public:
    HeroFixture() {
        bloomhold::Singletons::ResetAll();
        engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR);
        engine::Random::Global().Seed(5);
        native = &platform_test::RecordingNativeChannel::Install(runner.engine());
        bloomhold::GuideProgress& guides = bloomhold::GuideProgress::Instance();
        guides.UnlockPlayer.SetValue(true);
        guides.UnlockPlayerUpgrade.SetValue(true);
        guides.UnlockSkill.SetValue(true);
        guides.UnlockReborn.SetValue(true);
        bloomhold::RegisterMetaWindows();
        bloomhold::SkillManager::Instance();  // the battle's skill manager, before the windows start
        ui = bloomhold::BuildUiScene(runner.scene());
    }
    ~HeroFixture() { bloomhold::Singletons::ResetAll(); }

    static bloomhold::PlayerProgress& Progress() { return bloomhold::PlayerProgress::Instance(); }
    static bloomhold::SkillBook& Book() { return bloomhold::SkillBook::Instance(); }
    static bloomhold::UIManager& Manager() { return *bloomhold::UIManager::Instance(); }
    static bool IsOpen(bloomhold::WindowName id) { return Manager().IsShowWindow(id); }
    template <class W>
    static W& Window(bloomhold::WindowName id) {
        return *Manager().GetWindow<W>(id);
    }
    static engine::GameObject& Part(bloomhold::WindowName id, std::string_view path) {
        engine::GameObject* found = Manager().FindWindow(id)->gameObject().Find(path);
        if (found == nullptr) throw std::invalid_argument("no " + std::string(path));
        return *found;
    }
    static std::string Label(bloomhold::WindowName id, std::string_view path) {
        return Part(id, path).GetComponent<engine::Text>()->GetText();
    }
    static bool Shown(bloomhold::WindowName id, std::string_view path) { return Part(id, path).ActiveInHierarchy(); }
    static bool Pressable(bloomhold::WindowName id, std::string_view path) {
        return Part(id, path).GetComponent<engine::Button>()->IsInteractable();
    }

    // What the main screen's hero tab does, then time for the opening animation.
    void Open(bloomhold::WindowName id) {
        Manager().ShowWindow(id);
        runner.RunForRealSeconds(1.0);
    }
    // A finger tap on a part of a window, then a moment for what it starts.
    void Press(bloomhold::WindowName id, std::string_view path) {
        engine::UiDriver(runner).Click(Part(id, path));
        runner.RunForRealSeconds(0.5);
    }
    // The native side reports the video asked for last watched to the end.
    void FinishVideo() {
        native->CompleteVideo();
        runner.RunForRealSeconds(0.5);
    }
    std::int64_t LastVideoPlacement() const {
        const auto* call = native->Last("showRewardVideo");
        return call == nullptr ? -1 : std::get<std::int32_t>(call->args.at(0));
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& c : native->calls)
            if (c.method == "LogEvent") out.push_back(std::get<std::string>(c.args.at(0)));
        return out;
    }
    bool Sent(std::string_view event) const {
        for (const std::string& e : Events())
            if (e == event) return true;
        return false;
    }

    engine::ScopedMemoryPrefs prefs;
    engine::FakeWallClock clock{*engine::DateTime::FromParts(2026, 3, 2, 10, 0, 0)};
    engine::ScopedWallClock installedClock{clock};
    engine::HeadlessRunner runner;
    platform_test::RecordingNativeChannel* native = nullptr;
    bloomhold::UiScene ui;
};

}  // namespace meta_hero_test
