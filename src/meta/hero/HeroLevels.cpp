/*
 * Works out level limits, forms and gain texts afresh on each call from the config tables and
 * saved progress, keeping no state and writing none.
 */
#include "meta/hero/HeroLevels.h"

#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold::hero_levels {

std::int32_t NextTenthLevel(std::int32_t level) { return level - level % 10 + 10; }

std::int32_t LevelCount() { return static_cast<std::int32_t>(ConfigTables::Get().playerAttackInfos.Size()); }

bool IsLevelJumpOffered() {
    if (!GuideProgress::Instance().GuidedReborn.GetValue()) return false;
    const PlayerProgress& progress = PlayerProgress::Instance();
    const std::int32_t level = progress.CurLevel.GetValue();
    // Mission 350 gives 349 / 100 = 3 and a limit of 30. Mission 100 still gives 0, and 101 is the
    // first to give 10.
    const std::int32_t limit = (progress.LastRebornMission.GetValue() - 1) / 100 * 10;
    // Past the table's end the attack of the landing level could not be read.
    return level < limit && ConfigTables::Get().playerAttackInfos.Contains(NextTenthLevel(level));
}

std::int32_t FormForLevel(std::int32_t level) {
    std::int32_t form = 1;
    for (const auto& [unlockLevel, id] : ConfigTables::Get().playerIdByUnlockLevel) {
        // Stopping at the first higher unlock level works only while the entries come in rising
        // order.
        if (unlockLevel > level) break;
        form = id;
    }
    return form;
}

std::string NextGainText(std::int32_t level) {
    // Tested before the rows are read, so a top level divisible by 5 also gives "x1.5" and not
    // "Max"; callers check for the top first.
    if (level >= 7 && level % 5 == 0) return "x1.5";
    const auto& rows = ConfigTables::Get().playerAttackInfos;
    const PlayerAttackInfo* now = rows.Find(level);
    const PlayerAttackInfo* next = rows.Find(level + 1);
    if (now == nullptr || next == nullptr) return "Max";
    return "+ " + BigNumberUtil::ToUnitString(BigNumberUtil::Subtract(next->attack, now->attack));
}

}  // namespace bloomhold::hero_levels
