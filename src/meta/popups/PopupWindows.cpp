#include "meta/popups/PopupWindows.h"

#include "meta/dropbox/DropBoxTemplates.h"
#include "screens/scene/UiScene.h"

namespace bloomhold {

void RegisterPopupWindows() {
    SetWindowBuilder(WindowName::DropBoxWindow, BuildDropBoxWindow);
    SetWindowBuilder(WindowName::DropBoxSpecialWindow, BuildDropBoxSpecialWindow);
}

}  // namespace bloomhold
