/*
 * Fills one list entry from table rows and routes a press on it to the detail window. Init keeps a
 * copy of the row, and that row decides later which store list tells whether the reward is
 * claimed, which lock test a press must pass and which session field carries the id to the window.
 * The enemy row is tested first throughout, so it wins if both are given.
 */
#include "meta/chart/ChartItem.h"

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/log/Dbg.h"
#include "foundation/session/GameSession.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/util/CommonUtil.h"
#include "meta/chart/NewChartWindow.h"
#include "screens/tips/SlideToastWindow.h"

namespace bloomhold {

void ChartItem::Start() {
    if (engine::Button* b = refs_.button.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnItemClick(); });
}

void ChartItem::Init(engine::SpritePtr sprite, bool unlocked, const std::string& text, std::optional<ChartEnemyInfo> enemy,
                     std::optional<PlayerInfo> player) {
    // BuildChartItem leaves the entry inactive, so the first Init is what makes it appear.
    gameObject().SetActive(true);
    chartEnemyInfo_ = std::move(enemy);
    playerInfo_ = std::move(player);
    if (engine::Image* icon = refs_.icon.Get()) {
        icon->SetSprite(std::move(sprite));
        icon->SetColor(unlocked ? refs_.unlockColor : refs_.lockColor);
    }
    null_safe::SetShown(refs_.light, unlocked);
    null_safe::SetLabel(refs_.desTxt, text);
    RefreshReward();
}

// Gives -1 until Init has stored a row.
std::int32_t ChartItem::EntryId() const {
    if (chartEnemyInfo_) return chartEnemyInfo_->id;
    return playerInfo_ ? playerInfo_->id : -1;
}

// Reads the claim from the store at each call, so it can run again on its own after a claim.
// Without a row it leaves the reward as it stands.
void ChartItem::RefreshReward() {
    const PlayerProgress& progress = PlayerProgress::Instance();
    bool claimed = false;
    std::int32_t stars = 0;
    if (chartEnemyInfo_) {
        claimed = progress.UnlockStarEmemyIds.Contains(chartEnemyInfo_->id);
        stars = chartEnemyInfo_->unlockStarCost;
    } else if (playerInfo_) {
        claimed = progress.UnlockStarPlayerIds.Contains(playerInfo_->id);
        stars = playerInfo_->unlockStarCost;
    } else {
        return;
    }
    engine::Text* reward = refs_.rewardTxt.Get();
    // The parent is switched instead of the text, so the badge behind the number disappears with
    // it.
    engine::GameObject* part = reward != nullptr ? reward->gameObject().Parent() : nullptr;
    if (part != nullptr) part->SetActive(!claimed);
    if (!claimed && reward != nullptr) reward->SetText(std::to_string(stars));
}

void ChartItem::OnItemClick() {
    GameSession& session = GameSession::Instance();
    const PlayerProgress& progress = PlayerProgress::Instance();
    if (chartEnemyInfo_) {
        // The lock is read from the store at the press, not from the flag Init was given.
        if (!progress.UnlockEnemyIds.Contains(chartEnemyInfo_->id)) {
            SlideToastWindow::Toast(kLockedToast);
            return;
        }
        session.chartEnemyId = chartEnemyInfo_->id;
    } else if (playerInfo_) {
        // Forms unlock in id order: with current form 3, ids up to 3 open and 4 gives the toast.
        if (progress.CurPlayerId.GetValue() < playerInfo_->id) {
            SlideToastWindow::Toast(kLockedToast);
            return;
        }
        session.chartPlayerId = playerInfo_->id;
    } else {
        Dbg::LogError("data error!");
        return;
    }
    // The callback looks the entry up again when it runs and does nothing if the Ref then gives
    // null.
    NewChartWindow::RegisterRewardAction([self = engine::Ref<ChartItem>(this)] {
        if (ChartItem* item = self.Get()) item->RefreshReward();
    });
    if (auto manager = UIManager::Instance()) manager->ShowWindow(WindowName::NewChartWindow);
}

}  // namespace bloomhold
