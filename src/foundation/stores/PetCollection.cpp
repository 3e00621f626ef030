/*
 * Keeps the pets' ownership, trials and levels in preference lists and dictionaries, and computes
 * their fight values and prices from the configuration tables. A trial pet sits in both the owned
 * and the trial list, so code that must tell the two apart has to ask the trial list as well. The
 * formulas start from the stored level and the pet's table row, and the attack speed adds the
 * session's multiplier. Level and price are read anew at each call, so a change shows at the next
 * one.
 */
#include "foundation/stores/PetCollection.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/log/Dbg.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/ShopData.h"
#include "foundation/stores/StoreHooks.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {
namespace {

const PetInfo& Pet(std::int32_t petId) { return ConfigTables::Get().petInfos.At(petId); }

}  // namespace

std::string PetCollection::VideoUpgradeKey(std::int32_t petId) {
    // Widened to 64 bits before subtracting, so the lowest 32-bit id cannot overflow. Pet 6 gives
    // "watchVideoUpgradePet5".
    return "watchVideoUpgradePet" + std::to_string(static_cast<std::int64_t>(petId) - 1);
}

void PetCollection::AddIfAbsent(const IntList& list, std::int32_t value) {
    if (!list.Contains(value)) list.Add(value);
}

// An existing entry wins: a pet that reached level 12 and is unlocked again stays at 12.
void PetCollection::SetIfAbsent(const IntDict& dict, std::int32_t key, std::int32_t value) {
    if (!dict.ContainsKey(key)) dict.Add(key, value);
}

bool PetCollection::IsPetOwned(std::int32_t petId) const { return UnlockPets.Contains(petId); }

void PetCollection::UnlockPet(std::int32_t petId) {
    AddIfAbsent(UnlockPets, petId);
    SetIfAbsent(PetLevel, petId, 1);
    // A pet bought while on trial is no longer a trial pet, or the trial's end would take it away.
    if (TempUnlockPets.Contains(petId)) TempUnlockPets.Remove(petId);
    // Raised after the lists and the level are stored, so a listener that asks for the pet's state
    // already sees it owned, with a level and off trial.
    OnPetUnlocked.Raise();
    if (IQuestGains* quests = StoreHooks::Instance().questGains.Get()) quests->GetPet(petId);
}

void PetCollection::UnlockTrialPet(std::int32_t petId) {
    AddIfAbsent(UnlockPets, petId);
    AddIfAbsent(TempUnlockPets, petId);
    SetIfAbsent(PetLevel, petId, 1);
    OnTrialPetUnlocked.Raise();
}

// Tested before the two one-time keys, so an empty store does not use up a fixed pet. Each key is
// written as its pet is handed out: the pick counts even if the trial never starts.
std::int32_t PetCollection::PickTrialPet() {
    const ShopData& shop = ShopData::Instance();
    if (shop.storeList.empty()) {
        Dbg::LogError("data error");
        return -1;
    }
    engine::PreferenceStore& store = engine::Prefs::Current();
    const GameConfigForKidnap& kidnap = ConfigTables::Get().kidnapConfig;
    if (!store.HasKey("firstTempPet")) {
        store.SetInt("firstTempPet", 1);
        return kidnap.firstUsePetID;
    }
    if (!store.HasKey("secondTempPet")) {
        store.SetInt("secondTempPet", 1);
        return kidnap.secondUsePetID;
    }
    // Pets now on trial count as owned here, since a trial also enters the owned list. With pets
    // 3, 6 and 8 on sale and 6 and 8 owned, only 3 can be drawn; with all three owned, any of them
    // can.
    std::vector<std::int32_t> all;
    std::vector<std::int32_t> notOwned;
    const std::vector<std::int32_t> owned = UnlockPets.GetValue();
    for (const StoreInfo& item : shop.storeList) {
        all.push_back(item.petId);
        if (std::find(owned.begin(), owned.end(), item.petId) == owned.end()) notOwned.push_back(item.petId);
    }
    // Never empty: the store has at least one row at this point, so `all` has an entry to fall
    // back on.
    const std::vector<std::int32_t>& pool = notOwned.empty() ? all : notOwned;
    return pool[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(pool.size())))];
}

std::int32_t PetCollection::GetPetLevel(std::int32_t petId) const {
    const auto levels = PetLevel.GetValue();
    const std::int32_t* level = levels.Find(petId);
    return level ? *level : 1;
}

