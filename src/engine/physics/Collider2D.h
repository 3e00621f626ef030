#pragma once
// Base of the 2D colliders. A collider hangs on the nearest Rigidbody2D in the world on its
// own object or a parent; with none it is a static collider that stays where its object's
// transform puts it. Its shapes follow the object's transform (position, rotation, scale);
// a change of size, offset, trigger flag or transform is picked up at the next step.
//
// While disabled, or while its object is inactive, a collider is not in the world: no
// contacts, not found by queries. Contact callbacks: see Collision2D.h.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
namespace detail {
class WorldState;
struct ColliderSlot;
}  // namespace detail

// One piece of a collider's geometry in its object's local space (offset applied).
struct LocalShape {
    enum class Kind { Polygon, Circle, Segment };
    Kind kind = Kind::Polygon;
    std::array<Vec2, 4> points{};  // polygon: 4 corners; circle: [0] = centre; segment: [0] → [1]
    int count = 0;                 // points used
    float radius = 0.0f;           // circle only
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // A trigger reports overlaps (OnTrigger*) and never pushes or stops anything.
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Shift of the shape in the object's local space.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // Surface friction (0 = ice) and bounciness (0 = no bounce, 1 = full) of solid contacts.
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // The body this collider hangs on, or nullptr for a static collider (or one not in the world).
    Rigidbody2D* AttachedRigidbody() const;
    // Whether the collider is in the world now (enabled on an active object).
    bool IsInWorld() const { return slot_ != nullptr; }

    // Appends this collider's geometry in local space. Degenerate pieces are skipped by the world.
    virtual void DescribeShapes(std::vector<LocalShape>& out) const = 0;

protected:
    Collider2D() = default;
    void OnEnable() final;
    void OnDisable() final;
    // Subclasses call this after their geometry changed.
    void ShapeChanged() { ++shapeVersion_; }

private:
    friend class detail::WorldState;

    bool isTrigger_ = false;
    Vec2 offset_{};
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    std::uint64_t shapeVersion_ = 1;
    PhysicsWorld* world_ = nullptr;
    detail::ColliderSlot* slot_ = nullptr;
};

}  // namespace engine
