#pragma once
// PetDetailWindow (Popup): one pet in full: name, picture, rarity, description, its three
// skills with a glow on the highest one unlocked, "Lv. <level> DPS:<dps>", the attack preview
// (PetShow) and the pet view's state buttons ("BtnUpgrade", "BtnWatchVideo", "BtnBuy",
// "BtnSource", "BtnClose").
//
// It does no pet logic itself: its upgrade, video and buy buttons run the three actions the
// pet view whose card was clicked pointed at itself just before the popup opened, then redraw.
// The level-up effect is spawned when the level really rose (a diamond upgrade at once, the
// video upgrade when its reward arrives, through RefreshAfterReward); effects stay until the
// popup hides. Showing takes GameSession::detailPetId; the preview starts when the opening
// animation ends and is removed when the popup hides.

#include <cstdint>
#include <functional>
#include <vector>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"
#include "foundation/stores/PetCollection.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

class PetShow;

struct PetDetailWindowRefs {
    engine::Ref<engine::Image> icon, starMask, starBorder;
    engine::Ref<engine::Image> iconSkill1, iconSkill2, iconSkill3;
    std::vector<engine::Ref<engine::GameObject>> starMark;
    engine::Ref<engine::GameObject> objEffectSkill;
    engine::Ref<engine::GameObject> parentLevelUP;  // where level-up effects are spawned
    engine::Ref<engine::Button> btnClose, btnWatchVideo, btnBuy, btnSource, btnUpgrade;
    engine::Ref<PetShow> mPetShow;
    engine::Ref<engine::Text> textPetName, baseAttackTxt, petDes, skill1Des, Skill2Des, Skill3Des;
    engine::Ref<engine::Text> textUpgradeCost, textBuyPrice, textSource, textWatchVieo;
};

class PetDetailWindow : public UIBaseWindow {
public:
    explicit PetDetailWindow(PetDetailWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::PetDetailWindow; }
    WindowType GetWindowType() const override { return WindowType::Popup; }

    void Show() override;
    void ShowComplete() override;
    void Hide() override;

    // Set by the pet view whose card opened the popup (process-wide, replaced each time).
    static std::function<void()> OnClickUpgradeAction;
    static std::function<void()> OnClickWatchVideoAction;
    static std::function<void()> OnClickBuyAction;

    void OnUpgradeClick();
    void OnWatchVideoClick();
    void OnBuyClick();
    // The pet's video upgrade arrived: redraw and play the level-up effect.
    void RefreshAfterReward();

    void RefreshButtonState();
    std::int32_t PetId() const { return petId_; }
    PetButtonState ButtonState() const { return buttonState_; }
    // The skill image (1..3) the glow stands on, 0 when hidden.
    int GlowSkill() const { return glowSkill_; }
    std::size_t LevelUpEffects() const;
    const PetDetailWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    void RefreshInfo();
    void RefreshLevelText();
    void PlaceSkillEffect();
    void SpawnLevelUpEffect();
    void ClearLevelUpEffects();

    PetDetailWindowRefs refs_;
    std::int32_t petId_ = -1;
    PetButtonState buttonState_ = PetButtonState::Null;
    int glowSkill_ = 0;
};

}  // namespace bloomhold
