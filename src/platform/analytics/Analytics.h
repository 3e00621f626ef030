#pragma once
// Analytics: the game's named events with optional text parameters, sent to the native side
// through the bridge's LogEvent, and the install attribution the native side reports.
//
// - Parameters are one JSON object of text values, members in the order they were added; an
//   event without parameters sends an empty string instead of JSON.
// - The attribution status starts at Unknow (-1) with each run and is never stored. Only -1,
//   0 and 1 are accepted; another value is logged and ignored. OnAttributionChanged is raised
//   only when the status really changes.
// - Without a native side every event is dropped; sending never fails on the game side.
// Main thread only. The status and OnAttributionChanged belong to the current engine.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace bloomhold {

enum class AttributionStatus : std::int32_t { Unknow = -1, Organic = 0, NonOrganic = 1 };

// An event's parameters: text keys to text values, kept in insertion order.
using EventParams = std::vector<std::pair<std::string, std::string>>;

class Analytics {
public:
    Analytics() = delete;

    // ---- Sending.
    static void LogEvent(std::string_view eventName, std::string_view jsonStr = {});
    // `params` as one JSON object (insertion order; a key given twice keeps its first place
    // and its last value); no parameters send "".
    static void LogEventWithParams(std::string_view eventName, const EventParams& params);
    // The JSON text LogEventWithParams sends for `params`.
    static std::string ParamsToJson(const EventParams& params);

    // ---- Attribution.
    static std::int32_t GetAttributionStatus();
    // Stores a new status and raises OnAttributionChanged; the same status does nothing; a
    // value other than -1, 0 or 1 is logged and ignored.
    static void SetAttributionStatus(std::int32_t status);
    // The status is NonOrganic, or the stored "MustNonOrganic" is 1.
    static bool IsNonOrganic();
    // Asks the native side (answer: the bridge's OnAppsFlyerReturnStatus).
    static void QueryAttributionStatus();
    static engine::Event<>& OnAttributionChanged();

    // ---- Progress events of a cleared mission: call before the stored mission advances and
    // before the quest store records the new best mission.
    static void LogProgressEvents();

    // ---- Ready-made events.
    static void LogRebirth();    // "lv" = "CurMission", taken before the rebirth resets it
    static void LogTryAgain();   // "lv" = "CurMission"
    static void LogUnlockFlowerLevel();  // "usedTime" = "SpendSecond" as H:MM:SS
    static void LogUnlockPetLevel();
    static void LogUnlockDaily();
    static void LogUnlockShop();
    static void LogShopPet(std::int32_t petId);
    static void LogPetOnSaleClick(std::int32_t petId);
    static void LogPetOnSale(std::int32_t petId);

    // "SpendSecond" as hours, two-digit minutes and seconds (the `usedTime` parameter).
    static std::string UsedTime();
};

}  // namespace bloomhold
