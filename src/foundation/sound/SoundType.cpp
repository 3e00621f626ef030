/*
 * Converts sound ids to names and back through one shared table, so both directions use the same
 * spelling.
 */
#include "foundation/sound/SoundType.h"

#include "foundation/util/EnumNames.h"

namespace bloomhold {
namespace {

// The names stand in the order of the enum's values: "Null" is 0, "Pet15Hit" is 40, "Pet16Hit" is
// 57 and "help" is 78. Swapping or inserting one in the middle would pair later ids with wrong
// names, so a new sound goes at the end, together with its enumerator and a higher
// kSoundTypeCount.
constexpr EnumNames<SoundType, kSoundTypeCount> kNames({
    "Null", "BGMain", "MainPop", "MainPopClose", "LvUp", "PopCongrats", "BtnClose", "BoxDrop",
    "UiPop", "Achievement", "FlowerHit", "PowerfulHit", "GrowUp", "Btnpress", "Zombieappear1",
    "Zombieappear2", "Zombieappear3", "Zombieappear4", "Zombieappear5", "Zombieappear6",
    "Bossappear1", "Bossappear2", "Bossappear3", "BossDied1", "BossDied2", "BossDied3", "Pet01Hit",
    "Pet02Hit", "Pet03Hit", "Pet04Hit", "Pet05Hit", "Pet06Hit", "Pet07Hit", "Pet08Hit", "Pet09Hit",
    "Pet10Hit", "Pet11Hit", "Pet12Hit", "Pet13Hit", "Pet14Hit", "Pet15Hit", "FillBulletSound",
    "BloodSound", "PetAttackSpeedPlusSound", "CriticalChancePlusSound", "CriticalDamagePlusSound",
    "CoinRewardPlusSound", "AddTimeSound", "RewardCoinSound", "DamageOverTimeSound",
    "FillIntervalPlusSound", "DamageSound", "SpeedUpSound", "Slotduration", "Slotget", "DropCoin",
    "ReplicationSound", "Pet16Hit", "Pet17Hit", "Pet18Hit", "Pet19Hit", "Pet20Hit", "Pet21Hit",
    "Pet22Hit", "Pet23Hit", "Pet24Hit", "Pet25Hit", "Pet26Hit", "Pet27Hit", "Pet28Hit", "Pet29Hit",
    "Pet30Hit", "boxdrop", "candown", "canup", "hormonedrop", "hormoneuse", "reborn", "help",
});

}  // namespace

std::string SoundTypeText(SoundType value) { return kNames.Text(value); }

// SoundController logs and skips a table row whose name gives nothing here.
std::optional<SoundType> ParseSoundType(std::string_view text) { return kNames.Parse(text); }

}  // namespace bloomhold
