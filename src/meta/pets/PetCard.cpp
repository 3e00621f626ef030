/*
 * Draws one pet's card from its table row and its stored state, and hands a click on to the detail
 * popup. SetData sets everything the card shows in one pass and keeps the id and the locked look;
 * OnCardClick later uses that id, so SetData has to come before a useful click.
 */
#include "meta/pets/PetCard.h"

#include <cmath>
#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PetCollection.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "meta/pets/PetUi.h"

namespace bloomhold {

namespace {

void ShowBar(const engine::Ref<engine::GameObject>& group, float value) {
    engine::GameObject* g = group.Get();
    if (g == nullptr) return;
    const int n = static_cast<int>(g->ChildCount());
    const int k = PetCard::ShownSegments(n, value);
    // k is the last lit index and not a count, hence the <=. Ten segments at 0.5 give k = 5 and
    // light indices 0 to 5, six in all; at 1.0 k is 10 and all ten are lit.
    for (int i = 0; i < n; ++i) g->Child(static_cast<std::size_t>(i)).SetActive(i <= k);
}

}  // namespace

// The product is taken in double because a float product can land on a half by rounding: 5
// segments at 0.7f give about 3.49999994 and so 3, while a float product would be 3.5 and round to
// 4. True halves go to the even side: 2.5 gives 2 and 3.5 gives 4.
int PetCard::ShownSegments(int n, float value) {
    // nearbyint rounds halves to even under the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(n) * static_cast<double>(value)));
}

void PetCard::Start() {
    if (engine::Button* b = refs_.btnSelf.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnCardClick(); });
}

void PetCard::SetData(std::int32_t petId, bool clickDisabled) {
    petId_ = petId;
    const PetInfo* row = ConfigTables::Get().petInfos.Find(petId);
    if (row == nullptr) return;
    const PetCollection& pets = PetCollection::Instance();
    null_safe::SetLabel(refs_.nameTxt, row->name);
    pet_ui::SetSprite(refs_.imagePet, row->atlasName, row->spriteName);
    pet_ui::SetSprite(refs_.imageStarBorder, row->atlasName, "pet_stage_" + std::to_string(row->star));
    ShowBar(refs_.objPWRGroup, row->PWRPercentValue);
    ShowBar(refs_.objATKGroup, row->ATKPercentValue);
    ShowBar(refs_.objSPDGroup, row->SPDPercentValue);
    // Standing in TempUnlockPets outweighs ownership, and the up flag below tests locked_ as well,
    // so a trial pet placed on a slot still shows no flag.
    locked_ = !pets.IsPetOwned(petId) || pets.TempUnlockPets.Contains(petId);
    pet_ui::SetSprite(refs_.imageBG, row->atlasName, locked_ ? "pet_card1" : "pet_card");
    null_safe::SetShown(refs_.objLockPart, locked_);
    null_safe::SetLabel(refs_.levelTxt, locked_ ? "0" : std::to_string(pets.GetPetLevel(petId)));
    null_safe::SetShown(refs_.objUpFlag, !locked_ && pets.ActivePets.ContainsKey(petId));
    null_safe::SetPressable(refs_.btnSelf, !clickDisabled);
}

void PetCard::OnCardClick() {
    if (OnClickSelfAction) OnClickSelfAction();
    // Set before ShowWindow, which carries no pet id of its own.
    GameSession::Instance().detailPetId = petId_;
    if (auto manager = UIManager::Instance()) manager->ShowWindow(WindowName::PetDetailWindow);
}

}  // namespace bloomhold
