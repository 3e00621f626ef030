#pragma once
// What the native side's answers do in the game, shared by CrossAndroid and CrossIos.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bloomhold::NativeCallbacks {

// The attribution status text as -1, 0 or 1; nothing for any other text (surrounding blanks
// are allowed, nothing else).
std::optional<std::int32_t> ParseAttributionStatus(std::string_view text);

// Stores the version name in GameSession.versionName, then AdService.NotifyVersionReceived.
void VersionName(const std::string& versionName);
// Parses the status and hands it to Analytics.SetAttributionStatus; bad text is logged and ignored.
void AttributionStatus(const std::string& status);

}  // namespace bloomhold::NativeCallbacks
