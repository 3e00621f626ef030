#include "app/autoplay/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "app/autoplay/FieldArea.h"
#include "UIFrameWork/manager/UIManager.h"
#include "app/autoplay/PopupChoices.h"
#include "battle/controller/GameController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDriver.h"
#include "foundation/fight/FightStateHub.h"

namespace bloomhold {

namespace {

constexpr int kFinger = 0;
// The meta rounds draw their pauses from a generator of their own, so adding a rule there
// never shifts the field taps' points.
constexpr std::uint64_t kRoundsSeedMix = 0xD1B54A32D192ED03ull;

// Buttons the player goes on with, by name (lower case, without a leading "btn"), most wanted
// first: taking what a popup gives, accepting a rebirth it asked for, closing a popup, then
// the ways on from a lost boss fight. "restart" and "reloadmission" are ranked by the caller.
constexpr std::array<std::string_view, 12> kGoOn = {
    "claim", "collect", "get", "ok", "confirm", "continue", "reborn", "rebirth",
    "close", "restart", "reloadmission", "start",
};
constexpr int kRestartRank = 9;
constexpr int kReloadRank = 10;

std::string NormalName(std::string_view name) {
    std::string out;
    for (char c : name) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (out.starts_with("btn")) out.erase(0, 3);
    if (!out.empty() && (out.front() == '_' || out.front() == ' ')) out.erase(0, 1);
    return out;
}

bool IsBelow(const engine::GameObject* object, const engine::GameObject& ancestor) {
    for (const engine::GameObject* o = object; o != nullptr; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

}  // namespace

AutoPlayer::AutoPlayer(engine::Engine& engine, AutoPlayerSettings settings)
    : engine_(&engine), field_(engine), guide_(engine), hero_(engine), pets_(engine), meta_(engine, settings.seed ^ kRoundsSeedMix), settings_(settings), random_(settings.seed) {}

void AutoPlayer::Attach(GameController& controller) {
    if (attached_) return;
    attached_ = true;
    FightStateHub::Instance().AddListener(*this);
    reload_ = controller.OnReloadMission.Subscribe([this] {
        failuresInRow_ = 0;
        rebirthTriedAt_ = -1;
    });
}

void AutoPlayer::BeforeFrame() {
    engine::InputFeed& feed = engine::InputSystem::Of(*engine_).Feed();
    if (fingerDown_) {  // every tap lifts the finger on the next frame
        feed.PointerUp(kFinger, fingerAt_);
        fingerDown_ = false;
        return;
    }
    if (pets_.DriveDrag(feed, kFinger)) return;
    const double now = engine_->clock().RealtimeSinceStartup();
    if (now + 1e-9 < nextActionAt_) return;
    if (TryHeroShop(now) || TryPets(now) || TryMetaRounds(now) || TryButton(now) || TryGuide(now)) {
        stuckSince_ = -1.0;
        return;
    }
    if (TryBackKey(now)) return;
    looking_ = {};
    if (auto target = FieldTarget()) {
        Press(target->screen);
        ++stats_.fieldTaps;
        if (target->isDrop) ++stats_.dropTaps;
        nextActionAt_ = now + settings_.tapInterval;
    }
}

bool AutoPlayer::TryButton(double now) {
    // The best-ranked button a tap would reach, the first one found among equals: ranked first,
    // so one ray-cast usually decides.
    buttonChoices_.clear();
    engine_->scene().ForEachComponent<engine::Button>([&](engine::Button& button) {
        engine::GameObject& object = button.gameObject();
        if (!object.ActiveInHierarchy()) return;
        // The name first: few shown buttons are ones it goes on with, and the canvas groups
        // above a button are a longer look.
        const auto rank = GoOnRank(object.Name());
        if (rank && button.IsInteractable()) buttonChoices_.push_back({&object, *rank});
    });
    std::stable_sort(buttonChoices_.begin(), buttonChoices_.end(),
                     [](const ButtonChoice& a, const ButtonChoice& b) { return a.rank < b.rank; });
    engine::GameObject* best = nullptr;
    for (const ButtonChoice& choice : buttonChoices_) {
        if (!TapWouldReach(*choice.object, engine::UiDriver::ScreenPointOf(*choice.object))) continue;
        best = choice.object;
        break;
    }
    buttonChoices_.clear();
    if (best == nullptr) return false;
    if (LookThenTap(*best, engine::UiDriver::ScreenPointOf(*best), now)) {
        ++stats_.buttonTaps;
        if (NormalName(best->Name()) == kGoOn[kReloadRank]) rebirthTriedAt_ = failuresInRow_;
    }
    return true;
}

bool AutoPlayer::TryHeroShop(double now) {
    engine::GameObject* buy = hero_.Next(now);
    if (buy == nullptr) return false;
    const engine::Vec2 point = engine::UiDriver::ScreenPointOf(*buy);
    if (!TapWouldReach(*buy, point)) return false;
    if (LookThenTap(*buy, point, now)) ++stats_.buttonTaps;
    return true;
}

bool AutoPlayer::TryBackKey(double now) {
    auto manager = UIManager::Instance();
    if (!manager || manager->ShowedPopupCount() == 0) {
        stuckSince_ = -1.0;
        return false;
    }
    if (stuckSince_ < 0.0) stuckSince_ = now;
    if (now + 1e-9 < stuckSince_ + settings_.backKeyAfter) return false;
    // Its close button is covered (or it has none): leave it the way a person would.
    engine::InputSystem::Of(*engine_).Feed().BackKey();
    ++stats_.backKeys;
    stuckSince_ = -1.0;
    nextActionAt_ = now + settings_.buttonLookTime;
    return true;
}

bool AutoPlayer::TryPets(double now) {
    engine::GameObject* tap = pets_.Next(now);
    if (pets_.Busy(now)) return true;  // a drag started, or its drop is still redrawing
    if (tap == nullptr) return false;
    const engine::Vec2 point = engine::UiDriver::ScreenPointOf(*tap);
    if (!TapWouldReach(*tap, point)) return false;
    if (LookThenTap(*tap, point, now)) ++stats_.buttonTaps;
    return true;
}

bool AutoPlayer::TryMetaRounds(double now) {
    if (meta_.Busy(now)) return true;  // a video it asked for is still coming
    const MetaChoice choice = meta_.Next(now);
    if (choice.target == nullptr) return false;
    const engine::Vec2 point = engine::UiDriver::ScreenPointOf(*choice.target);
    if (!TapWouldReach(*choice.target, point)) return false;
    if (LookThenTap(*choice.target, point, now)) {
        ++stats_.buttonTaps;
        meta_.Pressed(choice, now);
    }
    return true;
}

bool AutoPlayer::TryGuide(double now) {
    const GuideView::Tap tap = guide_.TapNow();
    if (tap.target == nullptr) return false;
    const engine::Vec2 point = engine::UiDriver::ScreenPointOf(*tap.target);
    // Something over the tutorial (the reward popup it waits for) is the buttons' business.
    if (!TapWouldReach(*tap.owner, point)) return false;
    if (LookThenTap(*tap.target, point, now)) ++stats_.guideTaps;
    return true;
}

bool AutoPlayer::LookThenTap(engine::GameObject& target, engine::Vec2 screen, double now) {
    // Look at something new for a moment first: its window may still be opening, its text
    // still being written.
    if (looking_.Get() != &target) {
        looking_ = target;
        lookingSince_ = now;
        return false;
    }
    if (now + 1e-9 < lookingSince_ + settings_.buttonLookTime) return false;
    Press(screen);
    looking_ = {};
    nextActionAt_ = now + settings_.buttonLookTime;
    return true;
}

std::optional<int> AutoPlayer::GoOnRank(const std::string& name) const {
    const std::string normal = NormalName(name);
    if (auto rank = popup_choices::GoOnRank(normal)) return rank;
    for (std::size_t i = 0; i < kGoOn.size(); ++i) {
        if (normal != kGoOn[i]) continue;
        const int rank = static_cast<int>(i);
        // After a few lost tries of the same boss the rebirth goes before the restart, once per
        // lost try: a rebirth still cooling down is closed again and the boss tried once more.
        const bool rebirthFirst = failuresInRow_ > settings_.restartsBeforeRebirth && rebirthTriedAt_ != failuresInRow_;
        if (rebirthFirst && rank == kReloadRank) return kRestartRank;
        if (rebirthFirst && rank == kRestartRank) return kReloadRank;
        return rank;
    }
    return std::nullopt;
}

bool AutoPlayer::TapWouldReach(const engine::GameObject& element, engine::Vec2 screen) const {
    return IsBelow(engine::EventSystem::Of(*engine_).RaycastTop(screen).gameObject.Get(), element);
}

std::optional<AutoPlayer::Target> AutoPlayer::FieldTarget() {
    if (auto box = popup_choices::BoxToTap(*engine_, field_)) return Target{*box, true};
    if (auto drop = field_.DropToTap(); drop && field_.TapLandsOnField(*drop)) return Target{*drop, true};
    // A few tries at a random point that is free of buttons.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const engine::Vec3 world{random_.Range(field_area::kTapMinX, field_area::kTapMaxX),
                                 random_.Range(field_area::kTapMinY, field_area::kTapMaxY), 0.0f};
        const engine::Vec2 point = field_.ScreenPoint(world);
        if (field_.TapLandsOnField(point)) return Target{point, false};
    }
    return std::nullopt;
}

void AutoPlayer::Press(engine::Vec2 screen) {
    engine::InputSystem::Of(*engine_).Feed().PointerDown(kFinger, screen);
    fingerDown_ = true;
    fingerAt_ = screen;
}

}  // namespace bloomhold
