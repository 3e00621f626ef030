/*
 * Sets up a caged pet on the field and pays out its reward when touched. Init and OnTouch both go
 * through RewardPetId, so a malformed id is treated alike for the picture and for the payout. Init
 * starts the looping help sound and OnTouch stops it once Open has yielded the reward.
 */
#include "battle/drops/PetCage.h"

#include <charconv>

#include "UIFrameWork/manager/UIManager.h"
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

std::optional<std::int32_t> PetCage::RewardPetId(const RewardData& reward) {
    if (reward.rewardType != "pet") return std::nullopt;
    const std::string& text = reward.rewardCount;
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // from_chars stops at the first character that does not fit, so the end check rejects "12a",
    // which would otherwise pass as 12. A number too large for 32 bits is caught through the error
    // code.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        Dbg::LogErrorFormat("pet cage: the pet id '{0}' is not a number", text);
        return std::nullopt;
    }
    return id;
}

void PetCage::Init(const RewardData& reward, float x, float y) {
    Place(reward, x, y);
    std::string icon = "protagonist_1";
    if (const std::optional<std::int32_t> petId = RewardPetId(reward)) {
        if (const PetInfo* pet = ConfigTables::Get().petInfos.Find(*petId)) icon = pet->spriteName;
        else Dbg::LogErrorFormat("pet cage: no PetInfo row {0}", *petId);
        // Must come before the report below, which sends Entry(). It is set for a valid pet id
        // even when the table has no row for it.
        SetEntry("5");
    }
    Analytics::LogEventWithParams(AnalyticsEvents::BoxGet, {{std::string(AnalyticsEvents::ParamEntry), Entry()}});
    if (engine::SpriteRenderer* sprite = Refs().spriteRenderer.Get()) {
        sprite->SetSprite(AtlasUtil::GetSprite("Atlas/Pet", icon));
        TakePickBox(*sprite);
    }
    FlyOnField(y);
    if (auto sound = SoundController::Instance()) sound->PlaySoundLoop(SoundType::help);
}

void PetCage::OnTouch() {
    const std::optional<RewardData> reward = Open();
    // Without a reward from Open there is nothing to pay, so the touch has no further effect here.
    if (!reward) return;
    if (const std::optional<std::int32_t> petId = RewardPetId(*reward)) {
        // Stored before the window is shown, so the id is already in the session when the window
        // opens. It is written for an owned pet too; only the window is skipped.
        GameSession::Instance().cagePetId = *petId;
        if (!PetCollection::Instance().IsPetOwned(*petId)) UIManager::Instance()->ShowWindow(WindowName::PetCageOpenWindow);
    }
    Analytics::LogEventWithParams(AnalyticsEvents::BoxShow, {{std::string(AnalyticsEvents::ParamEntry), Entry()}});
    if (auto sound = SoundController::Instance()) sound->StopLoop();
}

}  // namespace bloomhold
