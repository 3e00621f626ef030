/*
 * Converts skill effects to text and back through one shared table, so both directions use the
 * same names.
 */
#include "battle/skills/SkillEffectType.h"

#include "foundation/util/EnumNames.h"

namespace bloomhold {

namespace {

// In value order: the name of value i is kNames[i].
constexpr EnumNames<SkillEffectType, kSkillEffectTypeCount> kNames({
    "GlobalDamagePlus",   "PlayerDamagePlus",  "PetDamagePlus",         "PetDamagePlusDic",
    "PetAttackSpeedPlus", "PetAttackSpeedPlusDic", "CriticalChancePlus", "CriticalDamagePlus",
    "FillIntervalPlus",   "CoinRewardPlus",    "BossCoinRewardPlus",    "CoinCostSubPlus",
    "DiamondRewardPlus",  "SkillCDSubPlus",    "SkillDurationPlus",     "Replication",
    "FillBullet",         "Blood",             "Damage",                "RewardCoin",
    "AddTime",            "SubBlood",          "SpeedUp",               "DamageOverTime",
});

}  // namespace

// The value serves as the index: CriticalChancePlus is 6 and the seventh entry is its name. A
// change to the enum's order or length needs the same change in the table, or effects get each
// other's names.
std::string SkillEffectTypeText(SkillEffectType value) { return kNames.Text(value); }

std::optional<SkillEffectType> ParseSkillEffectType(std::string_view text) { return kNames.Parse(text); }

}  // namespace bloomhold
