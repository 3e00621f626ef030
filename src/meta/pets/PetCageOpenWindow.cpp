/*
 * Offers the caged pet as a trial and, once the video is rewarded, unlocks it and puts it on the
 * field. Show takes the pet id from GameSession and may pause game time, OnUnlockClick starts the
 * video, and its callback reaches OnCageVideoRewarded, which ends in Hide. The holdsPause_ flag
 * ties Pause and Resume into pairs across these calls.
 */
#include "meta/pets/PetCageOpenWindow.h"

#include "UIFrameWork/scene/ExistingInstance.h"
#include "battle/hooks/BattleSound.h"
#include "battle/pets/PetManager.h"
#include "engine/ui/Button.h"
#include "foundation/log/Dbg.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/time/TimeController.h"
#include "foundation/util/CommonUtil.h"
#include "meta/pets/PetUi.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"

namespace bloomhold {

void PetCageOpenWindow::Start() {
    if (engine::Button* b = refs_.btnUnLock.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnUnlockClick(); });
    if (engine::Button* b = refs_.btnClose.Get())
        CommonUtil::AddClickListener(*b, *this, [this] {
            PlayBattleSound("BtnClose");
            Hide();
        });
}

void PetCageOpenWindow::Show() {
    UIBaseWindow::Show();
    const std::int32_t petId = GameSession::Instance().cagePetId;
    const PetInfo* pet = petId == -1 ? nullptr : ConfigTables::Get().petInfos.Find(petId);
    if (pet == nullptr) {
        Dbg::LogError("pet id is null data,return");
        return;
    }
    pet_ui::SetSprite(refs_.imagePet, "Atlas/Pet", pet->spriteName);
    Analytics::LogEvent(AnalyticsEvents::PopPetTryShow);
    // Show can run again while the window is open; without this test a second pause would be
    // taken, while Hide gives back one. The flag is set only when a controller was there to pause.
    if (!holdsPause_) {
        if (auto time = TimeController::Instance()) {
            time->Pause();
            holdsPause_ = true;
        }
    }
}

void PetCageOpenWindow::Hide() {
    UIBaseWindow::Hide();
    // Only a showing that paused resumes: a stray resume would let another popup's pause go.
    if (!holdsPause_) return;
    // Cleared along with the single Resume, so a second Hide in a row gives nothing back.
    holdsPause_ = false;
    if (auto time = TimeController::Instance()) time->Resume();
}

void PetCageOpenWindow::OnUnlockClick() {
    PlayBattleSound("Btnpress");
    AdService::ShowRewardedVideo(
        [self = engine::Ref<PetCageOpenWindow>(this)] {
            if (PetCageOpenWindow* window = self.Get()) window->OnCageVideoRewarded();
        },
        PlacementIds::PetTrial);
}

void PetCageOpenWindow::OnCageVideoRewarded() {
    GameSession& session = GameSession::Instance();
    PetManager* manager = ExistingInstance<PetManager>();
    // Tested before anything is written: a pet must not be unlocked as a trial with no manager to
    // place it.
    if (!IsShow() || session.cagePetId == -1 || manager == nullptr) {
        Dbg::LogWarning("PetCageOpenWindow: a trial video finished with no cage on show; nothing started");
        return;
    }
    Analytics::LogEvent(AnalyticsEvents::VideoRewardPetTry);
    session.isTempPetFromSale = false;
    session.tempPetId = session.cagePetId;
    PetCollection::Instance().UnlockTrialPet(session.cagePetId);
    manager->UpTempPet(session.cagePetId);
    Hide();
}

}  // namespace bloomhold
