/*
 * Activates the tip and schedules the destruction of its whole object.
 */
#include "screens/tips/Tips.h"

#include "engine/core/GameObject.h"

namespace bloomhold {

void Tips::Show() {
    gameObject().SetActive(true);
    Invoke("DestroyTip", [this] { engine::Destroy(&gameObject()); }, animationClip_);
}

}  // namespace bloomhold
