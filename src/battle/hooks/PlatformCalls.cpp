/*
 * Passes each call straight to the analytics or ad service and keeps no state, so battle code need
 * not include the platform headers itself.
 */
#include "battle/hooks/PlatformCalls.h"

#include "platform/ads/AdService.h"
#include "platform/analytics/Analytics.h"

namespace bloomhold::platform_calls {

void QueryAttributionStatus() { Analytics::QueryAttributionStatus(); }

void LogProgressEvents() { Analytics::LogProgressEvents(); }

void LogRebirth() { Analytics::LogRebirth(); }

void LogEvent(const std::string& name) { Analytics::LogEvent(name); }

void ShowInterstitial(std::int32_t position) { AdService::ShowInterstitial(position); }

}  // namespace bloomhold::platform_calls
