/*
 * Runs the hero screen: the list of skill rows, the learn part and the rebirth part. Awake
 * prepares the row pool, Start wires buttons and events and makes the first rows, and ShowComplete
 * and Hide begin and end the coin and mission subscriptions. RefreshWindow is the common redraw;
 * it goes through the panel, the unlocks, the rows, the learn part and the rebirth part, and ends
 * with the layout. The pool hands out the rows, while skillItems_ keeps those in use in the order
 * they are stacked.
 */
#include "meta/hero/PlayerWindow.h"

#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/ExistingInstance.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/widgets/ButtonExtension.h"
#include "battle/controller/GameController.h"
#include "battle/skills/SkillItem.h"
#include "battle/skills/SkillManager.h"
#include "battle/ui/MainScreenParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/session/GameSession.h"
#include "foundation/sound/SoundController.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/stores/SkillBook.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "meta/hero/PlayerItem.h"
#include "screens/failed/FightFailedWindow.h"
#include "screens/failed/RebirthCountdown.h"
#include "UIFrameWork/scene/TemplateParts.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;
using null_safe::SetPressable;
using null_safe::SetShown;

// Gives null for a missing text. The reward part has no ref of its own and is reached this way
// from its count text.
engine::GameObject* ParentOf(const engine::Ref<engine::Text>& text) {
    engine::Text* t = text.Get();
    return t != nullptr ? t->gameObject().Parent() : nullptr;
}

void PlaySound(SoundType type) {
    if (auto sounds = SoundController::Instance()) sounds->PlaySound(type);
}

// A next learn exists: a cost row for it and a skill left to draw.
bool SkillLeftToLearn() {
    const SkillBook& book = SkillBook::Instance();
    return !book.AreAllSkillsLearned() && !book.GetUnlearnedSkills().empty();
}

}  // namespace

void PlayerWindow::Awake() {
    UIBaseWindow::Awake();
    // Makes a row when the pool asks for one. Without a list to put it in the result is null,
    // which AddSkillRow skips.
    skillItemPool_.Init([this]() -> SkillItem* {
        engine::GameObject* content = refs_.scrollViewContent.Get();
        if (content == nullptr) return nullptr;
        engine::GameObject& row = ui_parts::Node(*content, "SkillItem", {0.5f, 1.0f}, {0.0f, 0.0f}, {900.0f, 150.0f});
        return refs_.makeSkillItem ? &refs_.makeSkillItem(row) : &BuildSkillItem(row);
    });
}

void PlayerWindow::Start() {
    if (ButtonExtension* b = refs_.btnLearnSkill.Get()) b->AddListener([self = engine::Ref<PlayerWindow>(this)] {
            if (PlayerWindow* window = self.Get()) window->OnLearnSkillClick();
        });
    if (engine::Button* b = refs_.btnReloadMission.Get())
        CommonUtil::AddClickListener(*b, *this, [this] { OnReloadMissionClick(); });
    if (engine::Button* b = refs_.btnClose.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnCloseClick(); });
    // These subscriptions are not cancelled by Hide, so a rebirth or a newly learned skill changes
    // the list even while the screen is closed.
    if (GameController* controller = ExistingInstance<GameController>())
        (void)controller->OnReloadMission.Subscribe(*this, [this] { ApplyReborn(); });
    if (SkillManager* skills = ExistingInstance<SkillManager>())
        (void)skills->OnUnlockSkill.Subscribe(*this, [this](std::int32_t slot, std::int32_t id) { OnSkillUnlocked(slot, id); });
    for (const auto& [slot, skillId] : SkillBook::Instance().SkillPos.GetValue()) AddSkillRow(slot, skillId);
    RebuildLayout();
    (void)GuideProgress::Instance().OnUnlockChanged.Subscribe(*this, [this] { RefreshUnlockParts(); });
}

// The refresh at the end catches up with coin and mission changes that came while the screen was
// hidden and not subscribed.
void PlayerWindow::ShowComplete() {
    UIBaseWindow::ShowComplete();
    PlayerProgress& progress = PlayerProgress::Instance();
    coinChanged_ = progress.OnCoinChanged.Subscribe(*this, [this] { RefreshWindow(); });
    missionChanged_ = progress.OnMissionChanged.Subscribe(*this, [this] { RefreshWindow(); });
    RefreshWindow();
}

