/*
 * Holds a fixed table that ties each editable label to a function returning the stored value
 * behind it. CheatRows hands out a view of the table, and DataPanel::Build walks it once, calling
 * each function to get the value that its row then reads and writes.
 */
#include "debug/data/CheatRows.h"

#include <array>

#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/SkillBook.h"

namespace bloomhold {
namespace {

constexpr std::string_view kGuide = "引导数据";
constexpr std::string_view kPets = "宠物相关";
constexpr std::string_view kPlayer = "玩家数据";
constexpr std::string_view kSkills = "技能数据";


// The lambdas capture nothing, so they convert to the plain function pointer in CheatRow. Each
// store's Instance() is called only when a row's function runs, not while this table is being set
// up. Labels must differ across the whole table, even between stores, because DataPanel::Build
// throws on a repeat. The array's size follows from the list, so a new row needs no count changed.
const std::array kRows = {
    CheatRow{kGuide, "是否解锁全部引导", []() -> PrefValue& { return GuideProgress::Instance().UnlockAllGuide; }},
    CheatRow{kPets, "解锁的宠物Id", []() -> PrefValue& { return PetCollection::Instance().UnlockPets; }},
    CheatRow{kPets, "当前宠物等级", []() -> PrefValue& { return PetCollection::Instance().PetLevel; }},
    CheatRow{kPets, "上场宠物", []() -> PrefValue& { return PetCollection::Instance().ActivePets; }},
    CheatRow{kPlayer, "振动时间(秒)", []() -> PrefValue& { return PlayerProgress::Instance().VibrationTime; }},
    CheatRow{kPlayer, "振动间隔(秒)", []() -> PrefValue& { return PlayerProgress::Instance().VibrationInterval; }},
    CheatRow{kPlayer, "玩家等级", []() -> PrefValue& { return PlayerProgress::Instance().CurLevel; }},
    CheatRow{kPlayer, "玩家Id", []() -> PrefValue& { return PlayerProgress::Instance().CurPlayerId; }},
    CheatRow{kPlayer, "关卡等级", []() -> PrefValue& { return PlayerProgress::Instance().CurMission; }},
    CheatRow{kPlayer, "是否是强制买量1是0否", []() -> PrefValue& { return PlayerProgress::Instance().MustNonOrganic; }},
    CheatRow{kPlayer, "当前金币", []() -> PrefValue& { return PlayerProgress::Instance().CurCoin; }},
    CheatRow{kPlayer, "当前钻石", []() -> PrefValue& { return PlayerProgress::Instance().CurDiamond; }},
    CheatRow{kPlayer, "当前星星", []() -> PrefValue& { return PlayerProgress::Instance().CurStar; }},
    CheatRow{kPlayer, "在线时间", []() -> PrefValue& { return PlayerProgress::Instance().OnlineTime; }},
    CheatRow{kPlayer, "当前关卡时间", []() -> PrefValue& { return PlayerProgress::Instance().SpendSecond; }},
    CheatRow{kPlayer, "重生时间", []() -> PrefValue& { return PlayerProgress::Instance().RebornTime; }},
    CheatRow{kPlayer, "生成激素怪关卡 ", []() -> PrefValue& { return PlayerProgress::Instance().SpawnHormoneEnemyMission; }},
    CheatRow{kSkills, "技能位置", []() -> PrefValue& { return SkillBook::Instance().SkillPos; }},
    CheatRow{kSkills, "技能等级", []() -> PrefValue& { return SkillBook::Instance().SkillLevel; }},
};

}  // namespace

// The view points at an array that lives as long as the program, so callers may keep it.
std::span<const CheatRow> CheatRows() { return kRows; }

}  // namespace bloomhold
