/*
 * Shows the play time of the finished run and, on its button, closes itself and opens the rebirth
 * offer.
 */
#include "screens/failed/PassWindow.h"

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "battle/hooks/BattleSound.h"
#include "engine/ui/Button.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/util/CommonUtil.h"

namespace bloomhold {

void PassWindow::Start() {
    if (engine::Button* b = refs_.btnRestart.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClickRestart(); });
}

void PassWindow::ShowComplete() {
    UIBaseWindow::ShowComplete();
    // Read on each showing, so the label follows the stored seconds; until the first one it is the
    // empty text of the template.
    null_safe::SetLabel(refs_.spendTimeTxt, CommonUtil::ToHourMinuteSecond(PlayerProgress::Instance().SpendSecond.GetValue()));
}

void PassWindow::OnClickRestart() {
    Hide();
    PlayBattleSound("Btnpress");
    if (auto manager = UIManager::Instance()) manager->ShowWindow(WindowName::NewLiveInfoWindow);
}

}  // namespace bloomhold
