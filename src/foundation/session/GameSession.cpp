/*
 * Derives the session's multipliers from its bonus totals and answers the checks behind red dots
 * and buttons by comparing stored progress with costs and limits from the stores and config
 * tables. Results are recomputed from the live singletons on each call, so an answer holds only
 * until a total or a store changes. The store check is the one that writes: it leaves a candidate
 * price in the session, which AcknowledgeStorePrice later copies to silence the dot. Currency
 * amounts are big numbers held as text, so they are compared through BigNumberUtil.
 */
#include "foundation/session/GameSession.h"

#include <algorithm>

#include "engine/time/WallClock.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/ShopData.h"
#include "foundation/stores/SkillBook.h"
#include "foundation/stores/StoreHooks.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {
namespace {

// Uses find rather than operator[], so asking about a pet never adds an entry; a pet without one
// contributes 0.
float Entry(const std::unordered_map<std::int32_t, float>& byId, std::int32_t petId) {
    auto it = byId.find(petId);
    return it == byId.end() ? 0.f : it->second;
}

bool GreaterOrEqual(std::string_view a, std::string_view b) { return BigNumberUtil::GreaterOrEqual(a, b); }

}  // namespace

// Bonuses add up before they multiply the damage: 0.5 player and 0.2 global give 1.7, not 1.5 x
// 1.2 = 1.8.
float GameSession::GetPlayerDamageMultiplier() const { return 1.f + playerDamagePlus + globalDamagePlus; }
float GameSession::GetCriticalChance() const { return 0.05f + criticalChancePlus; }
// The bonus counts double: a total of 0.5 gives 2 + 1 = 3.
float GameSession::GetCriticalDamageMultiplier() const { return 2.f + 2.f * criticalDamagePlus; }
float GameSession::GetPetDamageMultiplier(std::int32_t petId) const {
    return 1.f + petDamagePlus + Entry(petDamagePlusById, petId);
}
float GameSession::GetPetAttackSpeedMultiplier(std::int32_t petId) const {
    return 1.f + petAttackSpeedPlus + Entry(petAttackSpeedPlusById, petId);
}
float GameSession::GetFillInterval() const { return 3.f - fillIntervalPlus; }
float GameSession::GetCoinRewardMultiplier() const { return 1.f + coinRewardPlus + videoCoinRate; }
float GameSession::GetCoinCostMultiplier() const { return 1.f - coinCostSubPlus; }
float GameSession::GetDiamondRewardMultiplier() const { return 1.f + diamondRewardPlus; }
float GameSession::GetSkillCooldownMultiplier() const { return 1.f - skillCdSubPlus; }
float GameSession::GetSkillDurationMultiplier() const { return 1.f + skillDurationPlus; }

float GameSession::GetBossTimeLimit() const {
    const std::int32_t mission = PlayerProgress::Instance().CurMission.GetValue();
    if (mission < 1) return 15.f;
    // Tested before mission 20, so once this flag is set that mission gets 30 seconds too.
    if (GuideProgress::Instance().GuidedReborn.GetValue()) return 30.f;
    return mission == 20 ? 15.f : 30.f;
}

bool GameSession::CanUpgradePlayer() const {
    const PlayerProgress& progress = PlayerProgress::Instance();
    const auto levels = static_cast<std::int64_t>(ConfigTables::Get().playerAttackInfos.Size());
    // Strictly below the row count: with 100 rows, level 99 can still upgrade and level 100
    // cannot. Coins exactly equal to the cost are enough.
    return progress.CurLevel.GetValue() < levels &&
           GreaterOrEqual(progress.CurCoin.GetValue(), progress.GetUpgradeCost()) &&
           GuideProgress::Instance().IsPlayerUpgradeUnlocked();
}

bool GameSession::CanLearnSkill() const {
    const SkillBook& skills = SkillBook::Instance();
    const PlayerProgress& progress = PlayerProgress::Instance();
    // The all-learned test comes first, so the next cost and mission are asked for only while a
    // skill is left to learn.
    return !skills.AreAllSkillsLearned() && GreaterOrEqual(progress.CurCoin.GetValue(), skills.GetNextLearnCost()) &&
           progress.CurMission.GetValue() >= skills.GetNextLearnMission() && GuideProgress::Instance().IsSkillUnlocked();
}

