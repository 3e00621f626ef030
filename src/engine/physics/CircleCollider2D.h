#pragma once
// A round 2D collider.

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `Radius` centred on the offset. Default radius 0.5. A non-uniform scale uses
// the larger axis.
class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius_(radius) {}
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    void DescribeShapes(std::vector<LocalShape>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
