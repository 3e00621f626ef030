#pragma once
// UIQuestTips: the quest-complete banner. Init(questId) plays "Achievement", shows the banner
// with the quest's text and its one reward (coin, diamond or star amount in unit form, or the
// pet's icon for "pet"); an unknown quest id is logged ("questId:<id>") and hides the banner.
// Its claim button claims the quest through the quest manager (ScreenHooks::questClaims) unless it is
// already claimed; the claim's CheckHide then takes the banner down.

#include <cstdint>

#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

struct UIQuestTipsRefs {
    engine::Ref<engine::Text> desTxt;
    engine::Ref<engine::Text> coinRewardTxt, diamondRewardTxt, starRewardTxt;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::GameObject> coinGo, diamondGo, petGo, starGo;
    engine::Ref<engine::Image> petIcon;
};

class UIQuestTips : public CachedComponent {
public:
    explicit UIQuestTips(UIQuestTipsRefs refs = {}) : refs_(std::move(refs)) {}

    void Init(std::int32_t questId);
    void Refresh();
    // Hides the banner.
    void Release();
    void OnClickClaim();

    std::int32_t QuestId() const { return questId_; }
    const UIQuestTipsRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    UIQuestTipsRefs refs_;
    std::int32_t questId_ = 0;
};

}  // namespace bloomhold
