#include "app/autoplay/PetKeeper.h"

#include <optional>
#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "meta/pets/PetChoice.h"
#include "meta/pets/PetSlots.h"
#include "meta/pets/PetViewItem.h"

namespace bloomhold {

namespace {

constexpr std::int32_t kPlaces = 6;
constexpr double kSettle = 0.8;  // real seconds after a drop for the screen to redraw

bool Shown(const engine::GameObject* part) { return part != nullptr && part->ActiveInHierarchy(); }

engine::GameObject* Pressable(engine::GameObject* part) {
    if (!Shown(part)) return nullptr;
    const engine::Button* button = part->GetComponent<engine::Button>();
    return button != nullptr && button->IsInteractable() ? part : nullptr;
}

UIBaseWindow* ShownWindow(UIManager& ui, WindowName id) {
    UIBaseWindow* window = ui.IsShowWindow(id) ? ui.FindWindow(id) : nullptr;
    return window != nullptr && window->GetDisplayState() == DisplayState::Show ? window : nullptr;
}

}  // namespace

// Nothing is stored while the player looks, so one reading of the places answers the whole look
// (read when first asked, as each question read it before).
class PetKeeper::Placements {
public:
    bool IsPlaced(std::int32_t pet) { return Places().Contains(pet); }

    // The first unlocked place without a pet, or 0.
    std::int32_t FreePlace() {
        for (std::int32_t slot = 1; slot <= kPlaces; ++slot)
            if (!pet_slots::IsLocked(slot) && pet_slots::PetOnSlot(Places(), slot) == -1) return slot;
        return 0;
    }

    bool HasUnplacedPet() {
        for (std::int32_t pet : PetCollection::Instance().UnlockPets.GetValue())
            if (!IsPlaced(pet)) return true;
        return false;
    }

private:
    const PetCollection::IntDict::Map& Places() {
        if (!places_) places_ = PetCollection::Instance().ActivePets.GetValue();
        return *places_;
    }

