/*
 * Derives a UI object's size, edges and corners from its stored anchors, pivot, anchored position
 * and size delta. Setters write the raw fields and then stamp the owner's transform through
 * Changed, so values kept there are known to be out of date. Getters work in the other direction:
 * Size asks ParentRect, which asks the parent's LocalRect and so its Size, climbing until a parent
 * has no RectTransform or there is none.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

void RectTransform::Changed() { owner_->transform().MarkChanged(); }

void RectTransform::SetAnchorMin(Vec2 v) {
    anchorMin_ = v;
    Changed();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    anchorMax_ = v;
    Changed();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Changed();
}

void RectTransform::SetPivot(Vec2 v) {
    pivot_ = v;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    Changed();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    sizeDelta_ = v;
    Changed();
}

Rect RectTransform::ParentRect() const {
    const GameObject* parent = owner_->Parent();
    if (parent != nullptr && parent->rectTransform() != nullptr) return parent->rectTransform()->LocalRect();
    return {};
}

// Finds the anchor span in parent space, then the pivot's fraction of it. With a parent from -100
// to 100, anchors 0.25 and 0.75 give -50 and 50, and pivot 0.5 lands on 0.
Vec2 RectTransform::AnchorReferenceInParent() const {
    Rect pr = ParentRect();
    Vec2 lo = pr.Min() + Scale(pr.Size(), anchorMin_);
    Vec2 hi = pr.Min() + Scale(pr.Size(), anchorMax_);
    return lo + Scale(hi - lo, pivot_);
}

Vec2 RectTransform::OffsetMin() const { return anchoredPosition_ - Scale(sizeDelta_, pivot_); }

Vec2 RectTransform::OffsetMax() const { return anchoredPosition_ + Scale(sizeDelta_, Vec2::One() - pivot_); }

// Moves the lower-left edge while OffsetMax stays put. From size 100, pivot 0.5, position 0,
// setting -30 gives shift 20, size 80 and position 10, so the edges are -30 and 50.
void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 shift = v - OffsetMin();
    sizeDelta_ -= shift;
    anchoredPosition_ += Scale(shift, Vec2::One() - pivot_);
    Changed();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 shift = v - OffsetMax();
    sizeDelta_ += shift;
    anchoredPosition_ += Scale(shift, pivot_);
    Changed();
}

Vec2 RectTransform::Size() const {
    // Kept on the transform, which learns of every change here and up the parents.
    const Transform& t = owner_->transform();
    // A clear bit means the kept size is still current, which saves the climb through the parents.
    if ((t.stale_ & Transform::kRectSize) == 0) return t.rectSize_;
    Rect pr = ParentRect();
    const Vec2 size = Scale(pr.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    if (t.Keep(Transform::kRectSize)) t.rectSize_ = size;
    return size;
}

Rect RectTransform::LocalRect() const {
    Vec2 s = Size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect RectTransform::RectInParent() const {
    Rect r = LocalRect();
    Vec2 at = AnchorReferenceInParent() + anchoredPosition_;
    return {r.x + at.x, r.y + at.y, r.width, r.height};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    Rect r = LocalRect();
    const Transform& t = owner_->transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

// Edges count as inside on all four sides, unlike Rect::Contains, which leaves out the max edges.
bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    const Transform& t = owner_->transform();
    Vec3 local = t.InverseTransformPoint({world.x, world.y, t.Position().z});
    Rect r = LocalRect();
    return local.x >= r.x && local.y >= r.y && local.x <= r.x + r.width && local.y <= r.y + r.height;
}

}  // namespace engine
