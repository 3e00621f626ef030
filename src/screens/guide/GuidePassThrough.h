#pragma once
// GuidePassThrough: hands a pointer event that landed on a tutorial overlay through to what
// lies under the pointer inside the overlay's target rectangle, so the real button reacts as if
// the overlay were not there. PassEventToTarget:
//   1. carries the pointer's screen point into `target`'s local space through the camera of
//      its canvas (the UI camera); false when that fails;
//   2. false when the point lies outside `target`'s rectangle;
//   3. ray-casts every UI element under the point, topmost first;
//   4. skips the element the pointer is over now (the overlay itself) and every element tagged
//      "GuideMask"; the first other hit gets the event, delivered to the nearest object from
//      that hit upward that takes this kind of event (a label inside a button reaches the
//      button);
//   5. true only when some object took the event; false when no hit is left or nothing on the
//      way up takes it, so an overlay never completes on a press that reached nothing.

#include <string_view>

#include "engine/ui/PointerEvents.h"

namespace engine {
class RectTransform;
}

namespace bloomhold {

class GuidePassThrough {
public:
    GuidePassThrough() = delete;

    static constexpr std::string_view kMaskTag = "GuideMask";

    static bool PassEventToTarget(const engine::RectTransform& target, engine::PointerEventData& e,
                                  engine::PointerEventKind kind);
    // Steps 1-2 alone: the pointer lies inside `target`'s rectangle.
    static bool IsInsideTarget(const engine::RectTransform& target, engine::Vec2 screen);
};

}  // namespace bloomhold
