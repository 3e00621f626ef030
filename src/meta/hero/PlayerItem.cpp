/*
 * Draws the attack panel from the stored progress and raises the hero's level, for coins or for a
 * rewarded video. The panel keeps no level or form of its own: RefreshDisplay reads both from
 * PlayerProgress and the tables each time it runs. Both ways of raising write CurLevel first and
 * then meet in OnLevelChanged, which settles the form, tells the quests and the gun, redraws and
 * raises OnLevelRaised last.
 */
#include "meta/hero/PlayerItem.h"

#include <string>

#include "UIFrameWork/scene/ExistingInstance.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/widgets/ButtonExtension.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "battle/hero/Gun.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bignum/BigNumberUtil.h"
#include "foundation/pools/AtlasUtil.h"
#include "foundation/session/GameSession.h"
#include "foundation/sound/SoundController.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"
#include "foundation/util/CommonUtil.h"
#include "meta/hero/HeroLevels.h"
#include "meta/quest/QuestManager.h"
#include "platform/ads/AdService.h"
#include "platform/ads/PlacementIds.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsEvents.h"
#include "screens/guide/GuideManager.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

void PlaySound(SoundType type) {
    if (auto sounds = SoundController::Instance()) sounds->PlaySound(type);
}

}  // namespace

void PlayerItem::Start() {
    if (engine::Button* b = refs_.btnWatchVideo.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnToLevelVideoClick(); });
    // Both upgrade buttons lead to the same handler. The listener keeps a Ref and looks the panel
    // up at the press, so it does nothing when Get returns null.
    for (const auto* button : {&refs_.btnUpgradeAttack, &refs_.btnUpgradeAttack1})
        if (ButtonExtension* b = button->Get()) b->AddListener([self = engine::Ref<PlayerItem>(this)] {
            if (PlayerItem* item = self.Get()) item->OnUpgradeAttackClick();
        });
    RefreshDisplay();
}

void PlayerItem::RefreshDisplay() {
    const PlayerProgress& progress = PlayerProgress::Instance();
    const ConfigTables& tables = ConfigTables::Get();
    const std::int32_t level = progress.CurLevel.GetValue();

    // One flag drives all three buttons, so exactly one of the two upgrade buttons is meant to
    // show: BtnUpgrade1 beside the video, BtnUpgrade without it.
    const bool jump = hero_levels::IsLevelJumpOffered();
    SetShown(refs_.btnWatchVideo, jump);
    SetShown(refs_.btnUpgradeAttack1, jump);
    SetShown(refs_.btnUpgradeAttack, !jump);

    const std::string toLevel = "TO LV " + std::to_string(hero_levels::NextTenthLevel(level));
    SetLabel(refs_.toLevelTxt, toLevel);
    SetLabel(refs_.toLevelTxt2, toLevel);

    if (const PlayerInfo* form = tables.playerInfos.Find(progress.CurPlayerId.GetValue()))
        if (engine::Image* icon = refs_.icon.Get()) icon->SetSprite(AtlasUtil::GetSprite(form->atlasName, form->spriteName));

    SetLabel(refs_.curLevelTxt, "Lv." + std::to_string(level));
    // A level with no table row reads as attack "0" and also falls into the "Max" branch below,
    // since there is no cost to show for it.
    const PlayerAttackInfo* row = tables.playerAttackInfos.Find(level);
    SetLabel(refs_.curAttackTxt, "Attack: " + BigNumberUtil::ToUnitString(row != nullptr ? row->attack : "0"));

    if (level < hero_levels::LevelCount() && row != nullptr) {
        SetShown(refs_.costTxt, true);
        const std::string cost = BigNumberUtil::ToUnitString(row->costCoin);
        SetLabel(refs_.costTxt, cost);
        SetLabel(refs_.costTxt1, cost);
        SetShown(refs_.maxLevel, false);
        SetShown(refs_.notMaxLevel, true);
        const std::string gain = hero_levels::NextGainText(level);
        SetLabel(refs_.addAttackTxt, gain);
        SetLabel(refs_.addAttackTxt1, gain);
    } else {
        SetShown(refs_.costTxt, false);
        SetShown(refs_.maxLevel, true);
        SetShown(refs_.notMaxLevel, false);
        SetLabel(refs_.addAttackTxt, "Max");
        SetLabel(refs_.addAttackTxt1, "");
    }
    RefreshUpgradeButtons();
}

