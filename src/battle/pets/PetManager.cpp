/*
 * Keeps the pets standing on their slots in line with the player's PetCollection. ActivePets,
 * which maps pet id to slot, says who stands where, while loadedPets_ caches the scene objects,
 * including pets that were taken down and are merely hidden. The placing, removing, swapping and
 * upgrading methods change the collection first or alongside the objects and finish with
 * RefreshLevelBadges, which redraws from the collection. isSpeedUp_ is shared state too: it
 * decides whether a slot's aura follows a pet being placed or removed.
 */
#include "battle/pets/PetManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "battle/hooks/BattleHooks.h"
#include "battle/pets/Pet.h"
#include "battle/pets/PetHooks.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "foundation/core/ProcessState.h"
#include "foundation/fight/FightStateHub.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/ResourceLoader.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"

namespace bloomhold {

namespace {

// Exclusive upper limit for the search in WeakestLoadedPet: a pet at level 1000 or above is not
// picked.
constexpr std::int32_t kLevelBound = 1000;

PetCollection& Pets() { return PetCollection::Instance(); }

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// The selection is static and would outlive a manager object, so a process reset has to clear it
// separately.
const ProcessReset kForgetPlacement{[] {
    PetManager::selectPetId = 0;
    PetManager::selectSlotId = 0;
    PetManager::SetState(PetMoveState::Null);
}};

}  // namespace

// ---------------------------------------------------------------------------------------
// Lifecycle

void PetManager::Init() {
    SingletonComponent<PetManager>::Init();
}

// Paired with OnDisable, so the hub does not keep a listener that is disabled.
void PetManager::OnEnable() { FightStateHub::Instance().AddListener(*this); }

void PetManager::OnDisable() { FightStateHub::Instance().RemoveListener(*this); }

void PetManager::Start() { MigrateLayout(); }

void PetManager::Update() {
    const std::int32_t tempPetId = GameSession::Instance().tempPetId;
    // A tempPetId of -1 means there is no temporary pet; the timer is also left alone while that
    // pet has no live object.
    if (tempPetId != -1 && GetLoadedPet(tempPetId) != nullptr) RefreshTempPetTimer();
}

// Takes pets off slots that are locked, once per store. Below mission 2 it returns without writing
// the key, so a later Start tries again. After that the key is written even if no pet had to move.
void PetManager::MigrateLayout() {
    engine::PreferenceStore& store = engine::Prefs::Current();
    if (PlayerProgress::Instance().CurMission.GetValue() < 2 || store.HasKey(kMigrationKey)) return;
    const std::vector<std::int32_t> locked = GetLockedSlots();
    // Removal works on this copy while the loop walks a separate value, so the iteration stays
    // valid, and the result is written back in one go.
    auto active = Pets().ActivePets.GetValue();
    for (const auto& [petId, slot] : Pets().ActivePets.GetValue())
        if (std::find(locked.begin(), locked.end(), slot) != locked.end()) active.Remove(petId);
    Pets().ActivePets.SetValue(active);
    store.SetInt(kMigrationKey, 1);
    // A one-time step of an update, not a fault: noted at info, whatever the debug level.
    engine::Log::Info(Dbg::GetHead() + "pet down for adapt", "PetManager");
}

// ---------------------------------------------------------------------------------------
// Slots

std::vector<std::int32_t> PetManager::GetLockedSlots() {
    const ConfigTables& tables = ConfigTables::Get();
    const engine::PreferenceStore& store = engine::Prefs::Current();
    std::vector<std::int32_t> locked;
    for (std::int32_t slot = 1; slot <= kPetSlotCount; ++slot) {
        const PetLockPosInfo* row = tables.petLockPosInfos.Find(slot);
        // A slot without a table row, or whose row does not lock it, counts as open whatever the
        // store says.
        if (row == nullptr || !row->bLock) continue;
        const std::string key = kSlotKeyPrefix + std::to_string(slot);
        // A slot the table locks stays locked while its key is absent or holds 1; any other stored
        // value opens it.
        if (!store.HasKey(key) || store.GetInt(key) == 1) locked.push_back(slot);
    }
    return locked;
}

// Slots count from 1 and the arrays from 0, so slot 1 reads parts[0]. A null result means either a
// bad slot, which is logged, or a reference that is empty, which is not.
engine::GameObject* PetManager::SlotPart(const std::array<engine::Ref<engine::GameObject>, kPetSlotCount>& parts,
                                         std::int32_t slot, const char* what) const {
    if (slot < 1 || slot > kPetSlotCount) {
        Dbg::LogErrorFormat("pet slot {0} is not a slot ({1})", slot, std::string(what));
        return nullptr;
    }
    return parts[static_cast<std::size_t>(slot - 1)].Get();
}

void PetManager::SetAura(std::int32_t slot, bool shown) { SetShown(SlotPart(refs_.speedUpEffects, slot, "aura"), shown); }

// Gives a fresh copy that is not yet in loadedPets_; GetOrLoadPet does the registering. A copy
// without a Pet component is destroyed, so none is left in the scene.
Pet* PetManager::LoadPet(std::int32_t petId) {
    const PetInfo* row = ConfigTables::Get().petInfos.Find(petId);
    if (row == nullptr) {
        Dbg::LogErrorFormat("no PetInfo row for pet {0}", petId);
        return nullptr;
    }
    engine::GameObject* copy = ResourceLoader::SpawnObject(row->prefabName, false, nullptr);
    if (copy == nullptr) return nullptr;
    Pet* pet = copy->GetComponent<Pet>();
    if (pet == nullptr) {
        Dbg::LogErrorFormat("{0} has no Pet", row->prefabName);
        engine::Destroy(copy);
    }
    return pet;
}

Pet* PetManager::GetOrLoadPet(std::int32_t petId) {
    if (Pet* loaded = GetLoadedPet(petId)) return loaded;
    // Without this the old entry would stay ahead of the new one, and GetLoadedPet, which stops at
    // the first match, would keep returning null.
    ForgetLoadedPet(petId);  // an entry whose object is gone
    Pet* pet = nullptr;
    // The exception ends here, so one missing template does not stop Idle from placing the
    // remaining pets.
    try {
        pet = LoadPet(petId);
    } catch (const std::exception& e) {
        Dbg::LogErrorFormat("pet {0} has no template: {1}", petId, std::string(e.what()));
        return nullptr;
    }
    if (pet == nullptr) {
        Dbg::LogErrorFormat("pet {0} has no template", petId);
        return nullptr;
    }
    loadedPets_.emplace_back(petId, pet);
    return pet;
}

// Null covers two cases: the pet was not loaded, or its entry remains but its object has been
// destroyed.
Pet* PetManager::GetLoadedPet(std::int32_t petId) const {
    for (const auto& [id, pet] : loadedPets_)
        if (id == petId) return pet.Get();
    return nullptr;
}

std::vector<std::int32_t> PetManager::LoadedPetIds() const {
    std::vector<std::int32_t> ids;
    for (const auto& [id, pet] : loadedPets_)
        if (pet) ids.push_back(id);
    return ids;
}

void PetManager::ForgetLoadedPet(std::int32_t petId) {
    std::erase_if(loadedPets_, [petId](const auto& entry) { return entry.first == petId; });
}

// Stands a pet on a slot, loading it if needed. It does not touch ActivePets, so callers keep the
// collection right themselves.
void PetManager::PlacePet(std::int32_t petId, std::int32_t slot) {
    engine::GameObject* anchor = SlotPart(refs_.petPositions, slot, "anchor");
    // SlotPart has already logged a bad slot; this check guards the index into kPlacingOrder
    // below.
    if (slot < 1 || slot > kPetSlotCount) return;
    Pet* pet = GetOrLoadPet(petId);
    if (pet == nullptr) return;
    CommonUtil::SetParentAndReset(pet->gameObject(), anchor, true);
    pet->Init(petId, kPlacingOrder[static_cast<std::size_t>(slot - 1)]);
    // A pet placed during a speed-up gets its aura here, since SpeedUp lit just the slots in use
    // when it was called.
    if (isSpeedUp_) SetAura(slot, true);
}

// Moves a pet that is already loaded and does not load one. Auras need no change, because a swap
// leaves both slots occupied.
void PetManager::MovePetToSlot(std::int32_t petId, std::int32_t slot) {
    engine::GameObject* anchor = SlotPart(refs_.petPositions, slot, "anchor");
    if (slot < 1 || slot > kPetSlotCount) return;
    Pet* pet = GetLoadedPet(petId);
    if (pet == nullptr) return;
    pet->ResetSortingOrder(kMovingOrder[static_cast<std::size_t>(slot - 1)]);
    CommonUtil::SetParentAndReset(pet->gameObject(), anchor, true);
}

// ---------------------------------------------------------------------------------------
// Placing, removing, swapping, upgrading

void PetManager::Idle() {
    for (const auto& [petId, slot] : Pets().ActivePets.GetValue()) PlacePet(petId, slot);
    RefreshLevelBadges();
}

// The collection is updated first because the badges are drawn from it.
void PetManager::UpPet(std::int32_t petId, std::int32_t slot) {
    Pets().ActivePets.Add(petId, slot);
    PlacePet(petId, slot);
    RefreshLevelBadges();
}

// The object is hidden, not destroyed, and stays in loadedPets_, so putting the pet up again
// reuses it.
void PetManager::DownPet(std::int32_t petId) {
    if (Pet* pet = GetLoadedPet(petId)) pet->Hide();
    // A local copy, so the slot pointer found in it is still valid after the pet is removed from
    // the collection.
    const auto active = Pets().ActivePets.GetValue();
    if (const std::int32_t* slot = active.Find(petId)) {
        if (isSpeedUp_) SetAura(*slot, false);
        Pets().ActivePets.Remove(petId);
    } else {
        Dbg::LogWarningFormat("pet {0} is not on a slot", petId);
    }
    RefreshLevelBadges();
}

// Both pets must be on slots. With A on slot 1 and B on slot 2, the copy is changed to A on 2 and
// B on 1 and stored once, so the collection does not pass through a state where both share a slot.
void PetManager::ChangePet(std::int32_t petIdA, std::int32_t petIdB) {
    auto active = Pets().ActivePets.GetValue();
    const std::int32_t slotA = active.At(petIdA);
    const std::int32_t slotB = active.At(petIdB);
    active.At(petIdA) = slotB;
    active.At(petIdB) = slotA;
    Pets().ActivePets.SetValue(active);
    MovePetToSlot(petIdA, slotB);
    MovePetToSlot(petIdB, slotA);
    RefreshLevelBadges();
}

// The level is raised before the pet and the quests are told, so whoever reads it then sees the
// new value. A pet that is not on a slot still gains the level and counts for quests, but its
// object is not upgraded.
void PetManager::UpgradePet(std::int32_t petId) {
    Pets().PetLevel.SetAt(petId, Pets().GetPetLevel(petId) + 1);
    if (Pets().ActivePets.ContainsKey(petId))
        if (Pet* pet = GetLoadedPet(petId)) pet->Upgrade();
    if (IBattleQuests* quests = BattleHooks::Instance().quests.Get()) quests->PetUpgrade(petId);
    RefreshLevelBadges();
}

// The comparison is strict, so on a tie the pet loaded first wins: levels 7, 3, 3 give the second.
// With no live pet below the bound the result is {0, 1000}, where id 0 means none.
std::pair<std::int32_t, std::int32_t> PetManager::WeakestLoadedPet() const {
    std::int32_t weakest = 0;
    std::int32_t lowest = kLevelBound;
    for (const auto& [id, pet] : loadedPets_) {
        if (!pet) continue;
        const std::int32_t level = Pets().GetPetLevel(id);
        if (level < lowest) {
            lowest = level;
            weakest = id;
        }
    }
    return {weakest, lowest};
}

std::int32_t PetManager::GetWeakestPetSlot() const {
    const auto [weakest, level] = WeakestLoadedPet();
    if (weakest == 0) {
        Dbg::LogError("data error return");
        return 1;
    }
    const auto active = Pets().ActivePets.GetValue();
    // Hidden pets are in loadedPets_ as well, so the weakest may stand on no slot; slot 1 is the
    // answer then.
    if (const std::int32_t* slot = active.Find(weakest)) {
        Dbg::LogFormat("weakest pet {0} stands on slot {1}", weakest, *slot);
        return *slot;
    }
    return 1;
}

// ActivePets is left as it is, so the badges of occupied slots remain shown and Idle can bring the
// pets back.
void PetManager::HideAllPet() {
    for (const auto& [id, pet] : loadedPets_)
        if (Pet* p = pet.Get()) p->Hide();
    RefreshLevelBadges();
}

// Wipes the collection as well as the objects: placements, unlocked pets and levels are all
// cleared. The badges come last, when ActivePets is empty, so every one of them is hidden.
void PetManager::DestroyAllPet() {
    for (const auto& [id, pet] : loadedPets_)
        if (Pet* p = pet.Get()) {
            p->Hide();
            engine::Destroy(&p->gameObject());
        }
    loadedPets_.clear();
    Pets().ActivePets.Clear();
    Pets().UnlockPets.Clear();
    Pets().PetLevel.Clear();
    RefreshLevelBadges();
}

// ---------------------------------------------------------------------------------------
// Badges and auras

void PetManager::RefreshLevelBadges() {
    // Marks the slots in use during the first pass; the second pass hides the badges of the rest,
    // which clears a slot whose pet has just left.
    std::array<bool, kPetSlotCount> shown{};
    for (const auto& [petId, slot] : Pets().ActivePets.GetValue()) {
        engine::GameObject* badge = SlotPart(refs_.petShowLevels, slot, "level badge");
        // Skips a bad stored slot, already logged by SlotPart, before it can index `shown`.
        if (slot < 1 || slot > kPetSlotCount) continue;
        shown[static_cast<std::size_t>(slot - 1)] = true;
        if (badge == nullptr) continue;
        badge->SetActive(true);
        if (engine::GameObject* text = badge->FindChild("Text"))
            if (auto* label = text->GetComponent<engine::Text>()) label->SetText(std::to_string(Pets().GetPetLevel(petId)));
    }
    for (std::size_t i = 0; i < refs_.petShowLevels.size(); ++i)
        if (!shown[i]) SetShown(refs_.petShowLevels[i].Get(), false);
}

// The flag is set as well as the auras because PlacePet and DownPet read it later.
void PetManager::SpeedUp() {
    isSpeedUp_ = true;
    for (const auto& [petId, slot] : Pets().ActivePets.GetValue()) SetAura(slot, true);
}

// Clears the flag too, so pets placed from now on get no aura.
void PetManager::CancelSpeedUp() {
    isSpeedUp_ = false;
    for (const auto& [petId, slot] : Pets().ActivePets.GetValue()) SetAura(slot, false);
}

}  // namespace bloomhold
