#include "battle/drops/Box.h"

#include <string_view>

#include "UIFrameWork/manager/UIManager.h"
#include "battle/drops/DropableManager.h"
#include "battle/paths/PathMove.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/pools/AtlasUtil.h"
#include "foundation/session/GameSession.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace bloomhold {

namespace {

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

Box::Box(DropBoxRefs refs) : refs_(std::move(refs)) { SetBody(refs_.rigidbody.Get()); }

void Box::Init(const RewardData& reward, float x, float y) {
    boxInfo_ = reward;
    SetPhysics(false);
    transform().SetPosition({x - drop_box::kSideOffset, y, 0.0f});
    if (engine::GameObject* red = refs_.redEffect.Get()) red->SetActive(false);
    const BoxLook look = LookOf(reward.rewardType);
    if (!look.dropEvent.empty()) Analytics::LogEvent(look.dropEvent);
    entry_ = std::string(look.entry);
    if (engine::GameObject* red = refs_.redEffect.Get()) red->SetActive(look.redEffect);
    Analytics::LogEventWithParams(AnalyticsEvents::BoxGet, {{std::string(AnalyticsEvents::ParamEntry), entry_}});
    if (engine::SpriteRenderer* sprite = refs_.spriteRenderer.Get()) {
        sprite->SetSprite(AtlasUtil::GetSprite("Atlas/Bullet", look.icon));
        TakePickBox(*sprite);
    }
    const engine::Ref<Box> self(this);
    auto arrived = [self] {
        if (Box* box = self.Get()) box->OnMoveEnd();
    };
    if (PathMove* path = refs_.pathMove.Get())
        path->Move(arrived, {0.0f, y, 0.0f}, drop_box::kArcPath, drop_box::kArcSpeed, 0.0f, false, false);
    else
        OnMoveEnd();
}

void Box::OnMoveEnd() {
    if (engine::Rigidbody2D* body = Body()) body->SetVelocity({0.0f, drop_box::kFallSpeed});
    SetPhysics(true);
}

void Box::OnTouch() {
    if (IsTouched() || !boxInfo_) return;
    SetPhysics(false);
    SetIsTouched(true);
    const RewardData reward = *boxInfo_;
    GameSession& session = GameSession::Instance();
    session.boxRewardType = reward.rewardType;
    session.boxRewardValue = reward.rewardCount;
    DropableManager::Release(*this);
    UIManager::Instance()->ShowWindow(reward.rewardType == "hormone" ? WindowName::DropBoxSpecialWindow : WindowName::DropBoxWindow);
    Analytics::LogEventWithParams(AnalyticsEvents::BoxShow, {{std::string(AnalyticsEvents::ParamEntry), entry_}});
}

}  // namespace bloomhold
