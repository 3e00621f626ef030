#pragma once
// The battle's calls into the platform bridge (ads and analytics), in one place.

#include <cstdint>
#include <string>

namespace bloomhold::platform_calls {

// The install attribution (asked once when the game starts).
void QueryAttributionStatus();
// The progress events of a cleared mission (before the stored mission advances).
void LogProgressEvents();
// "bloomhold_qv_game_rebirth" with "lv" = the stored mission (before the rebirth resets it).
void LogRebirth();
// An event without parameters.
void LogEvent(const std::string& name);
// An interstitial at a position number; the ad service decides whether one shows.
void ShowInterstitial(std::int32_t position);

}  // namespace bloomhold::platform_calls
