#include "engine/core/Transform.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine {
namespace {

float SafeInverse(float v) { return std::fabs(v) > 1e-12f ? 1.0f / v : 0.0f; }

Vec3 InverseScale(Vec3 v, Vec3 s) { return {v.x * SafeInverse(s.x), v.y * SafeInverse(s.y), v.z * SafeInverse(s.z)}; }

// Skipping arithmetic that changes nothing. Adding a zero of either sign to a finite non-zero
// value, or multiplying it by one, gives the value itself, and +0 plus a zero is +0; but -0
// plus +0 is +0, and a zero times an infinity is NaN. So a value with no -0, infinity or NaN in
// it (PassesUnchanged) comes out of a rotation by the identity, a shift by zero or a scale by
// one with its very bits, and those steps can be skipped.
bool PassesUnchanged(float f) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
    return bits != 0x80000000u && (bits & 0x7f800000u) != 0x7f800000u;
}
bool PassesUnchanged(Vec3 v) { return PassesUnchanged(v.x) && PassesUnchanged(v.y) && PassesUnchanged(v.z); }

bool IsZero(Vec3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }  // either sign
bool IsIdentity(Quat q) { return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f; }

// The stamp counter of every transform (single-threaded, like the whole scene).
std::uint64_t lastTransformStamp = 0;

// This level's own local → parent matrix; a turn in the plane only costs one cosine and sine.
Affine3 OwnMatrix(const Transform& tr) {
    Affine3 m;
    const Vec3 s = tr.LocalScale();
    const Vec3 e = tr.LocalEulerAngles();
    if (e.x == 0.0f && e.y == 0.0f) {
        const float c = e.z == 0.0f ? 1.0f : std::cos(e.z * kDegToRad);
        const float n = e.z == 0.0f ? 0.0f : std::sin(e.z * kDegToRad);
        m.c0 = {c * s.x, n * s.x, 0};
        m.c1 = {-n * s.y, c * s.y, 0};
        m.c2 = {0, 0, s.z};
    } else {
        const Quat q = tr.LocalRotation();
        m.c0 = q.Rotate({s.x, 0, 0});
        m.c1 = q.Rotate({0, s.y, 0});
        m.c2 = q.Rotate({0, 0, s.z});
    }
    m.t = tr.LocalPosition();
    return m;
}

}  // namespace

void Transform::MarkChanged() {
    version_ = ++lastTransformStamp;
    doesNothing_ = -1;
    MarkStale();
}

void Transform::MarkStale() {
    if (subtreeStale_) return;  // everything below is stale already
    stale_ = kAllKept;
    subtreeStale_ = true;
    for (const auto& child : owner_->children_) child->transform_.MarkStale();
}

void Transform::ForgetKept() {
    stale_ = kAllKept;
    subtreeStale_ = true;
}

bool Transform::Keep(std::uint8_t bit) const {
    // A destroyed object is out of its parent's child list: a parent's change would not reach it.
    if (!owner_->IsAlive()) return false;
    stale_ &= static_cast<std::uint8_t>(~bit);
    for (const Transform* t = this; t != nullptr && t->subtreeStale_; t = t->parent()) t->subtreeStale_ = false;
    return true;
}

bool Transform::ComputeDoesNothing() const {
    // Carrying a point that PassesUnchanged through such a level either way returns its bits.
    // A UI object's place comes from its layout, which can move without a change here; giving
    // an object its layout marks it changed, so the answer is worked out again then.
    return owner_->rectTransform() == nullptr && IsZero(localPosition_) && IsIdentity(localRotation_) &&
           localScale_ == Vec3::One();
}

std::uint64_t Transform::ComputeChainVersion() const {
    const Transform* p = parent();
    const std::uint64_t latest = p ? std::max(version_, p->ChainVersion()) : version_;
    if (Keep(kChainVersion)) chainVersion_ = latest;
    return latest;
}

Transform* Transform::parent() const {
    GameObject* p = owner_->Parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::LocalPosition() const {
    if (const RectTransform* rect = owner_->rectTransform()) {
        if ((stale_ & kLayoutPosition) == 0) return layoutPosition_;
        Vec2 xy = rect->AnchorReferenceInParent() + rect->anchoredPosition_;
        const Vec3 local{xy.x, xy.y, localPosition_.z};
        if (Keep(kLayoutPosition)) layoutPosition_ = local;
        return local;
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

Vec3 Transform::NormalizeEuler() const {
    normalizedEuler_ = {NormalizeDegrees(localEuler_.x), NormalizeDegrees(localEuler_.y), NormalizeDegrees(localEuler_.z)};
    eulerNormalized_ = true;
    return normalizedEuler_;
}

void Transform::SetLocalEulerAngles(Vec3 degrees) { SetEuler(degrees); }

void Transform::SetLocalRotationZ(float degrees) { SetEuler({localEuler_.x, localEuler_.y, degrees}); }

Vec3 Transform::ComputePosition() const {
    const Transform* p = parent();
    const Vec3 world = p ? p->TransformPoint(LocalPosition()) : LocalPosition();
    if (Keep(kPosition)) position_ = world;
    return world;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quat Transform::ComputeRotation() const {
    const Transform* p = parent();
    const Quat world = p ? p->Rotation() * LocalRotation() : LocalRotation();
    if (Keep(kRotation)) rotation_ = world;
    return world;
}

void Transform::SetEulerAngles(Vec3 worldDegrees) {
    if (parent() == nullptr) SetEuler(worldDegrees);
    else SetRotation(Quat::FromEuler(worldDegrees));
}

void Transform::SetRotation(Quat world) {
    const Transform* p = parent();
    SetNormalizedEuler((p ? p->Rotation().Inverse() * world : world).ToEuler());
}

Vec3 Transform::ComputeLossyScale() const {
    const Transform* p = parent();
    const Vec3 world = p ? Scale(p->LossyScale(), localScale_) : localScale_;
    if (Keep(kScale)) scale_ = world;
    return world;
}

Affine3 Transform::ComputeLocalToWorld() const {
    const Affine3 own = OwnMatrix(*this);
    const Transform* p = parent();
    Affine3 world = own;
    if (p != nullptr) {
        const Affine3 up = p->LocalToWorld();
        world = Affine3{up.Linear(own.c0), up.Linear(own.c1), up.Linear(own.c2), up.Linear(own.t) + up.t};
    }
    if (Keep(kMatrix)) matrix_ = world;
    return world;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const bool skip = DoesNothing() && PassesUnchanged(local);
    Vec3 inParent = skip ? local : LocalPosition() + LocalRotation().Rotate(Scale(localScale_, local));
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* p = parent();
    Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    if (DoesNothing() && PassesUnchanged(inParent)) return inParent;
    return InverseScale(LocalRotation().Inverse().Rotate(inParent - LocalPosition()), localScale_);
}

void Transform::ResetLocal() {
    SetLocalPosition({});
    SetEuler({});
    localScale_ = Vec3::One();
    MarkChanged();
}

}  // namespace engine
