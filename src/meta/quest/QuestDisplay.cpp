/*
 * Draws the quest it is bound to and passes a press on the claim button back to it. The quest
 * drives the row: it binds itself through RegisterQuest and calls RefreshDisplay when something
 * changes, while the row only reads from it. The pointer does not own the quest, so Unbind has to
 * clear it before the quest is destroyed.
 */
#include "meta/quest/QuestDisplay.h"

#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/util/CommonUtil.h"
#include "meta/common/RewardViews.h"
#include "meta/quest/Quest.h"

namespace bloomhold {

using null_safe::SetLabel;
using null_safe::SetShown;

void QuestDisplay::Start() {
    if (engine::Button* claim = refs_.btnClaim.Get())
        CommonUtil::AddClickListener(*claim, *this, [this] { OnClickClaim(); });
}

void QuestDisplay::RegisterQuest(Quest& quest, HiddenCallback onHidden) {
    quest_ = &quest;
    onHidden_ = std::move(onHidden);
}

// When a chain moves on, the row is bound to the next quest before the old one is destroyed. The
// comparison keeps the old quest's late Unbind from cutting that new link.
void QuestDisplay::Unbind(const Quest& quest) {
    if (quest_ == &quest) quest_ = nullptr;
}

void QuestDisplay::OnClickClaim() {
    if (quest_ != nullptr && quest_->IsCompleted()) quest_->Claim();
}

void QuestDisplay::RefreshDisplay() {
    Quest* q = quest_;
    // Without a bound quest the row keeps what it showed last.
    if (q == nullptr) return;
    const std::string& type = q->RewardType();
    // A reward type outside both branches leaves the two reward groups as they are; name,
    // description and button are still drawn.
    if (type == "coin" || type == "diamond" || type == "star") {
        SetShown(refs_.normalReward, true);
        SetShown(refs_.petReward, false);
        reward_views::ShowCurrencyIcon(refs_.normalRewardIcon, type);
        SetLabel(refs_.normalRewardCount, BigNumberUtil::ToUnitString(q->RewardValue()));
    } else if (type == "pet") {
        SetShown(refs_.petReward, true);
        SetShown(refs_.normalReward, false);
        // When no pet is found for the value, the pet group is shown but its pictures stay
        // unchanged.
        if (const PetInfo* pet = reward_views::FindPet(q->RewardValue(), "QuestDisplay"))
            reward_views::ShowPet(*pet, refs_.petRewardIcon, refs_.petMask, {}, refs_.petStars);
    }
    SetLabel(refs_.nameTxt, q->Name());
    SetLabel(refs_.desTxt, q->Description());
    engine::Button* claim = refs_.btnClaim.Get();
    if (q->IsClaimed()) {
        if (claim) claim->SetInteractable(false);
        SetLabel(refs_.stateTxt, "Claimed");
    } else if (q->IsCompleted()) {
        if (claim) claim->SetInteractable(true);
        SetLabel(refs_.stateTxt, "Claim");
    } else {
        if (claim) claim->SetInteractable(false);
        SetLabel(refs_.stateTxt, q->ProgressText());
    }
}

void QuestDisplay::Hide() {
    gameObject().SetActive(false);
    // Comes after the deactivation, so the callback sees the row already inactive.
    if (onHidden_) onHidden_(*this);
}

}  // namespace bloomhold
