/*
 * Draws one pet's details from its table row and current level, and passes button presses on to
 * actions set from outside. Show copies the pet id from GameSession, and the redraws, the preview
 * and the level checks work on that copy. After an action the buttons are redrawn; the level line
 * and the skill glow follow where the level may have changed. The preview starts in ShowComplete,
 * and Hide removes it together with the level-up effects.
 */
#include "meta/pets/PetDetailWindow.h"

#include <string>

#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/scene/TemplateParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/core/ProcessState.h"
#include "foundation/log/Dbg.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/ShopData.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "meta/pets/PetButtons.h"
#include "meta/pets/PetShow.h"
#include "meta/pets/PetUi.h"

namespace bloomhold {

std::function<void()> PetDetailWindow::OnClickUpgradeAction;
std::function<void()> PetDetailWindow::OnClickWatchVideoAction;
std::function<void()> PetDetailWindow::OnClickBuyAction;

namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

constexpr const char* kLevelUpEffect = "LevelUpEffect";

const ProcessReset kForgetActions{[] {
    PetDetailWindow::OnClickUpgradeAction = nullptr;
    PetDetailWindow::OnClickWatchVideoAction = nullptr;
    PetDetailWindow::OnClickBuyAction = nullptr;
}};

}  // namespace

void PetDetailWindow::Start() {
    // A button missing from the layout is passed over, so the popup works with a partial set of
    // refs.
    auto listen = [this](const engine::Ref<engine::Button>& button, std::function<void()> action) {
        if (engine::Button* b = button.Get()) CommonUtil::AddClickListener(*b, *this, std::move(action));
    };
    listen(refs_.btnClose, [this] { Hide(); });
    listen(refs_.btnUpgrade, [this] { OnUpgradeClick(); });
    listen(refs_.btnWatchVideo, [this] { OnWatchVideoClick(); });
    listen(refs_.btnBuy, [this] { OnBuyClick(); });
    listen(refs_.btnSource, [] { Dbg::Log("click source"); });
}

void PetDetailWindow::Show() {
    UIBaseWindow::Show();
    petId_ = GameSession::Instance().detailPetId;
    RefreshInfo();
    RefreshLevelText();
}

void PetDetailWindow::ShowComplete() {
    UIBaseWindow::ShowComplete();
    if (PetShow* show = refs_.mPetShow.Get()) show->SetData(petId_);
}

void PetDetailWindow::Hide() {
    UIBaseWindow::Hide();
    if (PetShow* show = refs_.mPetShow.Get()) show->RemoveCurrentPrefab();
    ClearLevelUpEffects();
}

// Draws what depends on the table row and then the buttons; the level line is left to
// RefreshLevelText. An id without a row is logged and nothing is redrawn here.
void PetDetailWindow::RefreshInfo() {
    const PetInfo* row = ConfigTables::Get().petInfos.Find(petId_);
    if (row == nullptr) {
        Dbg::LogError("PetDetailWindow: no pet " + std::to_string(petId_));
        return;
    }
    SetLabel(refs_.textPetName, row->name);
    pet_ui::SetSprite(refs_.icon, row->atlasName, row->spriteName);
    pet_ui::SetRarityColour(refs_.starMask, row->star, false);
    pet_ui::SetRarityColour(refs_.starBorder, row->star, true);
    pet_ui::ShowStars(refs_.starMark, row->star);
    SetLabel(refs_.petDes, row->detailDes);
    SetLabel(refs_.skill1Des, row->skillNote1);
    SetLabel(refs_.Skill2Des, row->skillNote2);
    SetLabel(refs_.Skill3Des, row->skillNote3);
    pet_ui::SetSprite(refs_.iconSkill1, row->skillAtlasName, row->skillUnlockSpriteName1);
    pet_ui::SetSprite(refs_.iconSkill2, row->skillAtlasName, row->skillUnlockSpriteName2);
    pet_ui::SetSprite(refs_.iconSkill3, row->skillAtlasName, row->skillUnlockSpriteName3);
    RefreshButtonState();
}

void PetDetailWindow::RefreshButtonState() {
    // The refs are matched by position: four buttons, then their four labels in the same order.
    // The returned state is kept for ButtonState.
    buttonState_ = ShowPetButtons({refs_.btnUpgrade, refs_.btnWatchVideo, refs_.btnBuy, refs_.btnSource,
                                    refs_.textUpgradeCost, refs_.textWatchVieo, refs_.textBuyPrice, refs_.textSource},
                                   petId_);
}

