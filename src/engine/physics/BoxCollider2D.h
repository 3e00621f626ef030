#pragma once
// A box-shaped 2D collider.

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `Size` centred on the offset. Default 1 × 1.
class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size) : size_(size) {}
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    void DescribeShapes(std::vector<LocalShape>& out) const override;

private:
    Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
