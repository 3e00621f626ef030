#pragma once
// The unsaved state of the running game: the totals of the active skill and pet bonuses and
// the multipliers built from them, the fight's flags, the checks behind the main screen's red
// dots, the rebirth cooldown and boss time limit, the pending reward of the reward popup, and
// the values one window hands to the next. Created with the values below on first touch and
// never reset as a whole; owners reset their own fields. Nothing in it is stored.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"
#include "foundation/tables/RewardInfo.h"

namespace bloomhold {

// What the star-purchase confirmation is about to buy.
enum class PurchaseTarget { Null = 0, EPet = 1, EGrid = 2 };

class GameSession final : public Singleton<GameSession> {
public:
    // ---- Bonus totals, added to when an effect starts and subtracted when it ends.
    float globalDamagePlus = 0.f;
    float playerDamagePlus = 0.f;
    float petDamagePlus = 0.f;
    std::unordered_map<std::int32_t, float> petDamagePlusById;  // an entry appears at 0 with the pet's first effect
    float petAttackSpeedPlus = 0.f;
    std::unordered_map<std::int32_t, float> petAttackSpeedPlusById;
    float criticalChancePlus = 0.f;
    float criticalDamagePlus = 0.f;
    float fillIntervalPlus = 0.f;
    float coinRewardPlus = 0.f;
    float bossCoinRewardPlus = 0.f;  // summed, read by nothing
    float coinCostSubPlus = 0.f;
    float diamondRewardPlus = 0.f;
    float skillCdSubPlus = 0.f;
    float skillDurationPlus = 0.f;
    float subBlood = 0.f;  // summed, read by nothing
    float damageOverTimePlus = 0.f;
    float replicationRate = 0.f;
    float videoCoinRate = 0.f;  // the coin boost's rate while it runs, else 0

    // ---- Flags and values of the fight.
    bool isTimeAdded = false;
    bool isReplicationActive = false;
    bool missionAdvanced = false;
    bool isRetriedByVideo = false;
    bool isEndlessActive = false;
    std::int32_t tempPetId = -1;
    bool isTempPetEnded = false;
    bool isTempPetFromSale = false;
    std::int32_t cagePetId = -1;

    // ---- Red dots.
    engine::Event<> OnRedPointChanged;
    std::string storeCandidatePrice = "0";
    std::string storeAcknowledgedPrice = "0";
    bool storeHasNewPrice = false;

    // ---- Hand-over fields between windows.
    RewardInfo pendingReward;
    std::string boxRewardType;
    std::string boxRewardValue;
    std::string rebornReward;
    std::int32_t chartPlayerId = -1;
    std::int32_t chartEnemyId = -1;
    std::int32_t detailPetId = -1;
    PurchaseTarget purchaseTarget = PurchaseTarget::Null;
    std::int32_t purchaseTargetId = 0;
    std::int32_t selectedSlotIndex = 0;
    std::string toastText;
    std::vector<std::int32_t> newSlots;
    std::string versionName;
    bool showMoneyFly = false;

    // ---- Multipliers.
    float GetPlayerDamageMultiplier() const;      // 1 + player + global damage
    float GetCriticalChance() const;              // 0.05 + critical chance
    float GetCriticalDamageMultiplier() const;    // 2 + 2 x critical damage
    float GetPetDamageMultiplier(std::int32_t petId) const;       // 1 + pets + this pet's entry
    float GetPetAttackSpeedMultiplier(std::int32_t petId) const;  // 1 + pets + this pet's entry
    float GetFillInterval() const;                // 3 - fill interval, seconds between refills
    float GetCoinRewardMultiplier() const;        // 1 + coin reward + video coin rate
    float GetCoinCostMultiplier() const;          // 1 - coin cost
    float GetDiamondRewardMultiplier() const;     // 1 + diamond reward
    float GetSkillCooldownMultiplier() const;     // 1 - skill cooldown
    float GetSkillDurationMultiplier() const;     // 1 + skill duration
    // Seconds of a boss mission's countdown: 15 below mission 1; else 30 once the guided
    // rebirth is done; else 15 at mission 20 and 30 at every other mission.
    float GetBossTimeLimit() const;

    // ---- Red-dot checks.
    bool CanUpgradePlayer() const;
    bool HasPlayerRedDot() const { return CanUpgradePlayer(); }
    bool CanLearnSkill() const;
    bool CanUpgradeSkillSlot(std::int32_t slot) const;
    bool HasSkillRedDot() const;
    bool IsPetMaxLevel(std::int32_t petId) const;
    bool CanUpgradePet(std::int32_t petId) const;
    bool HasUpgradablePet() const;
    bool HasFreePetSlot() const;
    bool HasPetRedDot() const { return HasUpgradablePet() || HasFreePetSlot(); }
    bool HasQuestRedDot() const;
    // Finds the first unowned store pet the player can afford that is dearer than the
    // acknowledged price (remembering it as the candidate); true with it or a ready spin.
    bool HasStoreRedDot();
    bool IsWheelSpinReady() const;
    void AcknowledgeStorePrice() { storeAcknowledgedPrice = storeCandidatePrice; }

    // ---- Rebirth cooldown ("RebornTime" and "RebornCd").
    double SecondsSinceRebirth() const;
    double RebirthCooldownLeft() const;
    bool IsRebirthCooldownOver() const;  // strictly more seconds than "RebornCd"
};

}  // namespace bloomhold
