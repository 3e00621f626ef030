#include "battle/skills/SkillEffectType.h"

#include <array>

namespace bloomhold {

namespace {

// In value order: the name of value i is kNames[i].
constexpr std::array<std::string_view, kSkillEffectTypeCount> kNames = {
    "GlobalDamagePlus",   "PlayerDamagePlus",  "PetDamagePlus",         "PetDamagePlusDic",
    "PetAttackSpeedPlus", "PetAttackSpeedPlusDic", "CriticalChancePlus", "CriticalDamagePlus",
    "FillIntervalPlus",   "CoinRewardPlus",    "BossCoinRewardPlus",    "CoinCostSubPlus",
    "DiamondRewardPlus",  "SkillCDSubPlus",    "SkillDurationPlus",     "Replication",
    "FillBullet",         "Blood",             "Damage",                "RewardCoin",
    "AddTime",            "SubBlood",          "SpeedUp",               "DamageOverTime",
};

}  // namespace

std::string SkillEffectTypeText(SkillEffectType type) {
    const auto index = static_cast<std::int32_t>(type);
    if (index >= 0 && index < kSkillEffectTypeCount) return std::string(kNames[static_cast<std::size_t>(index)]);
    return std::to_string(index);
}

std::optional<SkillEffectType> ParseSkillEffectType(std::string_view text) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == text) return static_cast<SkillEffectType>(i);
    return std::nullopt;
}

}  // namespace bloomhold