bool GameSession::CanUpgradeSkillSlot(std::int32_t slot) const {
    const SkillBook& skills = SkillBook::Instance();
    const PlayerProgress& progress = PlayerProgress::Instance();
    // The key test must stay first: the maximum, cost and mission are then looked up only for
    // slots present in SkillPos.
    return skills.SkillPos.ContainsKey(slot) && !skills.IsSlotAtMax(slot) &&
           GreaterOrEqual(progress.CurCoin.GetValue(), skills.GetSlotUpgradeCost(slot)) &&
           progress.CurMission.GetValue() >= skills.GetSlotUpgradeMission(slot);
}

bool GameSession::HasSkillRedDot() const {
    if (CanLearnSkill()) return true;
    // Covers slots 0 to 5 inclusive; a slot missing from SkillPos simply answers false.
    for (std::int32_t slot = 0; slot <= 5; ++slot)
        if (CanUpgradeSkillSlot(slot)) return true;
    return false;
}

bool GameSession::IsPetMaxLevel(std::int32_t petId) const {
    return PetCollection::Instance().GetPetLevel(petId) >= ConfigTables::Get().gameConfig.petMaxLevel;
}

bool GameSession::CanUpgradePet(std::int32_t petId) const {
    return !IsPetMaxLevel(petId) && GreaterOrEqual(PlayerProgress::Instance().CurDiamond.GetValue(),
                                                   PetCollection::Instance().GetPetUpgradeCost(petId));
}

bool GameSession::HasUpgradablePet() const {
    const PetCollection& pets = PetCollection::Instance();
    const std::vector<std::int32_t> trial = pets.TempUnlockPets.GetValue();
    for (std::int32_t petId : pets.UnlockPets.GetValue()) {
        // Pets on the temporary list are passed over, so an affordable upgrade for one of them
        // does not light the dot.
        if (std::find(trial.begin(), trial.end(), petId) != trial.end()) continue;
        if (CanUpgradePet(petId)) return true;
    }
    return false;
}

bool GameSession::HasFreePetSlot() const {
    const PetCollection& pets = PetCollection::Instance();
    const std::size_t placed = pets.ActivePets.Count();
    // Needs both a place and a pet to fill it: 3 placed of 4 unlocked is true, 3 of 3 is false,
    // and 6 placed is false however many are unlocked.
    return placed <= 5 && placed < pets.UnlockPets.Count();
}

bool GameSession::HasQuestRedDot() const { return StoreHooks::Instance().ClaimableQuestCount() > 0; }

bool GameSession::HasStoreRedDot() {
    // Cleared so the flag describes this pass alone; storeCandidatePrice keeps its earlier value
    // when no item qualifies.
    storeHasNewPrice = false;
    const PetCollection& pets = PetCollection::Instance();
    const std::string stars = PlayerProgress::Instance().CurStar.GetValue();
    for (const StoreInfo& item : ShopData::Instance().storeList) {
        if (pets.IsPetOwned(item.petId)) continue;
        if (!BigNumberUtil::LessOrEqual(item.starCost, stars)) continue;
        // Strictly dearer, so an acknowledged price stays quiet. With 80 stars, 50 acknowledged
        // and unowned pets at 40, 60 and 70, the candidate is 60; once that is acknowledged, the
        // next call finds 70.
        if (!BigNumberUtil::GreaterThan(item.starCost, storeAcknowledgedPrice)) continue;
        storeCandidatePrice = item.starCost;
        storeHasNewPrice = true;
        // The first match in list order wins, which is the cheapest one only if the list is sorted
        // by price.
        break;
    }
    return IsWheelSpinReady() || storeHasNewPrice;
}

bool GameSession::IsWheelSpinReady() const {
    const ShopData& shop = ShopData::Instance();
    if (shop.GetLeftRotateCount() < 1) return false;
    return engine::WallClock::NowLocal().TotalSecondsSince(shop.lastRotateDate.GetValue()) > ShopData::rotateCooldownSeconds;
}

double GameSession::SecondsSinceRebirth() const {
    return engine::WallClock::NowLocal().TotalSecondsSince(PlayerProgress::Instance().RebornTime.GetValue());
}

// Goes negative once the wait has passed: a cooldown of 600 with 650 seconds elapsed gives -50. At
// exactly 0, IsRebirthCooldownOver is still false.
double GameSession::RebirthCooldownLeft() const {
    return PlayerProgress::Instance().RebornCd.GetValue() - SecondsSinceRebirth();
}

bool GameSession::IsRebirthCooldownOver() const {
    return SecondsSinceRebirth() > PlayerProgress::Instance().RebornCd.GetValue();
}

}  // namespace bloomhold
