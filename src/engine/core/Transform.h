#pragma once
// Position, rotation and scale of a GameObject, local to its parent (world for a root).
// Every GameObject has exactly one; the hierarchy itself lives on GameObject.
// Rotations are euler degrees (Z, then X, then Y); a 2D game uses z, and y = 180 mirrors.
// World values are computed from the parent chain on every read; each transform keeps its
// local rotation as a quaternion beside its angles, so a read never rebuilds it.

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
    Vec3 LocalEulerAngles() const;  // each in [0, 360)
    void SetLocalEulerAngles(Vec3 degrees);
    float LocalRotationZ() const { return LocalEulerAngles().z; }
    void SetLocalRotationZ(float degrees);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) { SetEuler(q.ToEuler()); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        MarkChanged();
    }

    Vec3 Position() const;  // world
    void SetPosition(Vec3 world);
    Quat Rotation() const;  // world
    Vec3 EulerAngles() const { return Rotation().ToEuler(); }
    void SetEulerAngles(Vec3 worldDegrees);
    void SetRotation(Quat world);
    // World scale as the product of the scales up the chain (exact without skew).
    Vec3 LossyScale() const;

    // Local ↔ world conversions of points and directions.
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
    std::uint64_t ChainVersion() const;

private:
    friend class RectTransform;
    friend class GameObject;
    // The one writer of the local angles: keeps the quaternion in step with them.
    void SetEuler(Vec3 degrees) {
        localEuler_ = degrees;
        localRotation_ = Quat::FromEuler(degrees);
        MarkChanged();
    }
    void MarkChanged();

    GameObject* owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Quat localRotation_;  // Quat::FromEuler(localEuler_)
    std::uint64_t version_ = 0;
    Vec3 localScale_ = Vec3::One();
};

}  // namespace engine
