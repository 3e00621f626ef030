/*
 * Fills both tabs from the quest manager once, binds each quest to its row, and from then on
 * reacts to daily rows being hidden. The daily list doubles as the progress signal: hidden rows
 * leave it, and once it is empty the next refresh time is stored and a countdown routine runs.
 * That time lives in the QuestData store, so the routine can be stopped and started afresh from it
 * at a tab switch, a row's removal or an enable of the window.
 */
#include "meta/quest/QuestWindow.h"

#include <algorithm>

#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/hooks/BattleSound.h"
#include "engine/core/GameObject.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/stores/QuestData.h"
#include "foundation/util/CommonUtil.h"
#include "meta/quest/QuestDisplay.h"
#include "meta/quest/QuestManager.h"

namespace bloomhold {

using null_safe::SetLabel;
using null_safe::SetShown;

void QuestWindow::Start() {
    if (engine::Button* b = refs_.btnDaily.Get()) CommonUtil::AddClickListener(*b, *this, [this] { ShowDailyTab(); });
    if (engine::Button* b = refs_.btnNomal.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClickNormal(); });
    if (engine::Button* b = refs_.btnClose.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClickClose(); });
    BuildLists();
    // Called directly, not through OnClickNormal, so opening the window plays no click sound.
    ShowNormalTab();
}

void QuestWindow::OnEnable() {
    UIBaseWindow::OnEnable();
    // Before the lists are built, an empty daily list would look like a finished day, hence the
    // built_ check.
    if (built_ && currentTab_ == QuestTab::Daily) RefreshDailyCountdown();
}

void QuestWindow::BuildLists() {
    if (built_) return;
    built_ = true;
    // A window opened within the first frame still finds its quests.
    if (auto manager = QuestManager::Instance()) manager->LoadQuests();
    BuildDailyList();
    BuildNormalList();
}

void QuestWindow::BuildDailyList() {
    auto manager = QuestManager::Instance();
    engine::GameObject* content = refs_.dailyContent.Get();
    if (manager && content && refs_.questDisplayPrefab) {
        int index = 0;
        for (const auto& [name, quest] : manager->DailyQuests()) {
            QuestDisplay& row = refs_.questDisplayPrefab(*content, index++);
            row.gameObject().SetActive(true);
            // Listed before binding, so a hidden callback fired from inside BindDisplay would
            // already find the row to remove.
            dailyDisplays_.emplace_back(&row);
            quest->BindDisplay(row, [this](QuestDisplay& hidden) { OnDailyDisplayHidden(hidden); });
        }
    }
    RefreshDailyCountdown();
}

void QuestWindow::BuildNormalList() {
    auto manager = QuestManager::Instance();
    engine::GameObject* content = refs_.normalContent.Get();
    if (!manager || !content || !refs_.questDisplayPrefab) return;
    int index = 0;
    for (const auto& [name, quest] : manager->NormalQuests()) {
        QuestDisplay& row = refs_.questDisplayPrefab(*content, index++);
        row.gameObject().SetActive(true);
        normalDisplays_.emplace_back(&row);
        quest->BindDisplay(row, {});
    }
}

void QuestWindow::ShowNormalTab() {
    currentTab_ = QuestTab::Normal;
    SetShown(refs_.btnNomal, false);
    SetShown(refs_.btnDaily, true);
    SetShown(refs_.normalParent, true);
    SetShown(refs_.dailyParent, false);
}

void QuestWindow::ShowDailyTab() {
    currentTab_ = QuestTab::Daily;
    PlayBattleSound("Btnpress");
    SetShown(refs_.btnDaily, false);
    SetShown(refs_.btnNomal, true);
    SetShown(refs_.dailyParent, true);
    SetShown(refs_.normalParent, false);
    RefreshDailyCountdown();
}

void QuestWindow::OnClickNormal() {
    PlayBattleSound("Btnpress");
    ShowNormalTab();
}

void QuestWindow::OnClickClose() {
    PlayBattleSound("MainPopClose");
    Hide();
}

void QuestWindow::OnDailyDisplayHidden(QuestDisplay& row) {
    std::erase_if(dailyDisplays_, [&row](const engine::Ref<QuestDisplay>& shown) { return shown.Get() == &row; });
    // Hidden rows before the last one leave the stored time alone; emptying the list at 18:52:51
    // stores the coming midnight, 18429 seconds away.
    if (dailyDisplays_.empty())
        QuestData::Instance().DailyRefreshTime.SetValue(engine::WallClock::NowLocal().Date().AddDays(1));
    RefreshDailyCountdown();
}

void QuestWindow::RefreshDailyCountdown() {
    if (!dailyDisplays_.empty()) return;
    // Stopped before a new start, or two routines would write the same label.
    countdown_.Stop();
    const double seconds =
        QuestData::Instance().DailyRefreshTime.GetValue().TotalSecondsSince(engine::WallClock::NowLocal());
    // Below one second the cast further down would give 0, and Countdown would blank the label
    // without a single tick.
    if (seconds < 1.0) {
        SetLabel(refs_.dailyRemindTxt, "00:00:00");
        return;
    }
    if (!gameObject().ActiveInHierarchy()) return;  // started again when the window is enabled
    countdown_ = StartRoutine(Countdown(static_cast<int>(seconds)));
}

// Counts its own ticks instead of reading the clock again: from 3 it shows 3, 2 and 1 seconds,
// then clears the label and hides the notice.
engine::Routine QuestWindow::Countdown(int seconds) {
    SetShown(refs_.dailyCompleteRemind, true);
    while (seconds >= 1) {
        SetLabel(refs_.dailyRemindTxt, CommonUtil::ToHourMinuteSecond(seconds));
        co_await engine::WaitRealSeconds(1.0);
        --seconds;
    }
    SetLabel(refs_.dailyRemindTxt, "");
    SetShown(refs_.dailyCompleteRemind, false);
}

}  // namespace bloomhold
