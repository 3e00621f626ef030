/*
 * Pairs eight window names with the functions that build them. The builders are passed on, not
 * called, so running this creates no nodes by itself.
 */
#include "meta/popups/PopupWindows.h"

#include "meta/boost/BoostTemplates.h"
#include "meta/dropbox/DropBoxTemplates.h"
#include "meta/endless/EndlessTemplates.h"
#include "meta/offline/OfflineTemplates.h"
#include "meta/popups/PopupTemplates.h"
#include "screens/scene/UiScene.h"

namespace bloomhold {

void RegisterPopupWindows() {
    // Name and builder have to belong together: BuildRateWindow, for one, adds the component whose
    // GetWindowName answers RateWindow, the name it is registered under below.
    SetWindowBuilder(WindowName::DropBoxWindow, BuildDropBoxWindow);
    SetWindowBuilder(WindowName::DropBoxSpecialWindow, BuildDropBoxSpecialWindow);
    SetWindowBuilder(WindowName::OfflineWindow, BuildOfflineWindow);
    SetWindowBuilder(WindowName::AutoRefillWindow, BuildAutoRefillWindow);
    SetWindowBuilder(WindowName::LoadingVideoWindow, BuildLoadingVideoWindow);
    SetWindowBuilder(WindowName::RateWindow, BuildRateWindow);
    SetWindowBuilder(WindowName::EndlessWindow, BuildEndlessWindow);
    SetWindowBuilder(WindowName::WatchVideoAddCoinWindow, BuildWatchVideoAddCoinWindow);
}

}  // namespace bloomhold
