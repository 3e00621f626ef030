#include "battle/hooks/PlatformCalls.h"

#include "foundation/log/Dbg.h"

namespace bloomhold::platform_calls {

// The platform bridge is not in this build yet: each call leaves a debug line, so a run shows
// what would have been sent.

void QueryAttributionStatus() { Dbg::Log("platform: QueryAttributionStatus"); }

void LogProgressEvents() { Dbg::Log("platform: LogProgressEvents"); }

void LogRebirth(std::int32_t mission) { Dbg::LogFormat("platform: LogRebirth lv={0}", mission); }

void LogEvent(const std::string& name) { Dbg::LogFormat("platform: LogEvent {0}", name); }

void ShowInterstitial(std::int32_t position) { Dbg::LogFormat("platform: ShowInterstitial {0}", position); }

}  // namespace bloomhold::platform_calls
