#include "battle/drops/PetCage.h"

#include <charconv>

#include "UIFrameWork/manager/UIManager.h"
#include "battle/drops/DropableManager.h"
#include "battle/paths/PathMove.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/AtlasUtil.h"
#include "foundation/session/GameSession.h"
#include "foundation/sound/SoundController.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/tables/ConfigTables.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace bloomhold {

PetCage::PetCage(DropBoxRefs refs) : refs_(std::move(refs)) { SetBody(refs_.rigidbody.Get()); }

std::optional<std::int32_t> PetCage::RewardPetId(const RewardData& reward) {
    if (reward.rewardType != "pet") return std::nullopt;
    const std::string& text = reward.rewardCount;
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        Dbg::LogErrorFormat("pet cage: the pet id '{0}' is not a number", text);
        return std::nullopt;
    }
    return id;
}

void PetCage::Init(const RewardData& reward, float x, float y) {
    boxInfo_ = reward;
    SetPhysics(false);
    transform().SetPosition({x - drop_box::kSideOffset, y, 0.0f});
    std::string icon = "protagonist_1";
    if (const std::optional<std::int32_t> petId = RewardPetId(reward)) {
        if (const PetInfo* pet = ConfigTables::Get().petInfos.Find(*petId)) icon = pet->spriteName;
        else Dbg::LogErrorFormat("pet cage: no PetInfo row {0}", *petId);
        entry_ = "5";
    }
    Analytics::LogEventWithParams(AnalyticsEvents::BoxGet, {{std::string(AnalyticsEvents::ParamEntry), entry_}});
    if (engine::SpriteRenderer* sprite = refs_.spriteRenderer.Get()) {
        sprite->SetSprite(AtlasUtil::GetSprite("Atlas/Pet", icon));
        TakePickBox(*sprite);
    }
    const engine::Ref<PetCage> self(this);
    auto arrived = [self] {
        if (PetCage* cage = self.Get()) cage->OnMoveEnd();
    };
    if (PathMove* path = refs_.pathMove.Get())
        path->Move(arrived, {0.0f, y, 0.0f}, drop_box::kArcPath, drop_box::kArcSpeed, 0.0f, false, false);
    else
        OnMoveEnd();
    if (auto sound = SoundController::Instance()) sound->PlaySoundLoop(SoundType::help);
}

void PetCage::OnMoveEnd() {
    if (engine::Rigidbody2D* body = Body()) body->SetVelocity({0.0f, drop_box::kFallSpeed});
    SetPhysics(true);
}

void PetCage::OnTouch() {
    if (IsTouched() || !boxInfo_) return;
    SetPhysics(false);
    SetIsTouched(true);
    const RewardData reward = *boxInfo_;
    GameSession& session = GameSession::Instance();
    session.boxRewardType = reward.rewardType;
    session.boxRewardValue = reward.rewardCount;
    DropableManager::Release(*this);
    if (const std::optional<std::int32_t> petId = RewardPetId(reward)) {
        session.cagePetId = *petId;
        if (!PetCollection::Instance().IsPetOwned(*petId)) UIManager::Instance()->ShowWindow(WindowName::PetCageOpenWindow);
    }
    Analytics::LogEventWithParams(AnalyticsEvents::BoxShow, {{std::string(AnalyticsEvents::ParamEntry), entry_}});
    if (auto sound = SoundController::Instance()) sound->StopLoop();
}

}  // namespace bloomhold
