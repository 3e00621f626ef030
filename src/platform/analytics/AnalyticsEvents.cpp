/*
 * Builds the numbered event names by appending a mission or hero level to a fixed prefix; GameLv
 * writes the number unpadded, the others go through CommonUtil::ToFourDigits.
 */
#include "platform/analytics/AnalyticsEvents.h"

#include "foundation/util/CommonUtil.h"

namespace bloomhold::AnalyticsEvents {
namespace {

// The prefix is copied into a string first, as a string_view has no + with a string.
std::string Join(std::string_view prefix, const std::string& suffix) { return std::string(prefix) + suffix; }

}  // namespace

std::string GameLv(std::int32_t mission) { return Join(GameLvPrefix, std::to_string(mission)); }

std::string GameLvFourDigits(std::int32_t mission) { return Join(GameLvPrefix, CommonUtil::ToFourDigits(mission)); }

std::string FirstRebornLv(std::int32_t mission) { return Join(FirstRebornLvPrefix, CommonUtil::ToFourDigits(mission)); }

std::string FlowerLv(std::int32_t heroLevel) { return Join(FlowerLvPrefix, CommonUtil::ToFourDigits(heroLevel)); }

std::string DefeatLv(std::int32_t mission) { return Join(DefeatLvPrefix, CommonUtil::ToFourDigits(mission)); }

}  // namespace bloomhold::AnalyticsEvents
