#pragma once
// The rebirth's figures shared by its screens.

#include <string>

namespace bloomhold::rebirth {

// rewardDiamond of the stored mission's row ("0" without a row).
std::string MissionRewardDiamond();
// A big-number text in unit form; an empty text reads as "0".
std::string UnitText(const std::string& amount);

}  // namespace bloomhold::rebirth
