#include "meta/popups/PopupWindows.h"

#include "meta/dropbox/DropBoxTemplates.h"
#include "meta/offline/OfflineTemplates.h"
#include "meta/popups/PopupTemplates.h"
#include "screens/scene/UiScene.h"

namespace bloomhold {

void RegisterPopupWindows() {
    SetWindowBuilder(WindowName::DropBoxWindow, BuildDropBoxWindow);
    SetWindowBuilder(WindowName::DropBoxSpecialWindow, BuildDropBoxSpecialWindow);
    SetWindowBuilder(WindowName::OfflineWindow, BuildOfflineWindow);
    SetWindowBuilder(WindowName::AutoRefillWindow, BuildAutoRefillWindow);
    SetWindowBuilder(WindowName::LoadingVideoWindow, BuildLoadingVideoWindow);
    SetWindowBuilder(WindowName::RateWindow, BuildRateWindow);
}

}  // namespace bloomhold
