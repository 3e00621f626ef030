/*
 * Picks one button at a time from whichever window is showing and keeps the timers and per-visit
 * marks that stop it from repeating itself. A call to Next first waits out a pressed video, then
 * hands over to the rules of the open screen, or to the main screen when none of them is open.
 * Next only offers a button; the marks and the video wait change when the caller reports the tap
 * through Pressed. A pass over the bare main screen clears the marks, and that is what separates
 * one visit from the next.
 */
#include "app/autoplay/MetaRounds.h"

#include <array>
#include <string>
#include <string_view>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "battle/skills/SkillButton.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "foundation/stores/PlayerProgress.h"
#include "meta/chart/ChartItem.h"

namespace bloomhold {

namespace {

constexpr int kSkillButtons = 6;
constexpr int kAdBoxes = 3;

// Null counts as not shown, so the result of a Find can be passed in unchecked.
bool Shown(const engine::GameObject* part) { return part != nullptr && part->ActiveInHierarchy(); }

engine::GameObject* Pressable(engine::GameObject* part) {
    if (!Shown(part)) return nullptr;
    const engine::Button* button = part->GetComponent<engine::Button>();
    return button != nullptr && button->IsInteractable() ? part : nullptr;
}

// The window when it is open, fully shown and nothing was opened over it.
UIBaseWindow* OnTop(UIManager& ui, WindowName id) {
    const std::vector<WindowName> open = ui.ShowedWindowNames();
    // The list's last entry is taken as the topmost window; the empty test must come first because
    // back() needs an element.
    if (open.empty() || open.back() != id) return nullptr;
    UIBaseWindow* window = ui.FindWindow(id);
    return window != nullptr && window->GetDisplayState() == DisplayState::Show ? window : nullptr;
}

engine::GameObject* PressableIn(UIBaseWindow* window, const std::string& path) {
    return window != nullptr ? Pressable(window->gameObject().Find(path)) : nullptr;
}

// The first button of that name anywhere in the window that takes presses.
engine::GameObject* PressableNamed(UIBaseWindow& window, std::string_view name) {
    // A hidden or disabled button of the right name doesn't end the search, since another row may
    // hold a usable one of the same name.
    for (engine::Button* button : window.gameObject().GetComponentsInChildren<engine::Button>())
        if (button->gameObject().Name() == name)
            if (engine::GameObject* part = Pressable(&button->gameObject())) return part;
    return nullptr;
}

}  // namespace

// The due times start at zero, so no round has to sit out a pause before its first visit.
MetaRounds::MetaRounds(engine::Engine& engine, std::uint64_t seed, MetaRoundsSettings settings)
    : engine_(&engine), settings_(settings), random_(seed) {}

// With the default settings the wheel's 90 seconds become something between 90 and 150.
double MetaRounds::Pause(double base) { return base + random_.Range(0.0f, static_cast<float>(settings_.pauseSpread)); }

// Must be called once for each tap actually made: without it a video would be offered again at
// once and the once-a-visit looks would repeat.
void MetaRounds::Pressed(const MetaChoice& choice, double now) {
    switch (choice.press) {
        case MetaPress::Plain: return;
        case MetaPress::Video:
            ++videosThisVisit_;
            // A video pressed at 100 with the default wait keeps Busy true until about 104, and
            // Next offers nothing meanwhile.
            waitUntil_ = now + settings_.videoWait;
            return;
        case MetaPress::OtherTab: otherTabSeen_ = true; return;
        case MetaPress::ZombieTab: zombieTabSeen_ = true; return;
        case MetaPress::Entry: entryOpened_ = true; return;
        case MetaPress::PlantsTab: plantsTabSeen_ = true; return;
        case MetaPress::LockedForm: lockedFormTried_ = true; return;
    }
}

MetaChoice MetaRounds::Next(double now) {
    auto ui = UIManager::Instance();
    if (!ui || Busy(now)) return {};
    // On a screen of ours: its rules; the pause till the next visit counts from its closing.
    if (ui->IsShowWindow(WindowName::QuestWindow)) {
        // Moved forward on every call while the screen is open, so the last call before closing
        // sets the due time. This pause has no random part.
        questAt_ = now + settings_.questPause;
        return OnQuests();
    }
    if (ui->IsShowWindow(WindowName::WheelWindow)) {
        // Drawn anew on each call while the wheel is open; the last draw before the closing is the
        // one that counts.
        wheelAt_ = now + Pause(settings_.wheelPause);
        return OnWheel();
    }
    if (ui->IsShowWindow(WindowName::WatchVideoAddCoinWindow)) {
        boostAt_ = now + Pause(settings_.boostPause);
        return OnBoosts();
    }
    if (ui->IsShowWindow(WindowName::PlayerInfoWindow)) {
        chartAt_ = now + Pause(settings_.chartPause);
        return OnBestiary();
    }
    // No due time is kept here, because the main screen rules never open this popup themselves.
    if (ui->IsShowWindow(WindowName::PetCageOpenWindow)) return OnPetCage();
    if (ui->IsShowWindow(WindowName::PetOnSaleWindow)) {
        saleAt_ = now + Pause(settings_.salePause);
        return {};  // a look: its buy and close are go-on buttons
    }
    if (ui->IsShowWindow(WindowName::SettingWindow)) {
        settingsAt_ = now + Pause(settings_.settingsPause);
        return {};  // a look, and its close is a go-on button
    }
    return FromMainScreen(now);
}

MetaChoice MetaRounds::FromMainScreen(double now) {
    auto ui = UIManager::Instance();
    for (WindowName open : ui->ShowedWindowNames())
        if (open != WindowName::MainWindow && open != WindowName::FightWindow) return {};
    if (Shown(engine_->scene().Find("UIFramework/UICanvas/UIGuide/GuideMask"))) return {};
    // Either of the two base windows may be the last one opened, but the buttons searched below
    // belong to the main window, so that one must be fully shown too.
    UIBaseWindow* main = OnTop(*ui, WindowName::FightWindow) != nullptr || OnTop(*ui, WindowName::MainWindow) != nullptr
                             ? ui->FindWindow(WindowName::MainWindow)
                             : nullptr;
    if (main == nullptr || main->GetDisplayState() != DisplayState::Show) return {};
    // A fresh visit of whatever opens next.
    videosThisVisit_ = 0;
    // Reached only with no other window open, so a popup over a screen doesn't renew that screen's
    // video allowance.
    otherTabSeen_ = zombieTabSeen_ = entryOpened_ = plantsTabSeen_ = lockedFormTried_ = false;

    for (int i = 0; i < kSkillButtons; ++i) {
        engine::GameObject* skill = PressableIn(main, "SkillButtons/Skill" + std::to_string(i));
        // A button that takes presses isn't enough here; the skill's own state must be Active as
        // well.
        const SkillButton* button = skill != nullptr ? skill->GetComponent<SkillButton>() : nullptr;
        if (button != nullptr && button->State() == SkillButtonState::Active) return {skill};
    }
    engine::GameObject* questTab = PressableIn(main, "Tabs/BtnQuest");
    // The tiny tolerance keeps floating-point rounding from delaying a visit that is exactly due.
    if (questTab != nullptr && now + 1e-9 >= questAt_ && Shown(questTab->Find("RedPoint"))) return {questTab};
    if (engine::GameObject* wheelTab = PressableIn(main, "Tabs/BtnWheel"); wheelTab != nullptr && now + 1e-9 >= wheelAt_)
        return {wheelTab};
    if (engine::GameObject* boost = PressableIn(main, "BtnSpeedup"); boost != nullptr && now + 1e-9 >= boostAt_)
        return {boost};
    // Offers that come and go (their popups' claim and close are go-on buttons): the refill
    // flag whenever it shows, the pet on sale now and then.
    if (engine::GameObject* refill = PressableIn(main, "BtnEndlessFlag")) return {refill};
    if (engine::GameObject* sale = PressableIn(main, "PetOnSale/BtnPetOnSale"); sale != nullptr && now + 1e-9 >= saleAt_)
        return {sale};
    if (engine::GameObject* settings = PressableIn(main, "BtnSetting"); settings != nullptr && now + 1e-9 >= settingsAt_)
        return {settings};
    // The cheap time test comes first, and the list of new enemies is read only once the pause is
    // over.
    if (now + 1e-9 >= chartAt_ && !PlayerProgress::Instance().NewUnlockEnemyIds.GetValue().empty()) {
        if (engine::GameObject* chart = PressableIn(main, "Extra/BtnChart")) return {chart};
        // The bestiary's button sits in the fold-out panel: the arrow opens it.
        const engine::GameObject* panel = main->gameObject().Find("Extra");
        // Tests the panel's own switch, so the arrow is pressed only while the panel is folded.
        // The bestiary's due time stays as it was, and a later call can then find the button
        // inside.
        if (panel != nullptr && !panel->ActiveSelf())
            if (engine::GameObject* extra = PressableIn(main, "BtnExtra")) return {extra};
    }
    return {};
}

MetaChoice MetaRounds::OnQuests() {
    UIBaseWindow* window = OnTop(*UIManager::Instance(), WindowName::QuestWindow);
    if (window == nullptr) return {};
    // A claim that takes presses is the general "claim"'s.
    if (PressableNamed(*window, "BtnClaim") != nullptr) return {};
    // With the other tab already looked at and no claim left, the empty choice leaves the screen
    // to be closed.
    if (otherTabSeen_) return {};
    // The screen shows the button of the tab not on view.
    for (std::string_view tab : {"BtnDaily", "BtnNormal"})
        if (engine::GameObject* other = PressableNamed(*window, tab)) return {other, MetaPress::OtherTab};
    return {};
}

MetaChoice MetaRounds::OnWheel() {
    UIBaseWindow* window = OnTop(*UIManager::Instance(), WindowName::WheelWindow);
    if (window == nullptr) return {};
    if (engine::GameObject* rotate = PressableIn(window, "BtnRotate")) {
        const bool free = Shown(rotate->Find("FreeSign"));
        if (free) return {rotate};
        // Paid spins and box videos share one allowance: after three spins by video, one box video
        // is left. Once it is used up, a spin that isn't free falls through to the boxes.
        if (videosThisVisit_ < kVideosPerVisit) return {rotate, MetaPress::Video};
    }
    // These boxes ask for no video, so they are tried before the allowance is checked.
    for (int i = 0; i < kAdBoxes; ++i)
        if (engine::GameObject* box = PressableIn(window, "AdStore/BtnBox" + std::to_string(i))) return {box};
    if (videosThisVisit_ >= kVideosPerVisit) return {};
    for (int i = 0; i < kAdBoxes; ++i) {
        engine::GameObject* watch = PressableIn(window, "AdStore/Box" + std::to_string(i) + "/BtnWatch");
        // The watch button may take presses while its sign is hidden, so both are required.
        if (watch != nullptr && Shown(watch->Find("EnableWatch"))) return {watch, MetaPress::Video};
    }
    return {};
}

MetaChoice MetaRounds::OnBoosts() {
    UIBaseWindow* window = OnTop(*UIManager::Instance(), WindowName::WatchVideoAddCoinWindow);
    if (window == nullptr || videosThisVisit_ >= kVideosPerVisit) return {};
    // The same boost may be offered again after its wait, until the visit's allowance is spent.
    for (std::string_view name : {"BtnWatchAddCoin", "BtnWatch"})
        if (engine::GameObject* button = PressableNamed(*window, name)) return {button, MetaPress::Video};
    return {};
}

MetaChoice MetaRounds::OnBestiary() {
    UIBaseWindow* window = OnTop(*UIManager::Instance(), WindowName::PlayerInfoWindow);
    if (window == nullptr) return {};
    // If the tab can't be pressed, the code goes on to the list instead of stopping here.
    if (!zombieTabSeen_)
        if (engine::GameObject* tab = PressableIn(window, "Tabs/BtnZombie")) return {tab, MetaPress::ZombieTab};
    if (entryOpened_) return OnPlantForms(*window);
    engine::GameObject* content = window->gameObject().Find("ZombiePart/List/Content");
    if (!Shown(content)) return {};
    // The first met entry whose stars wait; with none, a zombie not met yet (which only says so).
    engine::GameObject* unmet = nullptr;
    for (engine::GameObject* entry : content->Children()) {
        // Skips children that aren't chart entries or can't be pressed, so neither kind can become
        // the fallback.
        if (entry->GetComponent<ChartItem>() == nullptr || Pressable(entry) == nullptr) continue;
        const bool met = Shown(entry->Find("Light"));
        // Only remembered, because a met entry with a reward further down still wins. For unmet,
        // met without reward, met with reward, the third is chosen; without the third, the first.
        if (!met && unmet == nullptr) unmet = entry;
        if (!met || !Shown(entry->Find("Reward"))) continue;
        return {entry, MetaPress::Entry};
    }
    // With no unmet entry either, the target is null and the choice counts as none.
    return {unmet, MetaPress::Entry};
}

MetaChoice MetaRounds::OnPlantForms(UIBaseWindow& window) {
    // A look at the hero's forms: the first one not reached yet (which only says so).
    if (!plantsTabSeen_) {
        // The tab has to be reported as pressed before the forms are searched, so the list is read
        // on a later call.
        if (engine::GameObject* tab = PressableIn(&window, "Tabs/BtnPlayer")) return {tab, MetaPress::PlantsTab};
        return {};
    }
    if (lockedFormTried_) return {};
    engine::GameObject* content = window.gameObject().Find("PlayerPart/List/Content");
    if (!Shown(content)) return {};
    for (engine::GameObject* entry : content->Children())
        if (entry->GetComponent<ChartItem>() != nullptr && !Shown(entry->Find("Light")) && Pressable(entry) != nullptr)
            return {entry, MetaPress::LockedForm};
    return {};
}

MetaChoice MetaRounds::OnPetCage() {
    // The caged pet's trial by video, once a visit; the popup's close is a go-on button.
    UIBaseWindow* window = OnTop(*UIManager::Instance(), WindowName::PetCageOpenWindow);
    // Stricter than the general allowance: one video asked for since the last pass over the bare
    // main screen already rules out the trial.
    if (window == nullptr || videosThisVisit_ > 0) return {};
    if (engine::GameObject* trial = PressableNamed(*window, "BtnUnLock")) return {trial, MetaPress::Video};
    return {};
}

}  // namespace bloomhold
