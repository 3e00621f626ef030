#pragma once
// A scroll view: dragging inside it moves its content within the viewport (its own object
// when no viewport is set), along the enabled axes; the content point pressed stays under
// the finger.
//   Unrestricted  the content goes wherever it is dragged
//   Elastic       it may be pulled past its edges while dragged and snaps back on release
//   Clamped       it never leaves the viewport's edges (a content smaller than the viewport
//                 stays inside it)
// There is no inertia: the content stops when the drag ends. NormalizedPosition is (0, 0)
// at the bottom-left end of the content and (1, 1) at the top-right; every change raises
// OnValueChanged(position).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    GameObject* Content() const { return content_.Get(); }
    void SetContent(GameObject* content) { content_ = content; }
    // The visible area; its own object when none is set.
    GameObject& Viewport() const;
    void SetViewport(GameObject* viewport) { viewport_ = viewport; }

    bool Horizontal() const { return horizontal_; }
    bool Vertical() const { return vertical_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType GetMovementType() const { return movement_; }
    void SetMovementType(MovementType m) { movement_ = m; }

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

    // The content's rectangle in the viewport's local space.
    Rect ContentBounds() const;

    Event<Vec2>& OnValueChanged() { return onValueChanged_; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    bool PointerInViewport(Vec2 screen, Vec2& local) const;
    // Moves the content by `delta` in viewport space; false when there was nothing to move.
    bool Shift(Vec2 delta);
    // The same, raising OnValueChanged when it moved.
    void MoveContent(Vec2 delta);
    Vec2 ClampOffset() const;  // the move that brings the content back inside the viewport

    Ref<GameObject> content_;
    Ref<GameObject> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    bool dragging_ = false;
    Vec2 pointerStart_{};
    Vec2 contentStart_{};  // content bounds' min corner at the drag's start
    Event<Vec2> onValueChanged_;
};

}  // namespace engine
