/*
 * Guards the time controller's Pause and Resume with one flag, which is set only once Pause was
 * called on an existing controller.
 */
#include "meta/popups/PopupPause.h"

#include "foundation/time/TimeController.h"

namespace bloomhold {

void PopupPause::Take() {
    if (held_) return;
    if (auto time = TimeController::Instance()) {
        time->Pause();
        held_ = true;
    }
}

void PopupPause::Release() {
    if (!held_) return;
    held_ = false;
    if (auto time = TimeController::Instance()) time->Resume();
}

}  // namespace bloomhold