// The glow is moved here too, since the level that is printed also decides which skills are
// unlocked.
void PetDetailWindow::RefreshLevelText() {
    const PetCollection& pets = PetCollection::Instance();
    if (ConfigTables::Get().petInfos.Find(petId_) == nullptr) return;
    SetLabel(refs_.baseAttackTxt,
             "Lv. " + std::to_string(pets.GetPetLevel(petId_)) + " DPS:" + pet_ui::F2(pets.GetPetDps(petId_)));
    PlaceSkillEffect();
}

void PetDetailWindow::PlaceSkillEffect() {
    const PetInfo* row = ConfigTables::Get().petInfos.Find(petId_);
    engine::GameObject* glow = refs_.objEffectSkill.Get();
    if (row == nullptr || glow == nullptr) return;
    const std::int32_t level = PetCollection::Instance().GetPetLevel(petId_);
    // The highest skill is tested first. With unlock levels 10, 30 and 60, level 35 fails the
    // third test and passes the second, which gives 2 and picks images[1], iconSkill2. Below level
    // 10 the result is 0.
    glowSkill_ = level >= row->skillUnlockLevel3 ? 3 : level >= row->skillUnlockLevel2 ? 2 : level >= row->skillUnlockLevel1 ? 1 : 0;
    const engine::Ref<engine::Image>* images[] = {&refs_.iconSkill1, &refs_.iconSkill2, &refs_.iconSkill3};
    engine::Image* target = glowSkill_ > 0 ? images[glowSkill_ - 1]->Get() : nullptr;
    // Reached with no skill unlocked or with its image missing; glowSkill_ goes back to 0 so that
    // GlowSkill matches the hidden glow.
    if (target == nullptr) {
        glowSkill_ = 0;
        glow->SetActive(false);
        return;
    }
    // One glow object serves all three skills, so it is hung under the chosen image and its local
    // position is zeroed to sit on it.
    glow->SetParent(&target->gameObject(), engine::Reparent::KeepLocal);
    glow->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    glow->SetActive(true);
}

void PetDetailWindow::OnUpgradeClick() {
    // The action returns nothing and may refuse, so a changed level is the only sign that the
    // upgrade went through.
    const std::int32_t before = PetCollection::Instance().GetPetLevel(petId_);
    if (OnClickUpgradeAction) OnClickUpgradeAction();
    RefreshButtonState();
    if (PetCollection::Instance().GetPetLevel(petId_) != before) SpawnLevelUpEffect();
    RefreshLevelText();
}

void PetDetailWindow::OnWatchVideoClick() {
    // The level rises only when the video completes (RefreshAfterReward).
    if (OnClickWatchVideoAction) OnClickWatchVideoAction();
    RefreshButtonState();
}

// Spawns the effect without comparing levels, unlike OnUpgradeClick, so it must be called only
// once the level has risen.
void PetDetailWindow::RefreshAfterReward() {
    RefreshButtonState();
    SpawnLevelUpEffect();
    RefreshLevelText();
}

void PetDetailWindow::OnBuyClick() {
    if (OnClickBuyAction) OnClickBuyAction();
    RefreshButtonState();
}

// Each call adds one more node, so several upgrades in one showing leave several effects side by
// side in the tree.
void PetDetailWindow::SpawnLevelUpEffect() {
    engine::GameObject* parent = refs_.parentLevelUP.Get();
    if (parent == nullptr) return;
    engine::GameObject& effect = ui_parts::Node(*parent, kLevelUpEffect, popup_parts::kCentre, {0.0f, 0.0f}, {300.0f, 300.0f});
    ui_parts::AddImage(effect, {1.0f, 0.95f, 0.4f, 0.6f});
}

void PetDetailWindow::ClearLevelUpEffects() {
    engine::GameObject* parent = refs_.parentLevelUP.Get();
    if (parent == nullptr) return;
    // Takes every child of the parent whatever its name, so nothing that has to stay may be put
    // under it.
    for (engine::GameObject* child : parent->Children()) {
        child->SetActive(false);  // gone from the count now; destroyed at the end of the frame
        engine::Destroy(child);
    }
}

// Tests the active flag because cleared effects can still be among the children until the frame
// ends.
std::size_t PetDetailWindow::LevelUpEffects() const {
    engine::GameObject* parent = refs_.parentLevelUP.Get();
    if (parent == nullptr) return 0;
    std::size_t n = 0;
    for (engine::GameObject* child : parent->Children())
        if (child->Name() == kLevelUpEffect && child->ActiveSelf()) ++n;
    return n;
}

}  // namespace bloomhold