void PlayerItem::RefreshUpgradeButtons() {
    const bool can = GameSession::Instance().CanUpgradePlayer();
    for (const auto* button : {&refs_.btnUpgradeAttack, &refs_.btnUpgradeAttack1})
        if (ButtonExtension* b = button->Get()) b->SetInteractable(can);
}

// The affordability test is repeated here because the button's state dates from the last refresh
// and the coins may have changed since.
void PlayerItem::OnUpgradeAttackClick() {
    if (!GameSession::Instance().CanUpgradePlayer()) return;
    PlaySound(SoundType::LvUp);
    PlayerProgress& progress = PlayerProgress::Instance();
    // Read before CurLevel rises, so the price is settled for the step from the old level.
    const std::string cost = progress.GetUpgradeCost();
    // The level goes up before the coins go down: the open PlayerWindow redraws on a coin change,
    // and that redraw should already find the new level.
    progress.CurLevel.SetValue(progress.CurLevel.GetValue() + 1);
    progress.SpendCoin(cost);  // the coin-cost bonus applies here
    OnLevelChanged();
}

// The offer is tested when the video is asked for and again in OnVideoRewarded, because the level
// can change while the video plays.
void PlayerItem::OnToLevelVideoClick() {
    if (!hero_levels::IsLevelJumpOffered()) return;
    AdService::ShowRewardedVideo(
        [self = engine::Ref<PlayerItem>(this)] {
            if (PlayerItem* item = self.Get()) item->OnVideoRewarded();
        },
        PlacementIds::HeroLevelJump);
}

void PlayerItem::OnVideoRewarded() {
    // A late report (the screen closed, or the level moved past the offer) grants nothing.
    if (!IsOnShow() || !hero_levels::IsLevelJumpOffered()) {
        engine::Log::Info("PlayerItem: a level-jump video finished with no jump on offer; ignored");
        return;
    }
    PlayerProgress& progress = PlayerProgress::Instance();
    // When the jump lands on a multiple of ten, OnLevelChanged logs the flower level event as well
    // as the video event logged here.
    progress.CurLevel.SetValue(hero_levels::NextTenthLevel(progress.CurLevel.GetValue()));
    Analytics::LogEvent(AnalyticsEvents::VideoRewardLv10);
    OnLevelChanged();
}

// Expects CurLevel to hold the new level already. The form is settled before RefreshDisplay, which
// picks the picture by CurPlayerId, and OnLevelRaised comes last so its listeners find everything
// updated.
void PlayerItem::OnLevelChanged() {
    PlayerProgress& progress = PlayerProgress::Instance();
    const std::int32_t level = progress.CurLevel.GetValue();
    const std::int32_t form = hero_levels::FormForLevel(level);
    if (form != progress.CurPlayerId.GetValue()) ChangeForm(form);
    if (level % 10 == 0) Analytics::LogEvent(AnalyticsEvents::FlowerLv(level));
    if (QuestManager* quests = ExistingInstance<QuestManager>()) quests->PlayerUpgrade();
    if (Gun* gun = ExistingInstance<Gun>()) gun->Upgrade();
    RefreshDisplay();
    OnLevelRaised.Raise();
}

// MaxUnlockPlayerId is a high-water mark. With the mark at 3, form 4 joins the new list and moves
// the mark to 4, while form 2 only changes the current figure.
void PlayerItem::ChangeForm(std::int32_t form) {
    PlayerProgress& progress = PlayerProgress::Instance();
    progress.CurPlayerId.SetValue(form);
    if (progress.MaxUnlockPlayerId.GetValue() < form) {
        progress.NewUnlockPlayerIds.Add(form);
        progress.MaxUnlockPlayerId.SetValue(form);
    }
    PlaySound(SoundType::GrowUp);
    if (Gun* gun = ExistingInstance<Gun>()) gun->ChangePlayerDisplay();
    engine::PreferenceStore& store = engine::Prefs::Current();
    // Only the key's presence counts, not its value. It is written before the guide is looked up,
    // so the trigger is spent even when no GuideManager exists at that moment.
    if (!store.HasKey(kFirstChangeKey)) {
        store.SetInt(kFirstChangeKey, 1);
        if (GuideManager* guide = ExistingInstance<GuideManager>()) guide->DelayCheckTrigger(1.0f, kFirstChangeKey, 0);
    }
}

// A panel with no window above it counts as shown, so a video reward is not refused there.
bool PlayerItem::IsOnShow() const {
    const UIBaseWindow* window = gameObject().GetComponentInParent<UIBaseWindow>();
    return window == nullptr || window->IsShow();
}

}  // namespace bloomhold
