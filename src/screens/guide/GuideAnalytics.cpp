/*
 * Maps guide ids and unlock flags to analytics calls. The Log functions ask StartEvent or EndEvent
 * for a name and send nothing when it is empty, so an id without an event needs no special case.
 */
#include "screens/guide/GuideAnalytics.h"

#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace bloomhold::guide_analytics {

std::string_view StartEvent(std::int32_t guideId) {
    switch (guideId) {
        case 1: return AnalyticsEvents::GuideLevel1;
        case 2: return AnalyticsEvents::GuideOutOfBean;
        case 3: return AnalyticsEvents::GuideUpgradeFlower;
        case 4: return AnalyticsEvents::GuideRedBall;
        case 5: return AnalyticsEvents::GuideSkill;
        case 9: return AnalyticsEvents::GuideFirstPet;
        case 11: return AnalyticsEvents::GuideShop;
        case 34: return AnalyticsEvents::GuideIntro;
        default: return {};
    }
}

// The end ids are separate from the start ids: 11 has an event in both, 7 only here, and 1 only at
// its start.
std::string_view EndEvent(std::int32_t guideId) {
    switch (guideId) {
        case 7: return AnalyticsEvents::GuideTimeTravel;
        case 11: return AnalyticsEvents::GuideLuckSpin;
        default: return {};
    }
}

void LogGuideStart(std::int32_t guideId) {
    if (const std::string_view name = StartEvent(guideId); !name.empty()) Analytics::LogEvent(name);
}

void LogGuideEnd(std::int32_t guideId) {
    if (const std::string_view name = EndEvent(guideId); !name.empty()) Analytics::LogEvent(name);
}

// The whole flag must match, case included; another flag logs nothing, though the guide manager
// still stores it.
void LogUnlock(std::string_view flag) {
    if (flag == "UnlockPlayer") Analytics::LogUnlockFlowerLevel();
    else if (flag == "UnlockPet") Analytics::LogUnlockPetLevel();
    else if (flag == "UnlockQuest") Analytics::LogUnlockDaily();
    else if (flag == "UnlockAdStore") Analytics::LogUnlockShop();
}

}  // namespace bloomhold::guide_analytics
