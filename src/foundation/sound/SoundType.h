#pragma once
// Sound ids. The values are 32-bit integers, consecutive from 0, and never renumbered; the
// names are data too: the sound table names its rows by them and callers build some of them as
// text ("Zombieappear" + 1..6, "Pet" + two digits + "Hit", a skill type + "Sound") and parse them.
// Names are case-sensitive: `BoxDrop` and `boxdrop` are two sounds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bloomhold {

enum class SoundType : std::int32_t {
    Null = 0,
    BGMain = 1,
    MainPop = 2,
    MainPopClose = 3,
    LvUp = 4,
    PopCongrats = 5,
    BtnClose = 6,
    BoxDrop = 7,
    UiPop = 8,
    Achievement = 9,
    FlowerHit = 10,
    PowerfulHit = 11,
    GrowUp = 12,
    Btnpress = 13,
    Zombieappear1 = 14,
    Zombieappear2 = 15,
    Zombieappear3 = 16,
    Zombieappear4 = 17,
    Zombieappear5 = 18,
    Zombieappear6 = 19,
    Bossappear1 = 20,
    Bossappear2 = 21,
    Bossappear3 = 22,
    BossDied1 = 23,
    BossDied2 = 24,
    BossDied3 = 25,
    Pet01Hit = 26,
    Pet02Hit = 27,
    Pet03Hit = 28,
    Pet04Hit = 29,
    Pet05Hit = 30,
    Pet06Hit = 31,
    Pet07Hit = 32,
    Pet08Hit = 33,
    Pet09Hit = 34,
    Pet10Hit = 35,
    Pet11Hit = 36,
    Pet12Hit = 37,
    Pet13Hit = 38,
    Pet14Hit = 39,
    Pet15Hit = 40,
    FillBulletSound = 41,
    BloodSound = 42,
    PetAttackSpeedPlusSound = 43,
    CriticalChancePlusSound = 44,
    CriticalDamagePlusSound = 45,
    CoinRewardPlusSound = 46,
    AddTimeSound = 47,
    RewardCoinSound = 48,
    DamageOverTimeSound = 49,
    FillIntervalPlusSound = 50,
    DamageSound = 51,
    SpeedUpSound = 52,
    Slotduration = 53,
    Slotget = 54,
    DropCoin = 55,
    ReplicationSound = 56,
    Pet16Hit = 57,
    Pet17Hit = 58,
    Pet18Hit = 59,
    Pet19Hit = 60,
    Pet20Hit = 61,
    Pet21Hit = 62,
    Pet22Hit = 63,
    Pet23Hit = 64,
    Pet24Hit = 65,
    Pet25Hit = 66,
    Pet26Hit = 67,
    Pet27Hit = 68,
    Pet28Hit = 69,
    Pet29Hit = 70,
    Pet30Hit = 71,
    boxdrop = 72,
    candown = 73,
    canup = 74,
    hormonedrop = 75,
    hormoneuse = 76,
    reborn = 77,
    help = 78,
};

inline constexpr int kSoundTypeCount = 79;

// The id's name ("Btnpress"); the number's decimal text for a value outside the list.
std::string SoundTypeText(SoundType type);
// The id named exactly `text`, or nothing.
std::optional<SoundType> ParseSoundType(std::string_view text);

}  // namespace bloomhold
