#include "screens/windows/PlaceholderWindow.h"

#include <map>

#include "battle/hooks/BattleSound.h"
#include "engine/ui/Button.h"
#include "foundation/util/CommonUtil.h"

namespace bloomhold {

namespace {

std::map<WindowName, std::function<void()>>& Closings() {
    static std::map<WindowName, std::function<void()>> closings;
    return closings;
}

}  // namespace

void SetStandInClosing(WindowName id, std::function<void()> action) {
    if (action)
        Closings()[id] = std::move(action);
    else
        Closings().erase(id);
}

void PlaceholderWindow::Start() {
    if (engine::Button* close = refs_.btnClose.Get())
        CommonUtil::AddClickListener(*close, *this, [this] { OnClickClose(); });
}

void PlaceholderWindow::Show() {
    // A repeated Show of an open window does not arm a second run.
    if (!IsShow()) closingDue_ = true;
    UIBaseWindow::Show();
}

void PlaceholderWindow::OnClickClose() {
    PlayBattleSound("BtnClose");
    Hide();
}

void PlaceholderWindow::HideComplete() {
    UIBaseWindow::HideComplete();
    if (!closingDue_) return;
    // Cleared before the action runs, because the action may show this window again and arm the
    // flag anew.
    closingDue_ = false;
    auto it = Closings().find(settings_.id);
    if (it != Closings().end() && it->second) it->second();
}

}  // namespace bloomhold
