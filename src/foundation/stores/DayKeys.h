#pragma once
// Keys counted per day begin with the decimal day number (DateRandomUtil::DaysSinceEpoch):
// on day 20500 the key of "ClaimedDaily" is "20500ClaimedDaily". Old keys are never deleted.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/util/DateRandomUtil.h"

namespace bloomhold {

// The key of `suffix` on `day`.
inline std::string DayKey(std::int32_t day, std::string_view suffix) { return std::to_string(day) + std::string(suffix); }

// The key of `suffix` today, the day taken now (so it rolls over at local midnight).
inline std::string TodayKey(std::string_view suffix) { return DayKey(DateRandomUtil::DaysSinceEpoch(), suffix); }

}  // namespace bloomhold
