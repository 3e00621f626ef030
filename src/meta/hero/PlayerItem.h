#pragma once
// PlayerItem: the hero screen's attack panel. It shows the level ("Lv.n"), the attack, the
// cost and gain of the next coin upgrade ("+ n", or "x1.5" at levels 10, 15, 20 ...; "Max" at
// the top level), the next tenth level ("TO LV n") and the picture of the hero's form.
//
// - "BtnUpgrade" (or "BtnUpgrade1", the one shown beside the video button while the jump is
//   offered) spends the upgrade cost, reduced by the skills' coin-cost bonus, for one level;
//   both take presses only while the player can afford it (GameSession::CanUpgradePlayer),
//   and show their red point exactly then.
// - "BtnWatchVideo" asks for a rewarded video (placement 10); watched to the end while the
//   screen is open and the jump still offered, the level jumps to the next tenth level for
//   free. A video finishing after the screen closed changes nothing.
// - After every level change: the form of the new level (a first-time form joins the
//   bestiary's new list, the hero's figure changes, the tutorial's "firstChangePlayerDisplay"
//   trigger is checked a second later the first time ever), "bloomhold_qv_flower_lvNNNN" at
//   every tenth level, the quests and the gun hear of it, and the panel redraws.

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

class ButtonExtension;

struct PlayerItemRefs {
    engine::Ref<engine::Button> btnWatchVideo;
    engine::Ref<ButtonExtension> btnUpgradeAttack;   // the plain upgrade button
    engine::Ref<ButtonExtension> btnUpgradeAttack1;  // the one beside the video button
    engine::Ref<engine::Text> curLevelTxt;
    engine::Ref<engine::Text> curAttackTxt;
    engine::Ref<engine::Text> costTxt;
    engine::Ref<engine::Text> addAttackTxt;
    engine::Ref<engine::Text> costTxt1;
    engine::Ref<engine::Text> addAttackTxt1;
    engine::Ref<engine::Text> toLevelTxt;
    engine::Ref<engine::Text> toLevelTxt2;
    engine::Ref<engine::GameObject> maxLevel;
    engine::Ref<engine::GameObject> notMaxLevel;
    engine::Ref<engine::Image> icon;  // the form's picture
};

class PlayerItem : public CachedComponent {
public:
    static constexpr const char* kFirstChangeKey = "firstChangePlayerDisplay";

    explicit PlayerItem(PlayerItemRefs refs = {}) : refs_(std::move(refs)) {}

    void RefreshDisplay();
    void RefreshUpgradeButtons();
    void OnUpgradeAttackClick();
    void OnToLevelVideoClick();
    void OnVideoRewarded();

    // Raised after every level change, once the panel has redrawn.
    engine::Event<> OnLevelRaised;

    const PlayerItemRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    void OnLevelChanged();
    void ChangeForm(std::int32_t form);
    bool IsOnShow() const;

    PlayerItemRefs refs_;
};

}  // namespace bloomhold
