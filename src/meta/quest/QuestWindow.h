#pragma once
// QuestWindow (Normal): the live quests of the quest manager on two tabs, main quests and
// daily quests, one QuestDisplay row per quest.
//
// - The rows are built once, when the window is first created ("BtnNormal" shows the main
//   tab, "BtnDaily" the daily one, "BtnClose" closes); afterwards the quests rebind them as
//   their chains move on. The window opens on the main tab.
// - When the last daily row of the day is gone, "DailyRefreshTime" becomes the next local
//   midnight and the daily tab shows the notice with a countdown to it (5:07:09), one tick a
//   second of real time; a refresh time already past reads "00:00:00" without the notice.
//   Reopening the window on the daily tab starts the countdown again from the stored time.

#include <functional>
#include <vector>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace bloomhold {

class QuestDisplay;

enum class QuestTab : std::int32_t { Normal = 0, Daily = 1 };

struct QuestWindowRefs {
    engine::Ref<engine::GameObject> dailyContent;
    engine::Ref<engine::GameObject> normalContent;
    // Makes the row at place `index` under `content` (the row template).
    std::function<QuestDisplay&(engine::GameObject& content, int index)> questDisplayPrefab;
    engine::Ref<engine::Button> btnDaily;
    engine::Ref<engine::Button> btnNomal;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::GameObject> dailyParent;
    engine::Ref<engine::GameObject> normalParent;
    engine::Ref<engine::GameObject> dailyCompleteRemind;
    engine::Ref<engine::Text> dailyRemindTxt;
};

class QuestWindow : public UIBaseWindow {
public:
    explicit QuestWindow(QuestWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::QuestWindow; }

    void ShowNormalTab();
    void ShowDailyTab();
    void OnClickNormal();
    void OnClickClose();

    QuestTab CurrentTab() const { return currentTab_; }
    // The daily rows still shown, and every main row, in the order built.
    const std::vector<engine::Ref<QuestDisplay>>& DailyDisplays() const { return dailyDisplays_; }
    const std::vector<engine::Ref<QuestDisplay>>& NormalDisplays() const { return normalDisplays_; }
    const QuestWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void BuildLists();
    void BuildDailyList();
    void BuildNormalList();
    void OnDailyDisplayHidden(QuestDisplay& row);
    void RefreshDailyCountdown();
    engine::Routine Countdown(int seconds);

    QuestWindowRefs refs_;
    std::vector<engine::Ref<QuestDisplay>> dailyDisplays_;
    std::vector<engine::Ref<QuestDisplay>> normalDisplays_;
    engine::RoutineHandle countdown_;
    QuestTab currentTab_ = QuestTab::Normal;
    bool built_ = false;
};

}  // namespace bloomhold
