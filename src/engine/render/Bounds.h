#pragma once
// An axis-aligned box in world space (centre and half-extents), the shape renderers report.

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vec3 center{};
    Vec3 extents{};  // half the size on each axis, never negative

    constexpr Vec3 Size() const { return extents * 2.0f; }
    constexpr Vec3 Min() const { return center - extents; }
    constexpr Vec3 Max() const { return center + extents; }

    // The smallest box holding both corners (any order).
    static constexpr Bounds FromMinMax(Vec3 a, Vec3 b) {
        Vec3 lo{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
        Vec3 hi{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
        return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }

    // Grows the box to hold `p`.
    constexpr void Encapsulate(Vec3 p) { *this = FromMinMax({std::min(Min().x, p.x), std::min(Min().y, p.y), std::min(Min().z, p.z)},
                                                             {std::max(Max().x, p.x), std::max(Max().y, p.y), std::max(Max().z, p.z)}); }

    // Edges inclusive; z ignored (2D picking).
    constexpr bool Contains2D(Vec2 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y;
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
