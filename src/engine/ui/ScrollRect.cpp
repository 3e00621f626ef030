/*
 * Moves a content object behind a viewport, by dragging or by a normalized position. All measuring
 * is done in the viewport's local space: ContentBounds gives the content's box there, and the Axis
 * helpers compare it with the viewport's rectangle one axis at a time. Shift then applies the
 * resulting offset in world space. OnBeginDrag records the starting points that OnDrag measures
 * from, and OnEndDrag closes the gesture.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Returns the smallest shift that puts one axis back in bounds. Content that fits must lie inside
// the view; larger content must cover it. With a view of 0 to 100 and content of size 300, a
// minimum of 20 gives -20, and a minimum of -250 (maximum 50) gives 50.
float AxisOffset(float contentMin, float contentSize, float viewMin, float viewSize) {
    const float contentMax = contentMin + contentSize;
    const float viewMax = viewMin + viewSize;
    if (contentSize <= viewSize) {
        if (contentMin < viewMin) return viewMin - contentMin;
        if (contentMax > viewMax) return viewMax - contentMax;
        return 0.0f;
    }
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0.0f;
}

float AxisNormalized(float contentMin, float contentSize, float viewMin, float viewSize) {
    // Also keeps equal sizes away from the division below.
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    // Content of size 300 at -50 in a view of 0 to 100 gives 50 / 200 = 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

}  // namespace

GameObject& ScrollRect::Viewport() const {
    GameObject* v = viewport_.Get();
    return v != nullptr ? *v : gameObject();
}

Rect ScrollRect::ContentBounds() const {
    const GameObject* content = content_.Get();
    if (content == nullptr || content->rectTransform() == nullptr) return {};
    const Transform& view = Viewport().transform();
    auto corners = content->rectTransform()->WorldCorners();
    Vec2 lo = view.InverseTransformPoint(corners[0]).xy();
    Vec2 hi = lo;
    // Taking the extremes of all the corners keeps the box right when the content is rotated
    // relative to the viewport.
    for (const Vec3& c : corners) {
        Vec2 p = view.InverseTransformPoint(c).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 ScrollRect::NormalizedPosition() const {
    const RectTransform* viewRect = Viewport().rectTransform();
    if (viewRect == nullptr || !content_) return {};
    const Rect c = ContentBounds();
    const Rect v = viewRect->LocalRect();
    return {AxisNormalized(c.x, c.width, v.x, v.width), AxisNormalized(c.y, c.height, v.y, v.height)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    const RectTransform* viewRect = Viewport().rectTransform();
    if (viewRect == nullptr || !content_) return;
    const Rect c = ContentBounds();
    const Rect v = viewRect->LocalRect();
    Vec2 delta{};
    // Inverse of AxisNormalized: 0.25 with sizes 300 and 100 puts the minimum at 0 - 0.25 * 200 =
    // -50. An axis that fits or gets NaN stays put.
    if (c.width > v.width && !std::isnan(p.x)) delta.x = (v.x - std::clamp(p.x, 0.0f, 1.0f) * (c.width - v.width)) - c.x;
    if (c.height > v.height && !std::isnan(p.y))
        delta.y = (v.y - std::clamp(p.y, 0.0f, 1.0f) * (c.height - v.height)) - c.y;
    MoveContent(delta);
}

bool ScrollRect::Shift(Vec2 delta) {
    GameObject* content = content_.Get();
    if (content == nullptr || (delta.x == 0.0f && delta.y == 0.0f)) return false;
    const Transform& view = Viewport().transform();
    const Vec3 origin = view.TransformPoint({0, 0, 0});
    // Subtracting the transformed origin cancels the viewport's translation, leaving its rotation
    // and scale on the delta.
    const Vec3 worldDelta = view.TransformPoint({delta.x, delta.y, 0}) - origin;
    Transform& t = content->transform();
    t.SetPosition(t.Position() + worldDelta);
    return true;
}

void ScrollRect::MoveContent(Vec2 delta) {
    // Listeners hear only of real moves; a zero delta or absent content raises nothing.
    if (Shift(delta)) onValueChanged_.Raise(NormalizedPosition());
}

Vec2 ScrollRect::ClampOffset() const {
    const RectTransform* viewRect = Viewport().rectTransform();
    if (viewRect == nullptr || !content_) return {};
    const Rect c = ContentBounds();
    const Rect v = viewRect->LocalRect();
    Vec2 offset{};
    if (horizontal_) offset.x = AxisOffset(c.x, c.width, v.x, v.width);
    if (vertical_) offset.y = AxisOffset(c.y, c.height, v.y, v.height);
    return offset;
}

bool ScrollRect::PointerInViewport(Vec2 screen, Vec2& local) const {
    const Canvas* canvas = GetComponentInParent<Canvas>();
    if (canvas == nullptr) return false;
    local = Viewport().transform().InverseTransformPoint(canvas->ScreenToWorldPoint(screen)).xy();
    return true;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content_) return;
    // From the press, so the content point first touched stays under the finger.
    if (!PointerInViewport(e.pressPosition, pointerStart_)) return;
    contentStart_ = ContentBounds().Min();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !IsActiveAndEnabled() || !content_) return;
    Vec2 now;
    if (!PointerInViewport(e.position, now)) return;
    // Measured from the start of the drag, so errors don't build up: content at -50 with the
    // pointer going from 30 to 45 aims for -35.
    Vec2 target = contentStart_ + (now - pointerStart_);
    const Vec2 at = ContentBounds().Min();
    Vec2 delta{horizontal_ ? target.x - at.x : 0.0f, vertical_ ? target.y - at.y : 0.0f};
    bool moved = Shift(delta);
    // Shift stands left of the || so that the clamp runs even when the drag already moved the
    // content. Both shifts share the single event below.
    if (movement_ == MovementType::Clamped) moved = Shift(ClampOffset()) || moved;
    if (moved) onValueChanged_.Raise(NormalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    // Elastic content may pass its bounds during the drag; the whole correction is applied here in
    // one step.
    if (movement_ == MovementType::Elastic && IsActiveAndEnabled()) MoveContent(ClampOffset());
}

}  // namespace engine
