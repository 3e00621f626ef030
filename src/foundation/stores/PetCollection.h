#pragma once
// The player's pets: which are owned (in the order gained), which of those are only on
// trial, their levels and the slots they stand on; the card colours by rarity; and the
// pet formulas (attack, speed, prices, pet skills, the detail button's action).
// Created on first touch; every value lives in the preference store.
//
// The defaults are the six strong pets of the tutorial fights (level 70 on slots 1 to 6);
// the pet manager clears them when the tutorial ends.

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"
#include "foundation/prefs/DictionaryPref.h"
#include "foundation/prefs/ListPref.h"
#include "engine/render/Color.h"

namespace bloomhold {

// The action a pet's detail button offers.
enum class PetButtonState { Null = 0, EUpgradeCan = 1, EUpgradeNotCan = 2, EUpgradeByVideo = 3, EBuy = 4, ESource = 5 };

class PetCollection final : public Singleton<PetCollection> {
public:
    using IntList = ListPref<std::int32_t>;
    using IntDict = DictionaryPref<std::int32_t, std::int32_t>;

    IntList UnlockPets{"UnlockPets", {6, 8, 9, 20, 24, 26}};
    IntList TempUnlockPets{"TempUnlockPets"};
    IntDict PetLevel{"PetLevel", {{6, 70}, {8, 70}, {9, 70}, {20, 70}, {24, 70}, {26, 70}}};
    IntDict ActivePets{"ActivePets", {{6, 1}, {8, 2}, {9, 3}, {20, 4}, {24, 5}, {26, 6}}};

    // The entries above in declaration order (the debug panel's list).
    std::vector<PrefValue*> AllValues() { return {&UnlockPets, &TempUnlockPets, &PetLevel, &ActivePets}; }

    // Card background and border by the pet's rarity (PetInfo.star 0..3), opaque.
    static constexpr std::array<engine::Color, 4> rarityColors = {
        engine::Color::FromRgb8(211, 219, 221), engine::Color::FromRgb8(0, 126, 245), engine::Color::FromRgb8(204, 51, 149),
        engine::Color::FromRgb8(255, 168, 7)};
    static constexpr std::array<engine::Color, 4> rarityBorderColors = {
        engine::Color::FromRgb8(255, 255, 255), engine::Color::FromRgb8(0, 168, 255), engine::Color::FromRgb8(252, 78, 189),
        engine::Color::FromRgb8(255, 240, 7)};

    engine::Event<> OnPetUnlocked;
    engine::Event<> OnTrialPetUnlocked;

    bool IsPetOwned(std::int32_t petId) const;
    // Owns the pet for good: added to the owned list if absent, level 1 if it has none, and
    // no longer a trial pet (so a pet bought during its trial stays when the trial ends).
    // Then OnPetUnlocked and the quest manager's GetPet.
    void UnlockPet(std::int32_t petId);
    // Starts a trial: owned and trial lists (if absent), level 1 if none, OnTrialPetUnlocked.
    void UnlockTrialPet(std::int32_t petId);
    // The trial pet a kidnapping zombie carries: the kidnap table's first and then second
    // fixed pet, later a random store pet, preferring those not owned. -1 (after logging
    // "data error") when the star store sells nothing.
    std::int32_t PickTrialPet();

    // The stored level, or 1 when the pet has none.
    std::int32_t GetPetLevel(std::int32_t petId) const;
    // baseAttack + baseGrownAttack x (level - 1) + the first level/10 entries of
    // superGrownAttack (as many as the list has).
    float GetPetAttack(std::int32_t petId) const;
    float GetPetAttackSpeed(std::int32_t petId) const;  // attackSpeed x the session's multiplier
    float GetPetDps(std::int32_t petId) const;          // attack x attack speed
    std::string GetPetUpgradeCost(std::int32_t petId) const;  // `cost` of PetUpgradeInfo at its level
    // The star store's price; 0.8 of it for the pet on sale ("PetOnSaleID").
    std::string GetPetStarPrice(std::int32_t petId) const;
    // `unlockCost` of a locked slot in decimal; "0" for a slot that is not locked or has no row.
    std::string GetSlotUnlockCost(std::int32_t slot) const;
    float GetPetSkillValue(std::int32_t petId) const;
    std::string GetPetName(std::int32_t petId) const;
    std::string GetPetNewUnlockTemplate(std::int32_t petId) const;
    std::int32_t GetPetStar(std::int32_t petId) const;
    PetButtonState GetPetButtonState(std::int32_t petId) const;

    // "watchVideoUpgradePet" followed by the pet id minus 1: present once the pet's free
    // video upgrade was used.
    static std::string VideoUpgradeKey(std::int32_t petId);

private:
    static void AddIfAbsent(const IntList& list, std::int32_t value);
    static void SetIfAbsent(const IntDict& dict, std::int32_t key, std::int32_t value);

    mutable std::set<std::int32_t> shortGrowthReported_;
};

}  // namespace bloomhold
