/*
 * Turns moments in the game into named events for the native side and keeps the install
 * attribution reported back. Every send ends in LogEvent: a ready-made method takes one value from
 * the stored progress or from its argument, and LogEventWithParams writes it as JSON.
 * LogProgressEvents picks several events from one cleared mission and relies on the stores still
 * holding their values from before the clear. Attribution travels the other way:
 * SetAttributionStatus updates AnalyticsState, then raises its event.
 */
#include "platform/analytics/Analytics.h"

#include <nlohmann/json.hpp>

#include "foundation/core/Singleton.h"
#include "foundation/log/Dbg.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/QuestData.h"
#include "foundation/util/CommonUtil.h"
#include "platform/analytics/AnalyticsEvents.h"
#include "platform/hooks/PlatformHooks.h"
#include "platform/native/CrossAndroid.h"

namespace bloomhold {
namespace {

// The run's attribution (never stored; fresh with each engine).
class AnalyticsState final : public Singleton<AnalyticsState> {
public:
    std::int32_t attributionStatus = static_cast<std::int32_t>(AttributionStatus::Unknow);
    engine::Event<> onAttributionChanged;
};

void LogWithLevel(std::string_view eventName) {
    Analytics::LogEventWithParams(eventName, {{std::string(AnalyticsEvents::ParamLevel),
                                               std::to_string(PlayerProgress::Instance().CurMission.GetValue())}});
}

void LogWithUsedTime(std::string_view eventName) {
    Analytics::LogEventWithParams(eventName, {{std::string(AnalyticsEvents::ParamUsedTime), Analytics::UsedTime()}});
}

void LogWithPetId(std::string_view eventName, std::int32_t petId) {
    Analytics::LogEventWithParams(eventName, {{std::string(AnalyticsEvents::ParamPetId), std::to_string(petId)}});
}

}  // namespace

void Analytics::LogEvent(std::string_view eventName, std::string_view jsonStr) { CrossAndroid::LogEvent(eventName, jsonStr); }

void Analytics::LogEventWithParams(std::string_view eventName, const EventParams& params) {
    // The JSON is a temporary that lives until this call returns, so the view LogEvent receives
    // stays valid for the whole call.
    LogEvent(eventName, ParamsToJson(params));
}

std::string Analytics::ParamsToJson(const EventParams& params) {
    if (params.empty()) return {};
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // Assigning through the key overwrites an earlier value in place: a=1, b=2, a=3 gives
    // {"a":"3","b":"2"}. Values are text, so numbers arrive quoted.
    for (const auto& [key, value] : params) object[key] = value;
    // Escaped by the writer; a broken UTF-8 sequence is replaced rather than thrown.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::int32_t Analytics::GetAttributionStatus() { return AnalyticsState::Instance().attributionStatus; }

void Analytics::SetAttributionStatus(std::int32_t status) {
    if (status < static_cast<std::int32_t>(AttributionStatus::Unknow) ||
        status > static_cast<std::int32_t>(AttributionStatus::NonOrganic)) {
        Dbg::LogErrorFormat("Analytics: attribution status {0} ignored: expected -1, 0 or 1", status);
        return;
    }
    AnalyticsState& state = AnalyticsState::Instance();
    // A repeated report stops here, and so does a first report of -1, because the run already
    // starts at -1.
    if (state.attributionStatus == status) return;
    // Stored before the event is raised, so a listener that calls IsNonOrganic or
    // GetAttributionStatus sees the new status.
    state.attributionStatus = status;
    state.onAttributionChanged.Raise();
}

bool Analytics::IsNonOrganic() {
    // The stored MustNonOrganic wins over the reported status: with a status of 0 (Organic) and
    // MustNonOrganic at 1 the answer is still true.
    return GetAttributionStatus() == static_cast<std::int32_t>(AttributionStatus::NonOrganic) ||
           PlayerProgress::Instance().MustNonOrganic.GetValue() == 1;
}

void Analytics::QueryAttributionStatus() { CrossAndroid::QueryAppsflyerStatus(); }

engine::Event<>& Analytics::OnAttributionChanged() { return AnalyticsState::Instance().onAttributionChanged; }

std::string Analytics::UsedTime() { return CommonUtil::ToHourMinuteSecond(PlayerProgress::Instance().SpendSecond.GetValue()); }

void Analytics::LogProgressEvents() {
    const std::int32_t mission = PlayerProgress::Instance().CurMission.GetValue();
    // The best mission before this clear. Once the quest store has recorded the clear, best <
    // mission no longer holds and the first-clear events below are not sent.
    const std::int32_t best = QuestData::Instance().GetQuestMaxMission();
    const bool guidedReborn = GuideProgress::Instance().GuidedReborn.GetValue();
    const bool hundredth = mission % 100 == 0;

    // The first clear of a real mission: the tutorial's fights (below 1) leave the best at 0.
    if (best < 1 && mission >= 1) {
        // Comes before the event because LogWithUsedTime reads SpendSecond immediately.
        PlatformHooks::Instance().CalculatePlayTime();
        LogWithUsedTime(AnalyticsEvents::GameStart);
    }
    // With best 99 and mission 100 this sends "bloomhold_qv_game_lv100" with the used time;
    // clearing 100 again with best 100 sends nothing here.
    if (best < mission && hundredth) {
        PlatformHooks::Instance().CalculatePlayTime();
        LogWithUsedTime(AnalyticsEvents::GameLv(mission));
    }
    // Sent on repeated clears too, without parameters. The lower bound is needed because 0 % 100
    // is also 0, which would otherwise let mission 0 through.
    if (mission > 99 && hundredth) LogEvent(AnalyticsEvents::GameLvFourDigits(mission));
    // Matches 10, 11, 20, 21 and so on up to 130, 131. The upper bound is 131 rather than 130 so
    // that the last pair is complete.
    if (guidedReborn && mission >= 10 && mission <= 131 && (mission % 10 == 0 || mission % 10 == 1))
        LogEvent(AnalyticsEvents::FirstRebornLv(mission));
    if (mission == 19 && !guidedReborn) LogEvent(AnalyticsEvents::GuideLevel20);
    if (mission == 49) LogEvent(AnalyticsEvents::GuideLevel50);
}

void Analytics::LogRebirth() { LogWithLevel(AnalyticsEvents::GameRebirth); }

void Analytics::LogTryAgain() { LogWithLevel(AnalyticsEvents::GameTryAgain); }

void Analytics::LogUnlockFlowerLevel() { LogWithUsedTime(AnalyticsEvents::UnlockFlowerLv); }

void Analytics::LogUnlockPetLevel() { LogWithUsedTime(AnalyticsEvents::UnlockPetLv); }

void Analytics::LogUnlockDaily() { LogWithUsedTime(AnalyticsEvents::UnlockDaily); }

void Analytics::LogUnlockShop() { LogWithUsedTime(AnalyticsEvents::UnlockShop); }

void Analytics::LogShopPet(std::int32_t petId) { LogWithPetId(AnalyticsEvents::ShopPet, petId); }

void Analytics::LogPetOnSaleClick(std::int32_t petId) { LogWithPetId(AnalyticsEvents::ShopPetOnSaleClick, petId); }

void Analytics::LogPetOnSale(std::int32_t petId) { LogWithPetId(AnalyticsEvents::ShopPetOnSale, petId); }

}  // namespace bloomhold