// At level 25 the linear part is baseAttack + 24 x baseGrownAttack, and 25 / 10 = 2 adds the first
// two entries of superGrownAttack. Level 9 adds none, level 10 the first.
float PetCollection::GetPetAttack(std::int32_t petId) const {
    const PetInfo& pet = Pet(petId);
    const std::int32_t level = GetPetLevel(petId);
    float attack = pet.baseAttack + pet.baseGrownAttack * static_cast<float>(level - 1);
    // The test for 10 also keeps a negative level from being cast to a huge unsigned count.
    const std::size_t wanted = level >= 10 ? static_cast<std::size_t>(level / 10) : 0;
    const std::size_t steps = std::min(wanted, pet.superGrownAttack.size());
    // The insert succeeds only the first time for a pet, so the error is logged once per pet
    // although the attack may be asked for often.
    if (steps < wanted && shortGrowthReported_.insert(petId).second) {
        // Reading past the list would be a crash; a level beyond the table's growth steps
        // keeps the steps there are.
        Dbg::LogError("PetInfo " + std::to_string(petId) + ": superGrownAttack has " +
                      std::to_string(pet.superGrownAttack.size()) + " entries, level " + std::to_string(level) +
                      " asks for " + std::to_string(wanted));
    }
    for (std::size_t i = 0; i < steps; ++i) attack += pet.superGrownAttack[i];
    return attack;
}

float PetCollection::GetPetAttackSpeed(std::int32_t petId) const {
    return Pet(petId).attackSpeed * GameSession::Instance().GetPetAttackSpeedMultiplier(petId);
}

float PetCollection::GetPetDps(std::int32_t petId) const { return GetPetAttack(petId) * GetPetAttackSpeed(petId); }

// The row is that of the present level, not of the level being bought: going from 4 to 5 costs row
// 4.
std::string PetCollection::GetPetUpgradeCost(std::int32_t petId) const {
    return ConfigTables::Get().petUpgradeInfos.At(GetPetLevel(petId)).cost;
}

std::string PetCollection::GetPetStarPrice(std::int32_t petId) const {
    // The pet needs a star store row; GetPetButtonState tests for one with Contains before it
    // offers an unowned pet for sale.
    const std::string& price = ShopData::Instance().storeByPet.At(petId).starCost;
    if (petId == PlayerProgress::Instance().PetOnSaleID.GetValue()) return BigNumberUtil::Multiply(price, 0.8f);
    return price;
}

// Both "0" cases are logged differently: a slot without a lock is a plain message, an unknown slot
// an error.
std::string PetCollection::GetSlotUnlockCost(std::int32_t slot) const {
    const PetLockPosInfo* row = ConfigTables::Get().petLockPosInfos.Find(slot);
    if (row && row->bLock) return std::to_string(row->unlockCost);
    if (row) {
        Dbg::Log("pos do not lock");
    } else {
        Dbg::LogError("error pos!! posId==" + std::to_string(slot));
    }
    return "0";
}

// The values add up as thresholds are passed. With thresholds 10, 20 and 30 and values 1, 2 and 3,
// level 9 gives 0, level 10 gives 1, level 20 gives 3 and level 30 gives 6. The tests run from the
// first threshold up, so the table's thresholds must ascend.
float PetCollection::GetPetSkillValue(std::int32_t petId) const {
    const PetInfo& pet = Pet(petId);
    const std::int32_t level = GetPetLevel(petId);
    if (level < pet.skillUnlockLevel1) return 0.f;
    if (level < pet.skillUnlockLevel2) return pet.skillValue1;
    if (level < pet.skillUnlockLevel3) return pet.skillValue1 + pet.skillValue2;
    return pet.skillValue1 + pet.skillValue2 + pet.skillValue3;
}

std::string PetCollection::GetPetName(std::int32_t petId) const { return Pet(petId).name; }
std::string PetCollection::GetPetNewUnlockTemplate(std::int32_t petId) const { return Pet(petId).newUnlockPrefabName; }
std::int32_t PetCollection::GetPetStar(std::int32_t petId) const { return Pet(petId).star; }

// The order decides. Ownership comes first, then the trial, because a trial pet is owned too but
// must still be offered for sale. An affordable upgrade hides the video offer, which remains only
// while the pet's video key is absent and the pet is below its maximum level.
PetButtonState PetCollection::GetPetButtonState(std::int32_t petId) const {
    if (!IsPetOwned(petId))
        return ShopData::Instance().storeByPet.Contains(petId) ? PetButtonState::EBuy : PetButtonState::ESource;
    if (TempUnlockPets.Contains(petId)) return PetButtonState::EBuy;
    const GameSession& session = GameSession::Instance();
    if (session.CanUpgradePet(petId)) return PetButtonState::EUpgradeCan;
    if (!engine::Prefs::Current().HasKey(VideoUpgradeKey(petId)))
        return session.IsPetMaxLevel(petId) ? PetButtonState::EUpgradeNotCan : PetButtonState::EUpgradeByVideo;
    return PetButtonState::EUpgradeNotCan;
}

}  // namespace bloomhold
