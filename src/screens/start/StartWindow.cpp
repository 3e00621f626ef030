/*
 * Hides the window on a press of its button and only then starts the game, through the callback
 * given at construction or else an existing controller.
 */
#include "screens/start/StartWindow.h"

#include "UIFrameWork/scene/ExistingInstance.h"
#include "battle/controller/GameController.h"
#include "engine/ui/Button.h"
#include "foundation/util/CommonUtil.h"

namespace bloomhold {

void StartWindow::Start() {
    if (engine::Button* b = btnStart_.Get()) CommonUtil::AddClickListener(*b, *this, [this] { OnClickStart(); });
}

void StartWindow::OnClickStart() {
    Hide();
    if (gameStart_) {
        gameStart_();
    } else if (auto* controller = ExistingInstance<GameController>()) {
        controller->GameStart();
    }
}

}  // namespace bloomhold
