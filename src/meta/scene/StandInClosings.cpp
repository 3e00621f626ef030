/*
 * Registers one closing, which reads both stores afresh on each run: without the guide flag, or
 * with 3600 seconds or fewer waiting, it opens nothing.
 */
#include "meta/scene/StandInClosings.h"

#include "UIFrameWork/manager/UIManager.h"
#include "foundation/stores/GuideProgress.h"
#include "foundation/stores/PlayerProgress.h"
#include "screens/windows/PlaceholderWindow.h"

namespace bloomhold {

void RegisterStandInClosings() {
    SetStandInClosing(WindowName::DailyWindow, [] {
        if (!GuideProgress::Instance().GuidedReborn.GetValue()) return;
        if (PlayerProgress::Instance().OfflineSeconds.GetValue() <= 3600) return;
        if (auto manager = UIManager::Instance()) manager->ShowWindow(WindowName::OfflineWindow);
    });
}

}  // namespace bloomhold
