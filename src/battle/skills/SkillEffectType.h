#pragma once
// Every effect a skill can have. The values are 32-bit, fixed and never renumbered; skill and pet
// rows name an effect by its value name as text ("CoinRewardPlus"), which ParseSkillEffectType
// reads back. Only the exact names are accepted: no numbers, no other case, no spaces.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bloomhold {

enum class SkillEffectType : std::int32_t {
    GlobalDamagePlus = 0,
    PlayerDamagePlus = 1,
    PetDamagePlus = 2,
    PetDamagePlusDic = 3,
    PetAttackSpeedPlus = 4,
    PetAttackSpeedPlusDic = 5,
    CriticalChancePlus = 6,
    CriticalDamagePlus = 7,
    FillIntervalPlus = 8,
    CoinRewardPlus = 9,
    BossCoinRewardPlus = 10,
    CoinCostSubPlus = 11,
    DiamondRewardPlus = 12,
    SkillCDSubPlus = 13,
    SkillDurationPlus = 14,
    Replication = 15,
    FillBullet = 16,
    Blood = 17,
    Damage = 18,
    RewardCoin = 19,
    AddTime = 20,
    SubBlood = 21,
    SpeedUp = 22,
    DamageOverTime = 23,
};

inline constexpr int kSkillEffectTypeCount = 24;

// The value's name ("SpeedUp"); the decimal text of a value outside the list.
std::string SkillEffectTypeText(SkillEffectType type);
// The value named exactly `text`, or nothing.
std::optional<SkillEffectType> ParseSkillEffectType(std::string_view text);

}  // namespace bloomhold
