/*
 * Turns the native side's text answers into game state: the version name is stored as received,
 * while the attribution status must parse and lie in range before Analytics gets it.
 */
#include "platform/native/NativeCallbacks.h"

#include <charconv>

#include "foundation/log/Dbg.h"
#include "foundation/session/GameSession.h"
#include "platform/ads/AdService.h"
#include "platform/analytics/Analytics.h"

namespace bloomhold::NativeCallbacks {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    // Without this return, substr would throw for blank text, since npos lies past its end.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::int32_t> ParseAttributionStatus(std::string_view text) {
    const std::string_view digits = Trim(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing text: "1x" yields 1 but stops early. " 1 " passes after
    // trimming.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    if (value < -1 || value > 1) return std::nullopt;
    return value;
}

void VersionName(const std::string& versionName) {
    GameSession::Instance().versionName = versionName;
    // Comes after the store, so whoever is notified can already read the new name.
    AdService::NotifyVersionReceived();
}

void AttributionStatus(const std::string& status) {
    const std::optional<std::int32_t> value = ParseAttributionStatus(status);
    if (!value) {
        Dbg::LogErrorFormat("attribution status '{0}' from the native side ignored: expected -1, 0 or 1", status);
        return;
    }
    Analytics::SetAttributionStatus(*value);
}

}  // namespace bloomhold::NativeCallbacks
