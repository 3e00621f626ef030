/*
 * Sets up a dropped gift box from its reward and answers the tap that opens it. Init turns the
 * reward type into a look, applies and reports it, then hands the box to the base class for its
 * flight. OnTouch lets the base class decide whether the tap counts and opens a window only when a
 * reward comes back.
 */
#include "battle/drops/Box.h"

#include <string_view>

#include "UIFrameWork/manager/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/pools/AtlasUtil.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace bloomhold {

namespace {

// The defaults are the look of an unknown reward type, which LookOf returns as an empty
// initialiser.
struct BoxLook {
    std::string_view dropEvent;
    std::string_view entry = "1";
    std::string_view icon = "boxIcon0";
    bool redEffect = false;
};

BoxLook LookOf(const std::string& rewardType) {
    if (rewardType == "coin") return {AnalyticsEvents::EventDropCoin, "1", "boxIcon0", false};
    if (rewardType == "star") return {AnalyticsEvents::EventDropStar, "2", "boxIcon1", false};
    if (rewardType == "diamond") return {AnalyticsEvents::EventDropSun, "3", "boxIcon2", false};
    if (rewardType == "hormone") return {{}, "4", "boxIcon3", true};
    return {};
}

}  // namespace

void Box::Init(const RewardData& reward, float x, float y) {
    Place(reward, x, y);
    engine::GameObject* red = Refs().redEffect.Get();
    if (red) red->SetActive(false);
    const BoxLook look = LookOf(reward.rewardType);
    // An empty name means no drop event, as for "hormone" and unknown types.
    if (!look.dropEvent.empty()) Analytics::LogEvent(look.dropEvent);
    SetEntry(std::string(look.entry));
    if (red) red->SetActive(look.redEffect);
    Analytics::LogEventWithParams(AnalyticsEvents::BoxGet, {{std::string(AnalyticsEvents::ParamEntry), Entry()}});
    if (engine::SpriteRenderer* sprite = Refs().spriteRenderer.Get()) {
        sprite->SetSprite(AtlasUtil::GetSprite("Atlas/Bullet", look.icon));
        // Must follow SetSprite, since the pick box is measured from the renderer's bounds with
        // the new icon.
        TakePickBox(*sprite);
    }
    // Comes last because without a path mover the box starts falling inside this call.
    FlyOnField(y);
}

void Box::OnTouch() {
    const std::optional<RewardData> reward = Open();
    if (!reward) return;
    // Open has already filled the session's box fields and released the box, so the choice of
    // window rests on the returned copy.
    UIManager::Instance()->ShowWindow(reward->rewardType == "hormone" ? WindowName::DropBoxSpecialWindow : WindowName::DropBoxWindow);
    Analytics::LogEventWithParams(AnalyticsEvents::BoxShow, {{std::string(AnalyticsEvents::ParamEntry), Entry()}});
}

}  // namespace bloomhold