void PlayerWindow::Hide() {
    UIBaseWindow::Hide();
    coinChanged_.Cancel();
    missionChanged_.Cancel();
}

// The layout comes last because it leaves out inactive rows and so needs their final state.
void PlayerWindow::RefreshWindow() {
    if (PlayerItem* item = refs_.playerItem.Get()) item->RefreshDisplay();
    RefreshUnlockParts();
    for (const engine::Ref<SkillItem>& row : skillItems_)
        if (SkillItem* item = row.Get()) item->RefreshDisplay();
    RefreshLearnSkill();
    RefreshReload();
    RebuildLayout();
}

// Also runs alone when a tutorial unlock changes, which is why the learn part's condition is
// tested both here and in RefreshLearnSkill.
void PlayerWindow::RefreshUnlockParts() {
    const GuideProgress& guides = GuideProgress::Instance();
    if (PlayerItem* item = refs_.playerItem.Get()) item->gameObject().SetActive(guides.IsPlayerUpgradeUnlocked());
    SetShown(refs_.learnSkillGo, guides.IsSkillUnlocked() && SkillLeftToLearn());
    SetShown(refs_.reloadGo, guides.IsRebornUnlocked());
}

// Three outcomes: hidden, priced or locked. If the next learn needs mission 15, a player at
// mission 12 sees "mission 15 to unlock" and a disabled button; from mission 15 on the cost
// replaces that text.
void PlayerWindow::RefreshLearnSkill() {
    const SkillBook& book = SkillBook::Instance();
    if (!SkillLeftToLearn() || !GuideProgress::Instance().IsSkillUnlocked()) {
        SetShown(refs_.learnSkillGo, false);
        return;
    }
    SetShown(refs_.learnSkillGo, true);
    const std::int32_t mission = book.GetNextLearnMission();
    if (PlayerProgress::Instance().CurMission.GetValue() >= mission) {
        const std::string cost = book.GetNextLearnCost();
        SetShown(refs_.learnCost, true);
        SetLabel(refs_.learnCost, BigNumberUtil::ToUnitString(cost));
        SetShown(refs_.learnMission, false);
        // Coins and cost are number strings, so BigNumberUtil compares them; as plain text "9"
        // would rank above "10".
        if (ButtonExtension* b = refs_.btnLearnSkill.Get())
            b->SetInteractable(BigNumberUtil::GreaterOrEqual(PlayerProgress::Instance().CurCoin.GetValue(), cost));
    } else {
        if (ButtonExtension* b = refs_.btnLearnSkill.Get()) b->SetInteractable(false);
        SetShown(refs_.learnMission, true);
        SetLabel(refs_.learnMission, "mission " + std::to_string(mission) + " to unlock");
        SetShown(refs_.learnCost, false);
    }
}

// The reward shows only when the cooldown is over and the daily limit is not reached; either one
// alone leads to the countdown.
void PlayerWindow::RefreshReload() {
    if (GameSession::Instance().IsRebirthCooldownOver() && !RebirthDailyLimitReached()) {
        rebornCountdown_.Stop();
        // The countdown is handed this button and may have been stopped midway, so the button is
        // made pressable again here.
        SetPressable(refs_.btnReloadMission, true);
        ShowReloadReward();
        return;
    }
    // Refreshes can arrive while a countdown runs, for instance on each coin change. Stopping the
    // old one first keeps a single routine writing the text.
    rebornCountdown_.Stop();
    // A routine runs only on an active object: a hidden screen counts again when it opens.
    if (IsActiveAndEnabled()) rebornCountdown_ = StartRoutine(ReloadCountdown());
}

