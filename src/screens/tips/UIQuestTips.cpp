/*
 * Shows one quest's text and reward on a banner object that is reused from quest to quest. Init
 * stores the id, makes the object active and lets Refresh look the quest up and switch on the
 * group that matches its reward type. The stored id is also what a click on the claim button
 * passes on, so a claim concerns the quest of the latest Init.
 */
#include "screens/tips/UIQuestTips.h"

#include <charconv>
#include <string>

#include "UIFrameWork/scene/NullSafe.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/AtlasUtil.h"
#include "foundation/sound/SoundController.h"
#include "foundation/stores/QuestData.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "screens/hooks/ScreenHooks.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

}  // namespace

void UIQuestTips::Start() {
    if (engine::Button* b = refs_.btnClaim.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClickClaim(); });
}

void UIQuestTips::Init(std::int32_t questId) {
    if (auto sounds = SoundController::Instance()) sounds->PlaySound(SoundType::Achievement);
    // Activation comes before Refresh, which switches the object off again for an unknown id; the
    // other order would leave an empty banner up.
    gameObject().SetActive(true);
    questId_ = questId;
    Refresh();
}

void UIQuestTips::Refresh() {
    const QuestInfo* quest = QuestData::Instance().quests.Find(questId_);
    if (quest == nullptr) {
        Dbg::LogError("questId:" + std::to_string(questId_));
        gameObject().SetActive(false);
        return;
    }
    SetLabel(refs_.desTxt, quest->des);
    // The previous quest's group may still be showing, so all four go off first; a reward type not
    // listed below leaves them off.
    for (const auto* group : {&refs_.coinGo, &refs_.diamondGo, &refs_.petGo, &refs_.starGo}) SetShown(*group, false);
    if (quest->rewardType == "coin") {
        SetLabel(refs_.coinRewardTxt, BigNumberUtil::ToUnitString(quest->rewardValue));
        SetShown(refs_.coinGo, true);
    } else if (quest->rewardType == "diamond") {
        SetLabel(refs_.diamondRewardTxt, BigNumberUtil::ToUnitString(quest->rewardValue));
        SetShown(refs_.diamondGo, true);
    } else if (quest->rewardType == "star") {
        SetLabel(refs_.starRewardTxt, BigNumberUtil::ToUnitString(quest->rewardValue));
        SetShown(refs_.starGo, true);
    } else if (quest->rewardType == "pet") {
        std::int32_t petId = 0;
        const std::string& value = quest->rewardValue;
        // The whole value must be a number: "12" gives pet 12, while "" fails to parse and "12x"
        // stops before its end, and both count as an unknown pet.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), petId);
        const PetInfo* pet = error == std::errc() && end == value.data() + value.size()
                                 ? ConfigTables::Get().petInfos.Find(petId)
                                 : nullptr;
        if (pet == nullptr) {
            Dbg::LogErrorFormat("quest {0} rewards an unknown pet \"{1}\"", std::to_string(questId_), value);
            return;
        }
        if (engine::Image* icon = refs_.petIcon.Get()) icon->SetSprite(AtlasUtil::GetSprite(pet->atlasName, pet->spriteName));
        SetShown(refs_.petGo, true);
    }
}

void UIQuestTips::Release() { gameObject().SetActive(false); }

void UIQuestTips::OnClickClaim() {
    // Checked at the click, since the quest can be claimed elsewhere while the banner is up.
    if (!QuestData::Instance().IsQuestClaimed(questId_))
        if (IQuestClaims* quests = ScreenHooks::Instance().questClaims.Get()) quests->ClaimFromTip(questId_);
}

}  // namespace bloomhold
