/*
 * Puts the session's rebornReward into the label at each Show, so the value must be written before
 * the window opens; ShowComplete then calls Hide.
 */
#include "meta/rebirth/NewLiveRewardWindow.h"

#include "UIFrameWork/scene/NullSafe.h"
#include "UIFrameWork/scene/PopupParts.h"
#include "foundation/session/GameSession.h"
#include "meta/rebirth/RebirthRewards.h"

namespace bloomhold {

void NewLiveRewardWindow::Show() {
    UIBaseWindow::Show();
    null_safe::SetLabel(refs_.rewardCount, rebirth::UnitText(GameSession::Instance().rebornReward));
}

void NewLiveRewardWindow::ShowComplete() {
    UIBaseWindow::ShowComplete();
    Hide();
}

}  // namespace bloomhold
