#pragma once
// Layout of a UI object inside its parent's rect, with the usual UI rules:
// anchors (min/max, fractions of the parent rect), pivot (fraction of own rect),
// anchoredPosition (pivot relative to the anchor reference point), sizeDelta (size
// beyond the anchor span) and offsetMin/offsetMax (lower-left / upper-right edges
// relative to the anchors). A parent without a RectTransform counts as a zero-size
// rect at its origin. The owner's Transform local x/y follow the layout: setting
// either side keeps the other consistent, and a parent resize moves the children.

#include <array>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : owner_(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);

    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // Own size (parent span × anchor span + sizeDelta).
    Vec2 Size() const;
    // Own rect in local space: the pivot sits at (0, 0).
    Rect LocalRect() const;
    // Own rect in the parent's local space (where the parent's pivot is (0, 0)).
    Rect RectInParent() const;
    // The four world corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    // Whether a world point (z ignored) falls inside the rect.
    bool ContainsWorldPoint(Vec2 world) const;

private:
    friend class Transform;
    Vec2 AnchorReferenceInParent() const;  // where anchoredPosition (0,0) puts the pivot
    void Changed();                         // stamps the owner's transform (Transform::Version)
    Rect ParentRect() const;

    GameObject* owner_;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