void PlayerWindow::ShowReloadReward() {
    SetShown(refs_.reloadCdTxt, false);
    SetShown(engine::Ref<engine::GameObject>(ParentOf(refs_.reloadRewardCountTxt)), true);
    SetLabel(refs_.reloadRewardCountTxt, FightFailedWindow::RebornRewardText());
    // The width follows the text: 40 units a character plus 40 spare, so "X 20" with 4 characters
    // gets 40 * 4 + 40 = 200.
    if (engine::Text* text = refs_.reloadRewardCountTxt.Get())
        if (engine::RectTransform* rect = text->gameObject().rectTransform())
            rect->SetSizeDelta({40.0f * static_cast<float>(text->GetText().size()) + 40.0f, rect->SizeDelta().y});
}

// Swaps the reward for the countdown text, waits until the countdown ends, then swaps back. A
// routine stopped early never reaches that last step, so RefreshReload calls ShowReloadReward
// itself.
engine::Routine PlayerWindow::ReloadCountdown() {
    SetShown(refs_.reloadCdTxt, true);
    SetShown(engine::Ref<engine::GameObject>(ParentOf(refs_.reloadRewardCountTxt)), false);
    co_await RebirthCountdown(refs_.btnReloadMission, refs_.reloadCdTxt);
    ShowReloadReward();
}

void PlayerWindow::OnLearnSkillClick() {
    PlaySound(SoundType::Btnpress);
    // Never paid for a machine with nothing to draw.
    if (!GameSession::Instance().CanLearnSkill() || !SkillLeftToLearn()) return;
    // Only the payment and the window happen here. The new row arrives later through
    // OnSkillUnlocked, when SkillManager reports the skill.
    PlayerProgress::Instance().SpendCoin(SkillBook::Instance().GetNextLearnCost());
    if (auto manager = UIManager::Instance()) manager->ShowWindow(WindowName::SkillSlotWindow);
}

void PlayerWindow::OnReloadMissionClick() {
    PlaySound(SoundType::Btnpress);
    if (RebirthDailyLimitReached()) return;
    auto manager = UIManager::Instance();
    if (!manager) return;
    if (GameSession::Instance().IsRebirthCooldownOver())
        manager->ShowWindow(WindowName::NewLiveInfoWindow);
    else
        manager->ShowWindow(WindowName::WatchVideoRebornWindow);
}

void PlayerWindow::OnCloseClick() {
    PlaySound(SoundType::MainPopClose);
    Hide();
}

void PlayerWindow::AddSkillRow(std::int32_t slot, std::int32_t skillId) {
    SkillItem* row = skillItemPool_.Get();
    if (row == nullptr) return;
    row->Init(slot, skillId);
    skillItems_.emplace_back(row);
}

// The row is added before the refresh so that the redraw and the layout include it.
void PlayerWindow::OnSkillUnlocked(std::int32_t slot, std::int32_t skillId) {
    AddSkillRow(slot, skillId);
    RefreshWindow();
}

// The list is cleared before the refresh; otherwise RebuildLayout would still go over rows already
// given back to the pool.
void PlayerWindow::ApplyReborn() {
    // The rebirth's time and today's count are recorded by the scene's rebirth record.
    skillItemPool_.ReleaseAll();
    for (const engine::Ref<SkillItem>& row : skillItems_)
        if (SkillItem* item = row.Get()) item->Release();
    skillItems_.clear();
    RefreshWindow();
}

void PlayerWindow::RebuildLayout() {
    engine::GameObject* content = refs_.scrollViewContent.Get();
    if (content == nullptr) return;
    // Rows in list order from the top down; the content is as tall as its rows.
    float y = 0.0f;
    // y falls by kRowSpacing for each active row: three rows sit at 0, -170 and -340, and the
    // content height becomes 510. Missing or inactive rows take no space.
    for (const engine::Ref<SkillItem>& row : skillItems_) {
        SkillItem* item = row.Get();
        if (item == nullptr || !item->gameObject().ActiveSelf()) continue;
        if (engine::RectTransform* rect = item->gameObject().rectTransform()) {
            // Anchors and pivot at the top centre make y the offset of the row's top edge from the
            // content's top edge.
            rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            rect->SetPivot({0.5f, 1.0f});
            rect->SetAnchoredPosition({0.0f, y});
        }
        y -= kRowSpacing;
    }
    if (engine::RectTransform* rect = content->rectTransform()) rect->SetSizeDelta({rect->SizeDelta().x, -y});
}

}  // namespace bloomhold
