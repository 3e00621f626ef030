#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine {
namespace {

float SafeInverse(float v) { return std::fabs(v) > 1e-12f ? 1.0f / v : 0.0f; }

Vec3 InverseScale(Vec3 v, Vec3 s) { return {v.x * SafeInverse(s.x), v.y * SafeInverse(s.y), v.z * SafeInverse(s.z)}; }

// The stamp counter of every transform (single-threaded, like the whole scene).
std::uint64_t lastTransformStamp = 0;

}  // namespace

void Transform::MarkChanged() { version_ = ++lastTransformStamp; }

std::uint64_t Transform::ChainVersion() const {
    std::uint64_t latest = version_;
    for (const GameObject* o = owner_->Parent(); o != nullptr; o = o->Parent())
        latest = std::max(latest, o->transform().version_);
    return latest;
}

Transform* Transform::parent() const {
    GameObject* p = owner_->Parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::LocalPosition() const {
    if (const RectTransform* rect = owner_->rectTransform()) {
        Vec2 xy = rect->AnchorReferenceInParent() + rect->anchoredPosition_;
        return {xy.x, xy.y, localPosition_.z};
    }
    return localPosition_;
}

void Transform::SetLocalPosition(Vec3 p) {
    if (RectTransform* rect = owner_->rectTransform()) {
        rect->anchoredPosition_ = p.xy() - rect->AnchorReferenceInParent();
        localPosition_ = {0, 0, p.z};
        MarkChanged();
        return;
    }
    localPosition_ = p;
    MarkChanged();
}

Vec3 Transform::LocalEulerAngles() const {
    return {NormalizeDegrees(localEuler_.x), NormalizeDegrees(localEuler_.y), NormalizeDegrees(localEuler_.z)};
}

void Transform::SetLocalEulerAngles(Vec3 degrees) { SetEuler(degrees); }

void Transform::SetLocalRotationZ(float degrees) { SetEuler({localEuler_.x, localEuler_.y, degrees}); }

Vec3 Transform::Position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quat Transform::Rotation() const {
    const Transform* p = parent();
    return p ? p->Rotation() * LocalRotation() : LocalRotation();
}

void Transform::SetEulerAngles(Vec3 worldDegrees) {
    if (parent() == nullptr) SetEuler(worldDegrees);
    else SetRotation(Quat::FromEuler(worldDegrees));
}

void Transform::SetRotation(Quat world) {
    const Transform* p = parent();
    SetEuler((p ? p->Rotation().Inverse() * world : world).ToEuler());
}

Vec3 Transform::LossyScale() const {
    const Transform* p = parent();
    return p ? Scale(p->LossyScale(), localScale_) : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 inParent = LocalPosition() + LocalRotation().Rotate(Scale(localScale_, local));
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* p = parent();
    Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    return InverseScale(LocalRotation().Inverse().Rotate(inParent - LocalPosition()), localScale_);
}

void Transform::ResetLocal() {
    SetLocalPosition({});
    SetEuler({});
    localScale_ = Vec3::One();
    MarkChanged();
}

}  // namespace engine
