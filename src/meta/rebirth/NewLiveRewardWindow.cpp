#include "meta/rebirth/NewLiveRewardWindow.h"

#include "foundation/session/GameSession.h"
#include "meta/rebirth/RebirthRewards.h"
#include "screens/failed/PopupParts.h"

namespace bloomhold {

void NewLiveRewardWindow::Show() {
    UIBaseWindow::Show();
    popup_parts::SetLabel(refs_.rewardCount, rebirth::UnitText(GameSession::Instance().rebornReward));
}

void NewLiveRewardWindow::ShowComplete() {
    UIBaseWindow::ShowComplete();
    Hide();
}

}  // namespace bloomhold
