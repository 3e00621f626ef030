/*
 * Tests a world point against the mask rectangles met while climbing from an object to its root.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"

namespace engine {

void Mask::Awake() { gameObject().AddRectTransform(); }

bool Mask::PassesAll(const GameObject& object, Vec2 worldPoint) {
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        const Mask* m = o->GetComponent<Mask>();
        if (m == nullptr || !m->IsActiveAndEnabled()) continue;
        const RectTransform* rect = o->rectTransform();
        // One miss decides; a mask without a rectangle clips nothing.
        if (rect != nullptr && !rect->ContainsWorldPoint(worldPoint)) return false;
    }
    return true;
}

}  // namespace engine
