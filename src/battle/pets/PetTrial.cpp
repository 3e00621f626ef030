// The trial pet and the pet sale that follows it: two countdowns in real time, so they go on
// while game time is paused behind a popup.
#include <algorithm>
#include <charconv>
#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "battle/pets/Pet.h"
#include "battle/pets/PetHooks.h"
#include "battle/pets/PetManager.h"
#include "engine/core/GameObject.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/log/Dbg.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {

namespace {

PetCollection& Pets() { return PetCollection::Instance(); }
PlayerProgress& Progress() { return PlayerProgress::Instance(); }

// Seconds left in the general number form with the unit: 59 reads "59S".
std::string SecondsText(float seconds) {
    // to_chars writes no terminating zero, so the string is built from the range up to result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    return std::string(buffer, result.ptr) + "S";
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Trial pet

void PetManager::UpTempPet(std::int32_t petId) {
    if (Pets().ActivePets.ContainsKey(petId)) {
        // Already on a slot (a second grant of the same trial): it stays where it is and only its
        // countdown starts over.
        Dbg::LogWarningFormat("trial pet {0} already stands on a slot", petId);
    } else {
        // A slot is free when it is neither locked nor stored for another pet. Slots are tried in
        // ascending order, so with 5 and 6 locked and 1 and 3 taken the list is 2, 4 and the pet
        // goes to slot 2.
        const std::vector<std::int32_t> locked = GetLockedSlots();
        const std::vector<std::int32_t> taken = Pets().ActivePets.Values();
        std::vector<std::int32_t> free;
        for (std::int32_t slot = 1; slot <= kPetSlotCount; ++slot)
            if (std::find(locked.begin(), locked.end(), slot) == locked.end() &&
                std::find(taken.begin(), taken.end(), slot) == taken.end())
                free.push_back(slot);
        if (free.empty()) {
            const std::int32_t slot = GetWeakestPetSlot();
            // ActivePets maps pet to slot, so the pet on the weakest slot has to be searched for
            // by value. The 0 stays when no stored pet has that slot, and then no pet is taken
            // down or put up.
            std::int32_t replaced = 0;
            for (const auto& [id, s] : Pets().ActivePets.GetValue())
                if (s == slot) {
                    replaced = id;
                    break;
                }
            if (replaced < 1) {
                Dbg::LogError("pet id error");
            } else {
                // The trial pet takes over the level of the pet it replaces. The old pet goes down
                // first, so that two pets are not stored on the same slot.
                Pets().PetLevel.SetAt(petId, Pets().GetPetLevel(replaced));
                DownPet(replaced);
                UpPet(petId, slot);
            }
        } else {
            // Without a loaded pet WeakestLoadedPet would return its starting bound of 1000 as the
            // level, hence the separate case of 1.
            const std::int32_t level = LoadedPetIds().empty() ? 1 : WeakestLoadedPet().second;
            Pets().PetLevel.SetAt(petId, level);
            UpPet(petId, free.front());
        }
    }
    petInUseLeftTime_ = static_cast<float>(ConfigTables::Get().kidnapConfig.petUseTempTime);
    // Both the old and the new routine would subtract from petInUseLeftTime_, so a countdown left
    // running would make the time pass twice as fast.
    tempPetCountdown_.Stop();
    tempPetCountdown_ = StartRoutine(TempPetCountdown());
}

// Takes one off per real second and then ends the trial. With a trial time of 0 the loop is
// skipped and the trial ends at once.
engine::Routine PetManager::TempPetCountdown() {
    while (petInUseLeftTime_ > 0.0f) {
        auto second = engine::WaitRealSeconds(1.0);
        co_await second;
        petInUseLeftTime_ -= 1.0f;
    }
    // The sale start has to be stored before DestoryAllTempPet(true), because SetPetOnSale works
    // out the remaining sale time from it.
    Progress().LastPetOnSaleTime.SetValue(engine::WallClock::NowLocal());
    DestoryAllTempPet(true);
    GameSession& session = GameSession::Instance();
    session.tempPetId = -1;
    session.isTempPetEnded = true;
    UIManager::Instance()->ShowWindow(WindowName::PetOnSaleWindow);
    // Runs after tempPetId is set to -1: no stored pet matches it any more, so the badges of all
    // six slots are switched off.
    RefreshTempPetTimer();
}

// TempUnlockPets is emptied only after the loop that walks it. Ids in it that are no longer in
// UnlockPets are skipped, but cleared with the rest.
void PetManager::DestoryAllTempPet(bool openSale) {
    for (std::int32_t petId : Pets().TempUnlockPets.GetValue()) {
        if (!Pets().UnlockPets.Contains(petId)) continue;
        if (Pet* pet = GetLoadedPet(petId)) {
            pet->Hide();
            engine::Destroy(&pet->gameObject());
        }
        ForgetLoadedPet(petId);
        if (Pets().ActivePets.ContainsKey(petId)) Pets().ActivePets.Remove(petId);
        Pets().UnlockPets.Remove(petId);
        Pets().PetLevel.Remove(petId);
        Dbg::Log("destroy pet id=" + std::to_string(petId));
        // With several trial pets the last one handled becomes the pet on sale. When openSale is
        // false, SetPetOnSale below resets this id to -1.
        Progress().PetOnSaleID.SetValue(petId);
    }
    Pets().TempUnlockPets.Clear();
    SetPetOnSale(openSale);
    RefreshLevelBadges();
}

void PetManager::RefreshTempPetTimer() {
    // slotScratch_ collects the slots whose badge is to be hidden: it starts with all six and
    // loses the one the trial pet stands on.
    slotScratch_ = {1, 2, 3, 4, 5, 6};
    const std::int32_t tempPetId = GameSession::Instance().tempPetId;
    const float full = static_cast<float>(ConfigTables::Get().kidnapConfig.petUseTempTime);
    for (const auto& [petId, slot] : Pets().ActivePets.GetValue()) {
        if (petId != tempPetId) continue;
        engine::GameObject* badge = SlotPart(refs_.petShowTimes, slot, "timer badge");
        // SlotPart has already logged a slot outside 1..6; leaving here means all six badges get
        // hidden.
        if (slot < 1 || slot > kPetSlotCount) break;
        std::erase(slotScratch_, slot);
        if (badge == nullptr) break;
        badge->SetActive(true);
        if (engine::GameObject* text = badge->FindChild("Text"))
            if (auto* label = text->GetComponent<engine::Text>()) label->SetText(SecondsText(petInUseLeftTime_));
        // The fill is the share of time left: 45 of 60 seconds gives 0.75.
        if (engine::GameObject* image = badge->FindChild("Image"))
            if (auto* fill = image->GetComponent<engine::Image>()) fill->SetFillAmount(full > 0.0f ? petInUseLeftTime_ / full : 0.0f);
        break;
    }
    for (std::int32_t slot : slotScratch_)
        if (engine::GameObject* badge = refs_.petShowTimes[static_cast<std::size_t>(slot - 1)].Get()) badge->SetActive(false);
}

// ---------------------------------------------------------------------------------------
// Sale

void PetManager::SetPetOnSale(bool open) {
    // Stopped for opening and closing alike, since two sale countdowns would share
    // petOnSaleLeftTime_.
    saleCountdown_.Stop();
    // An entry still waiting to show belongs to the sale being replaced or closed.
    CancelInvoke("ShowPetOnSaleEntry");
    if (!open) {
        PetHooks::Instance().ShowPetOnSalePart(false);
        Progress().PetOnSaleID.SetValue(-1);
        // With the earliest possible date as start, a later SetPetOnSale(true) finds the sale time
        // long used up, unless a new start is stored first.
        Progress().LastPetOnSaleTime.SetValue(engine::DateTime::MinValue());
        return;
    }
    const float saleTime = static_cast<float>(ConfigTables::Get().kidnapConfig.petOnSaleTime);
    // A clock set back makes the start lie ahead; that counts as no time passed, never as more
    // than the full sale.
    const double elapsed =
        std::max(0.0, engine::WallClock::NowLocal().TotalSecondsSince(Progress().LastPetOnSaleTime.GetValue()));
    // For a sale time of 300, 120 seconds passed leave 180 on the countdown, while exactly 300
    // opens nothing.
    if (!(elapsed < static_cast<double>(saleTime))) return;
    petOnSaleLeftTime_ = saleTime - static_cast<float>(elapsed);
    saleCountdown_ = StartRoutine(SaleCountdown());
    Invoke("ShowPetOnSaleEntry", [this] { ShowPetOnSaleEntry(); }, 1.0);
}

void PetManager::ShowPetOnSaleEntry() { PetHooks::Instance().ShowPetOnSalePart(true); }

// The last step may go below zero: 2.5 seconds left take three waits. LastPetOnSaleTime is kept at
// the end, so a later reopening is still measured from the same start.
engine::Routine PetManager::SaleCountdown() {
    while (petOnSaleLeftTime_ > 0.0f) {
        auto second = engine::WaitRealSeconds(1.0);
        co_await second;
        petOnSaleLeftTime_ -= 1.0f;
    }
    PetHooks::Instance().ShowPetOnSalePart(false);
    Progress().PetOnSaleID.SetValue(-1);
}

}  // namespace bloomhold
