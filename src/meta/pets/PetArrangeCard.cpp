/*
 * Fills one place card of the pet screen and turns its clicks into session values and a callback.
 * SetData reads the lock first and the pet after it, because RefreshPet branches on the lock just
 * read. Clicks then act on the cached lock and pet id, so a slot changed elsewhere needs another
 * SetData before the card is right. Picking the pet for a place happens outside: a click only
 * leaves the slot number in GameSession and runs the action.
 */
#include "meta/pets/PetArrangeCard.h"

#include <algorithm>
#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/ExistingInstance.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/pets/PetManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/log/Dbg.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "meta/pets/PetSlots.h"
#include "meta/pets/PetUi.h"

namespace bloomhold {

using null_safe::SetLabel;
using null_safe::SetShown;

void PetArrangeCard::SetData(std::int32_t petId) {
    // An id without a table row ends like -1: the whole object goes inactive.
    const PetInfo* row = petId == -1 ? nullptr : ConfigTables::Get().petInfos.Find(petId);
    if (row == nullptr) {
        gameObject().SetActive(false);
        return;
    }
    SetLabel(nameTxt_, row->name);
    pet_ui::SetSprite(imagePet_, row->atlasName, row->spriteName);
    gameObject().SetActive(true);
}

void PetArrangeCardBG::Start() {
    if (engine::Button* own = GetComponent<engine::Button>())
        CommonUtil::AddClickListener(*own, *this, [this] { OnClickGrid(); });
    if (engine::Button* down = refs_.btnDown.Get()) CommonUtil::AddClickListener(*down, *this, [this] { OnClickDown(); });
}

void PetArrangeCardBG::SetData() {
    // Slots count from 1, so 0 marks an index that was not assigned; the card then stays as it
    // was.
    if (refs_.index == 0) {
        Dbg::LogError("index data error");
        return;
    }
    RefreshLock();
    RefreshPet(refs_.index);
}

void PetArrangeCardBG::RefreshLock() {
    isLocked_ = pet_slots::RefreshLocked(refs_.index);
    SetLabel(refs_.textStarCount, PetCollection::Instance().GetSlotUnlockCost(refs_.index));
    SetShown(refs_.objLockImage, isLocked_);
    SetShown(refs_.objADDImage, !isLocked_);
    // Each refresh folds the take-down part away, so one opened by an earlier click does not
    // outlive a change of the slot.
    SetShown(refs_.downPart, false);
}

void PetArrangeCardBG::RefreshPet(std::int32_t slot) {
    // Cleared before the lock is looked at: a locked place ends with -1, and its pet part is
    // hidden even if the store still had a pet there.
    mPetID_ = -1;
    SetShown(refs_.objNewImage, false);
    const std::int32_t petHere = pet_slots::PetOnSlot(slot);
    if (isLocked_) {
        if (petHere != -1) {
            Dbg::LogError("do not have this pos remove data already");
            // Through the manager, so the figure leaves the field with the stored slot.
            if (PetManager* manager = ExistingInstance<PetManager>())
                manager->DownPet(petHere);
            else
                PetCollection::Instance().ActivePets.Remove(petHere);
        }
    } else {
        mPetID_ = petHere;
        const auto& fresh = GameSession::Instance().newSlots;
        SetShown(refs_.objNewImage, std::find(fresh.begin(), fresh.end(), refs_.index) != fresh.end());
    }
    if (PetArrangeCard* card = refs_.petArrangeCard.Get()) card->SetData(mPetID_);
}

void PetArrangeCardBG::OnClickGrid() {
    GameSession& session = GameSession::Instance();
    if (isLocked_) {
        // ShowWindow is given only the window's name, so the slot and the kind of purchase have to
        // be in the session first.
        session.purchaseTargetId = refs_.index;
        session.purchaseTarget = PurchaseTarget::EGrid;
        if (auto ui = UIManager::Instance()) ui->ShowWindow(WindowName::PetDetailEnsureWindow);
        return;
    }
    if (mPetID_ != -1) {
        // Returning here also skips the slot selection and the action below, so the screen does
        // not enter its select mode for a trial pet.
        if (PetCollection::Instance().TempUnlockPets.Contains(mPetID_)) {
            Dbg::Log("can not down");
            return;
        }
        SetShown(refs_.downPart, true);
    }
    session.selectedSlotIndex = refs_.index;
    if (OnClickGridAction) OnClickGridAction();
}

void PetArrangeCardBG::OnClickDown() {
    if (mPetID_ != -1) {
        if (PetManager* manager = ExistingInstance<PetManager>()) manager->DownPet(mPetID_);
    }
    if (OnClickDownAction) OnClickDownAction();
    // Comes after DownPet so that the card reads the emptied slot; with no pet manager in the
    // scene it reads the slot unchanged.
    SetData();
}

}  // namespace bloomhold
