#include "engine/sdl/FillShape.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

std::vector<Triangle> Quad(float x0, float y0, float x1, float y1) {
    if (x1 <= x0 || y1 <= y0) return {};
    return {Triangle{Vec2{x0, y0}, Vec2{x0, y1}, Vec2{x1, y1}}, Triangle{Vec2{x0, y0}, Vec2{x1, y1}, Vec2{x1, y0}}};
}

// Where a ray from `c` (inside or on the edge of the unit square) at `degrees` leaves it.
Vec2 RayExit(Vec2 c, float degrees) {
    const float a = degrees * kDegToRad;
    const Vec2 d{std::cos(a), std::sin(a)};
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1.0f - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.0f - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    if (t > 1e8f) t = 0.0f;
    return {std::clamp(c.x + d.x * t, 0.0f, 1.0f), std::clamp(c.y + d.y * t, 0.0f, 1.0f)};
}

// A fan around `c` from `start` degrees through `sweep` degrees (sign: +1 counter-clockwise,
// -1 clockwise). Between two rim points the edge is straight once every square corner the
// sweep passes is a rim point of its own.
std::vector<Triangle> Fan(Vec2 c, float start, float sweep, float sign) {
    if (sweep <= 0.0f) return {};
    std::vector<float> steps{0.0f, sweep};
    for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 d = corner - c;
        if (d.SqrLength() < 1e-10f) continue;
        const float angle = std::atan2(d.y, d.x) * kRadToDeg;
        float along = std::fmod((angle - start) * sign, 360.0f);
        if (along < 0.0f) along += 360.0f;
        if (along > 0.0f && along < sweep) steps.push_back(along);
    }
    std::sort(steps.begin(), steps.end());
    std::vector<Triangle> out;
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        if (steps[i + 1] - steps[i] < 1e-4f) continue;
        // A sweep over 180 degrees between two rim points would leave the square: split it.
        const int pieces = static_cast<int>(std::ceil((steps[i + 1] - steps[i]) / 90.0f));
        for (int k = 0; k < pieces; ++k) {
            const float a0 = steps[i] + (steps[i + 1] - steps[i]) * static_cast<float>(k) / static_cast<float>(pieces);
            const float a1 = steps[i] + (steps[i + 1] - steps[i]) * static_cast<float>(k + 1) / static_cast<float>(pieces);
            out.push_back({c, RayExit(c, start + sign * a0), RayExit(c, start + sign * a1)});
        }
    }
    return out;
}

}  // namespace

FillSpec FillSpec::Of(const Image& image) {
    return {image.Type(), image.GetFillMethod(), image.FillOrigin(), image.FillClockwise(), image.FillAmount()};
}

std::vector<Triangle> FillTriangles(const FillSpec& fill) {
    if (fill.type != ImageType::Filled) return Quad(0, 0, 1, 1);
    const float f = std::isfinite(fill.amount) ? std::clamp(fill.amount, 0.0f, 1.0f) : 0.0f;
    if (f <= 0.0f) return {};
    const float sign = fill.clockwise ? -1.0f : 1.0f;
    switch (fill.method) {
        case FillMethod::Horizontal:
            return fill.origin == static_cast<int>(OriginHorizontal::Right) ? Quad(1.0f - f, 0, 1, 1) : Quad(0, 0, f, 1);
        case FillMethod::Vertical:
            return fill.origin == static_cast<int>(OriginVertical::Top) ? Quad(0, 1.0f - f, 1, 1) : Quad(0, 0, 1, f);
        case FillMethod::Radial90: {
            // Corners: bottom-left, top-left, top-right, bottom-right; the sweep spans the square.
            static constexpr Vec2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float kInward[4] = {45.0f, -45.0f, -135.0f, 135.0f};
            const int o = ((fill.origin % 4) + 4) % 4;
            return Fan(kCorner[o], kInward[o] - sign * 45.0f, 90.0f * f, sign);
        }
        case FillMethod::Radial180: {
            // Edges: bottom, left, top, right; the sweep spans the half turn over the edge.
            static constexpr Vec2 kMiddle[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float kInward[4] = {90.0f, 0.0f, -90.0f, 180.0f};
            const int o = ((fill.origin % 4) + 4) % 4;
            return Fan(kMiddle[o], kInward[o] - sign * 90.0f, 180.0f * f, sign);
        }
        case FillMethod::Radial360: {
            // Starts pointing at the origin edge: bottom, right, top, left.
            static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
            const int o = ((fill.origin % 4) + 4) % 4;
            return Fan({0.5f, 0.5f}, kStart[o], 360.0f * f, sign);
        }
    }
    return {};
}

float CoveredArea(const std::vector<Triangle>& triangles) {
    float area = 0.0f;
    for (const Triangle& t : triangles) {
        const Vec2 a = t[1] - t[0];
        const Vec2 b = t[2] - t[0];
        area += std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

}  // namespace engine::sdl
