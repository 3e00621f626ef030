/*
 * Lets a press on the tutorial's layer reach the game's interface beneath it, but only inside a
 * target's rectangle. PassEventToTarget first tests the position with IsInsideTarget, then
 * raycasts again and forwards the event to the first hit that is not part of the tutorial's cover.
 */
#include "screens/guide/GuidePassThrough.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UiGeometry.h"

namespace bloomhold {

namespace {

const engine::Camera* CameraOf(const engine::RectTransform& rect) {
    const engine::Canvas* canvas = rect.gameObject().GetComponentInParent<engine::Canvas>();
    return canvas == nullptr ? nullptr : canvas->RootCanvas().EventCamera();
}

}  // namespace

bool GuidePassThrough::IsInsideTarget(const engine::RectTransform& target, engine::Vec2 screen) {
    // The conversion needs the camera of the target's own root canvas; a point that cannot be
    // converted counts as outside.
    const std::optional<engine::Vec2> local = engine::ScreenToRectLocal(target, screen, CameraOf(target));
    if (!local) return false;
    const engine::Rect r = target.LocalRect();
    // Edges count as inside.
    return local->x >= r.x && local->y >= r.y && local->x <= r.x + r.width && local->y <= r.y + r.height;
}

bool GuidePassThrough::PassEventToTarget(const engine::RectTransform& target, engine::PointerEventData& e,
                                         engine::PointerEventKind kind) {
    if (!IsInsideTarget(target, e.position)) return false;
    const engine::GameObject* current = e.pointerCurrentRaycast.gameObject.Get();
    for (const engine::RaycastResult& hit : engine::EventSystem::Current().RaycastAll(e.position)) {
        engine::GameObject* object = hit.gameObject.Get();
        // Skips the object that received the event, which would otherwise get it again, and
        // anything tagged as mask.
        if (object == nullptr || object == current || object->CompareTag(kMaskTag)) continue;
        // Only the first remaining hit is tried; false means nothing in its hierarchy handled the
        // event.
        return engine::ExecuteEvents::ExecuteHierarchy(object, e, kind) != nullptr;
    }
    return false;
}

}  // namespace bloomhold
