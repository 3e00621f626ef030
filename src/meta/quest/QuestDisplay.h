#pragma once
// QuestDisplay: one row of the quest window, bound to one live quest at a time.
// It shows the quest's name, description and reward (a currency icon and amount in unit
// form, or the pet with its rarity colours and stars), and on its claim button "Claimed", "Claim"
// (the only state in which the button takes a press) or the progress text. The claim button
// claims the bound quest when it is completed.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

class Quest;

struct QuestDisplayRefs {
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Text> desTxt;
    engine::Ref<engine::Text> stateTxt;
    engine::Ref<engine::Text> normalRewardCount;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Image> normalRewardIcon;
    engine::Ref<engine::Image> petRewardIcon;
    engine::Ref<engine::Image> petMask;
    engine::Ref<engine::GameObject> normalReward;
    engine::Ref<engine::GameObject> petReward;
    std::vector<engine::Ref<engine::GameObject>> petStars;
};

class QuestDisplay : public engine::Component {
public:
    using HiddenCallback = std::function<void(QuestDisplay&)>;

    explicit QuestDisplay(QuestDisplayRefs refs = {}) : refs_(std::move(refs)) {}

    // Binds the row to `quest` (called by Quest::BindDisplay).
    void RegisterQuest(Quest& quest, HiddenCallback onHidden);
    // Forgets `quest` if it is the bound one (the quest is going away).
    void Unbind(const Quest& quest);
    // Redraws from the bound quest.
    void RefreshDisplay();
    // Deactivates the row, then tells the hidden-callback.
    void Hide();
    // The claim button's action.
    void OnClickClaim();

    Quest* BoundQuest() const { return quest_; }
    const HiddenCallback& OnHidden() const { return onHidden_; }
    const QuestDisplayRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    QuestDisplayRefs refs_;
    Quest* quest_ = nullptr;  // owned by the quest manager; it unbinds itself before it goes
    HiddenCallback onHidden_;
};

}  // namespace bloomhold
