/*
 * Reads the mission store and the mission table at each call, so a figure follows CurMission; the
 * fallback "0" is still a number text that callers can multiply and format.
 */
#include "meta/rebirth/RebirthRewards.h"

#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold::rebirth {

std::string MissionRewardDiamond() {
    const MissionInfo* row = ConfigTables::Get().missionInfos.Find(PlayerProgress::Instance().CurMission.GetValue());
    return row != nullptr ? std::string(row->rewardDiamond) : std::string("0");
}

std::string UnitText(const std::string& amount) { return BigNumberUtil::ToUnitString(amount.empty() ? "0" : amount); }

}  // namespace bloomhold::rebirth
