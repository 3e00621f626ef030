/*
 * Looks a window up by id and passes it a claim action if it implements the claim interface.
 */
#include "screens/windows/ClaimActionWindow.h"

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/window/UIBaseWindow.h"

namespace bloomhold {

bool SetWindowClaimAction(WindowName id, std::function<void()> action) {
    auto manager = UIManager::Instance();
    if (!manager) return false;
    // A null window also casts to null, so one test covers both cases.
    auto* window = dynamic_cast<IClaimActionWindow*>(manager->GetWindow(id));
    if (window == nullptr) return false;
    window->SetClaimAction(std::move(action));
    return true;
}

}  // namespace bloomhold