    std::optional<PetCollection::IntDict::Map> places_;
};

namespace {

bool Affordable(const std::string& stars) {
    return stars != "0" && BigNumberUtil::LessOrEqual(stars, PlayerProgress::Instance().CurStar.GetValue());
}

}  // namespace

bool PetKeeper::DriveDrag(engine::InputFeed& feed, int finger) {
    if (step_ < 0) return false;
    if (step_ == 0) {
        feed.PointerDown(finger, from_);
    } else if (step_ <= kMoves) {
        feed.PointerMove(finger, engine::Lerp(from_, to_, static_cast<float>(step_) / static_cast<float>(kMoves)));
    } else {
        feed.PointerUp(finger, to_);
        step_ = -1;
        return true;
    }
    ++step_;
    return true;
}

engine::GameObject* PetKeeper::Next(double now) {
    auto ui = UIManager::Instance();
    if (!ui || Busy(now)) return nullptr;
    // The purchase it asked for: the confirmation's buy, for a few seconds (a buy that did not
    // close it is left to the general "close").
    if (ui->IsShowWindow(WindowName::PetDetailEnsureWindow)) {
        if (ensureSince_ < 0.0) {
            ensureSince_ = now;
            ++buysThisVisit_;  // a buy that does not go through is not asked for forever
        }
        UIBaseWindow* ensure = ShownWindow(*ui, WindowName::PetDetailEnsureWindow);
        if (now >= ensureSince_ + kBuyTries) return nullptr;
        if (ensure == nullptr || ui->ShowedWindowNames().back() != WindowName::PetDetailEnsureWindow) {
            settleUntil_ = now + 0.05;  // still opening: not its close meanwhile
            return nullptr;
        }
        for (engine::Button* button : ensure->gameObject().GetComponentsInChildren<engine::Button>())
            if (button->gameObject().Name() == "BtnBuy") return Pressable(&button->gameObject());
        return nullptr;
    }
    ensureSince_ = -1.0;
    if (ui->IsShowWindow(WindowName::PetDetailWindow)) detailSeen_ = true;  // its close is a go-on button
    if (ui->IsShowWindow(WindowName::PetWindow)) {
        nextTabAt_ = now + tabPause_;  // counted from the screen's closing
        return OnPetScreen(now);
    }
    if (visitStarted_) ++visits_;
    visitStarted_ = false;
    dragsThisVisit_ = 0;
    buysThisVisit_ = 0;
    detailSeen_ = false;
    // Only from the bare main screen over the fight: no popup, no other screen, no tutorial.
    for (WindowName open : ui->ShowedWindowNames())
        if (open != WindowName::MainWindow && open != WindowName::FightWindow) return nullptr;
    if (Shown(engine_->scene().Find("UIFramework/UICanvas/UIGuide/GuideMask"))) return nullptr;
    if (now + 1e-9 < nextTabAt_) return nullptr;
    UIBaseWindow* main = ShownWindow(*ui, WindowName::MainWindow);
    engine::GameObject* tab = main != nullptr ? Pressable(main->gameObject().Find("Tabs/BtnPet")) : nullptr;
    if (tab == nullptr) return nullptr;
    Placements placed;
    const bool wanted = Shown(tab->Find("RedPoint")) || (placed.HasUnplacedPet() && placed.FreePlace() != 0);
    return wanted ? tab : nullptr;
}

engine::GameObject* PetKeeper::OnPetScreen(double now) {
    auto ui = UIManager::Instance();
    // Something over the screen (a popup it opened) is the general buttons' business.
    for (WindowName open : ui->ShowedWindowNames())
        if (open != WindowName::MainWindow && open != WindowName::FightWindow && open != WindowName::PetWindow) return nullptr;
    UIBaseWindow* screen = ShownWindow(*ui, WindowName::PetWindow);
    if (screen == nullptr) return nullptr;
    visitStarted_ = true;
    Placements placed;
    if (StartDrag(now, placed)) return nullptr;
    engine::GameObject& root = screen->gameObject();
    if (buysThisVisit_ < kBuysPerVisit)
        if (engine::GameObject* buy = StarPurchase(root)) return buy;
    // Now and then a look at the first pet's details (the popup's close is a go-on button).
    if (!detailSeen_ && visits_ % kDetailEvery == kDetailEvery - 1) {
        for (std::size_t n = 1;; ++n) {
            engine::GameObject* view = root.Find("List/Pet" + std::to_string(n));
            if (view == nullptr) break;
            if (engine::GameObject* card = Pressable(view->Find("Card"))) return card;
        }
    }
    // Upgrades the pets on places first, then the others.
    for (bool onPlace : {true, false}) {
        for (std::size_t n = 1;; ++n) {
            engine::GameObject* view = root.Find("List/Pet" + std::to_string(n));
            if (view == nullptr) break;
            const auto* item = view->GetComponent<PetViewItem>();
            if (item == nullptr || placed.IsPlaced(item->PetId()) != onPlace) continue;
            if (engine::GameObject* upgrade = Pressable(view->Find("BtnUpgrade"))) return upgrade;
        }
    }
    return nullptr;
}

engine::GameObject* PetKeeper::StarPurchase(engine::GameObject& root) {
    const PetCollection& pets = PetCollection::Instance();
    // The first locked place, then the store's pets in the screen's order.
    for (std::int32_t slot = 1; slot <= kPlaces; ++slot) {
        engine::GameObject* place = root.Find("Slots/Slot" + std::to_string(slot));
        if (place == nullptr || !Shown(place->Find("Lock"))) continue;
        if (!Affordable(pets.GetSlotUnlockCost(slot))) break;
        return Pressable(place);
    }
    for (std::size_t n = 1;; ++n) {
        engine::GameObject* view = root.Find("List/Pet" + std::to_string(n));
        if (view == nullptr) break;
        const auto* item = view->GetComponent<PetViewItem>();
        engine::GameObject* buy = Pressable(view->Find("BtnBuy"));
        if (item != nullptr && buy != nullptr && Affordable(pets.GetPetStarPrice(item->PetId()))) return buy;
    }
    return nullptr;
}

bool PetKeeper::StartDrag(double now, Placements& placed) {
    if (dragsThisVisit_ >= kPlaces) return false;
    const std::int32_t slot = placed.FreePlace();
    if (slot == 0) return false;
    UIBaseWindow* screen = UIManager::Instance()->FindWindow(WindowName::PetWindow);
    engine::GameObject* content = screen->gameObject().Find("Bar/Choice/Viewport/Content");
    engine::GameObject* place = screen->gameObject().Find("Bar/Places/Place" + std::to_string(slot));
    if (content == nullptr || !Shown(place)) return false;
    const PetCollection& pets = PetCollection::Instance();
    engine::GameObject* best = nullptr;
    std::int32_t bestPet = 0;
    std::int32_t bestLevel = 0;
    for (engine::GameObject* row : content->Children()) {
        const auto* item = row->GetComponent<PetChoiceItem>();
        if (!Shown(row) || item == nullptr || item->PetId() <= 0) continue;
        const std::int32_t level = pets.GetPetLevel(item->PetId());
        if (best != nullptr && (level < bestLevel || (level == bestLevel && item->PetId() > bestPet))) continue;
        best = row;
        bestPet = item->PetId();
        bestLevel = level;
    }
    if (best == nullptr) return false;
    from_ = engine::UiDriver::ScreenPointOf(*best);
    to_ = engine::UiDriver::ScreenPointOf(*place);
    step_ = 0;
    ++dragsThisVisit_;
    settleUntil_ = now + kSettle;
    return true;
}

}  // namespace bloomhold
