#pragma once
// Position, rotation and scale of a GameObject, local to its parent (world for a root).
// Every GameObject has exactly one; the hierarchy itself lives on GameObject.
// Rotations are euler degrees (Z, then X, then Y); a 2D game uses z, and y = 180 mirrors.
// Each transform keeps its local rotation as a quaternion beside its angles, and keeps the
// world position, rotation, scale and local-to-world matrix it last computed until it or a
// parent changes (a change marks everything below as stale), so reading an unchanged world
// value costs a load. A kept value is the one a fresh computation returns, bit for bit. A
// destroyed object keeps nothing: its old parent no longer lists it, so it reads afresh.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner), localRotation_(Quat::FromEuler({})) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    // The parent's transform, or nullptr for a root object.
    Transform* parent() const;

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 p);
    // Each in [0, 360); normalised once per change, not on every read.
    Vec3 LocalEulerAngles() const { return eulerNormalized_ ? normalizedEuler_ : NormalizeEuler(); }
    void SetLocalEulerAngles(Vec3 degrees);
    float LocalRotationZ() const { return LocalEulerAngles().z; }
    void SetLocalRotationZ(float degrees);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) { SetNormalizedEuler(q.ToEuler()); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        MarkChanged();
    }

    // World position: the local position carried through each parent's TransformPoint.
    Vec3 Position() const { return (stale_ & kPosition) == 0 ? position_ : ComputePosition(); }
    void SetPosition(Vec3 world);
    // World rotation: the parent's world rotation times the local one.
    Quat Rotation() const { return (stale_ & kRotation) == 0 ? rotation_ : ComputeRotation(); }
    Vec3 EulerAngles() const { return Rotation().ToEuler(); }
    void SetEulerAngles(Vec3 worldDegrees);
    void SetRotation(Quat world);
    // World scale as the product of the scales up the chain (exact without skew).
    Vec3 LossyScale() const { return (stale_ & kScale) == 0 ? scale_ : ComputeLossyScale(); }
    // Local → world as columns and a shift: the parent's matrix applied to this transform's
    // own (a level turned in the plane only builds its columns from the cosine and sine of
    // its z angle, other levels from the quaternion).
    Affine3 LocalToWorld() const { return (stale_ & kMatrix) == 0 ? matrix_ : ComputeLocalToWorld(); }

    // Local ↔ world conversions of points and directions (each walks the parent chain).
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation().Rotate(local); }
    Vec3 Right() const { return TransformDirection({1, 0, 0}); }
    Vec3 Up() const { return TransformDirection({0, 1, 0}); }
    // Turns the object so its right (x) or up (y) axis points along a world direction.
    void SetRight(Vec3 worldDirection) { SetRotation(Quat::FromToRotation({1, 0, 0}, worldDirection)); }
    void SetUp(Vec3 worldDirection) { SetRotation(Quat::FromToRotation({0, 1, 0}, worldDirection)); }

    // Local position 0, rotation 0, scale 1.
    void ResetLocal();

    // Stamped anew whenever this transform's local values, its layout or its parent change.
    // Stamps come from one counter shared by every transform, so a later change always has a
    // larger stamp.
    std::uint64_t Version() const { return version_; }
    // The latest stamp of this transform and of every parent: when it is unchanged, so is the
    // world placement.
    std::uint64_t ChainVersion() const { return (stale_ & kChainVersion) == 0 ? chainVersion_ : ComputeChainVersion(); }

private:
    friend class RectTransform;
    friend class GameObject;
    friend class Scene;

    // Bits of `stale_`: which kept values must be computed again before they are read.
    static constexpr std::uint8_t kPosition = 1;
    static constexpr std::uint8_t kRotation = 2;
    static constexpr std::uint8_t kScale = 4;
    static constexpr std::uint8_t kMatrix = 8;
    static constexpr std::uint8_t kLayoutPosition = 16;  // a UI object's local position
    static constexpr std::uint8_t kRectSize = 32;        // a UI object's own size
    static constexpr std::uint8_t kChainVersion = 64;
    static constexpr std::uint8_t kAllKept = 127;

    // The one writer of the local angles: keeps the quaternion in step with them.
    void SetEuler(Vec3 degrees) {
        localEuler_ = degrees;
        eulerNormalized_ = false;
        localRotation_ = Quat::FromEuler(degrees);
        MarkChanged();
    }
    // SetEuler for angles each in [0, 360) already (what Quat::ToEuler returns): normalising
    // them again would give the same bits, so they are kept as the normalised angles too.
    void SetNormalizedEuler(Vec3 degrees) {
        SetEuler(degrees);
        normalizedEuler_ = degrees;
        eulerNormalized_ = true;
    }
    Vec3 NormalizeEuler() const;
    // New stamp; this transform and everything below compute their world values again.
    void MarkChanged();
    void MarkStale();
    // Called once the object is destroyed: from then on nothing is kept for it or below it.
    void ForgetKept();
    // Records that `bit` is fresh again; false (nothing may be kept) for a destroyed object.
    bool Keep(std::uint8_t bit) const;

    // Whether this level's own values do nothing to a point carried through it: no layout,
    // placed at 0, unturned and at scale 1.
    bool DoesNothing() const {
        if (doesNothing_ < 0) doesNothing_ = ComputeDoesNothing() ? 1 : 0;
        return doesNothing_ != 0;
    }
    bool ComputeDoesNothing() const;

    Vec3 ComputePosition() const;
    Quat ComputeRotation() const;
    Vec3 ComputeLossyScale() const;
    Affine3 ComputeLocalToWorld() const;
    std::uint64_t ComputeChainVersion() const;

    GameObject* owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Quat localRotation_;  // Quat::FromEuler(localEuler_)
    mutable Vec3 normalizedEuler_{};  // LocalEulerAngles(), when eulerNormalized_
    mutable bool eulerNormalized_ = false;
    std::uint64_t version_ = 0;
    Vec3 localScale_ = Vec3::One();
    mutable std::int8_t doesNothing_ = -1;  // DoesNothing(), or -1 until worked out after a change

    // Kept world values (see `stale_`). When `subtreeStale_` is set, every bit of this
    // transform and of every transform below it is stale, so marking it again can stop here.
    mutable std::uint8_t stale_ = kAllKept;
    mutable bool subtreeStale_ = true;
    mutable Vec3 position_{};
    mutable Quat rotation_{};
    mutable Vec3 scale_{};
    mutable Vec3 layoutPosition_{};  // LocalPosition() of a UI object
    mutable Vec2 rectSize_{};        // RectTransform::Size()
    mutable Affine3 matrix_{};
    mutable std::uint64_t chainVersion_ = 0;
};

}  // namespace engine
