/*
 * Works out placeholder outlines in two forms: ShapeRowSpan gives the exact extent of one pixel
 * row, and ShapeRim gives a ring of points in the unit square. FanTriangles fills such a rim,
 * RingTriangles fills the band between an outer and an inner one, and CrossTriangles makes the
 * diagonals of a crossed box. The functions keep no state. Sizes and insets come in as pixels, and
 * the points go out as fractions of the rectangle.
 */
#include "engine/sdl/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

constexpr int kEllipseSegments = 40;
constexpr int kCornerSegments = 6;

}  // namespace

RowSpan ShapeRowSpan(PlaceholderShape shape, float widthPx, float heightPx, float insetPx, float yPx) {
    const float x0 = insetPx, x1 = widthPx - insetPx, y0 = insetPx, y1 = heightPx - insetPx;
    // An inset that eats up the whole shape gives an empty span: a width of 10 with an inset of 5
    // leaves x0 equal to x1. The negated comparisons also turn away sizes that are not numbers.
    if (!(x1 > x0) || !(y1 > y0) || yPx < y0 || yPx > y1) return {};
    const float cx = widthPx * 0.5f;
    const float dy = yPx - heightPx * 0.5f;
    // Half the width of an ellipse of half-axes a and b at `dy` from its centre.
    const auto ellipseHalf = [](float a, float b, float d) {
        if (!(b > 0.0f) || std::fabs(d) >= b) return 0.0f;
        return a * std::sqrt(1.0f - (d * d) / (b * b));
    };
    switch (shape) {
        case PlaceholderShape::Rect:
        case PlaceholderShape::CrossedRect: return {x0, x1};
        // The width shrinks evenly from the middle row to the tips. For 100x50 without inset, the
        // row at 12.5 lies halfway down, so half is 25 and the span is 25 to 75.
        case PlaceholderShape::Diamond: {
            const float half = (x1 - x0) * 0.5f * (1.0f - std::fabs(dy) / ((y1 - y0) * 0.5f));
            return {cx - half, cx + half};
        }
        case PlaceholderShape::Ellipse: {
            const float half = ellipseHalf((x1 - x0) * 0.5f, (y1 - y0) * 0.5f, dy);
            return {cx - half, cx + half};
        }
        // The shorter side sets the radius, and the circle sits in the middle of the longer one.
        // For 200x100 the radius is 50; the row at 80 is 30 off centre, which gives a half width
        // of 40 and a span of 60 to 140.
        case PlaceholderShape::Circle: {
            const float r = std::max(0.0f, std::min(widthPx, heightPx) * 0.5f - insetPx);
            const float half = ellipseHalf(r, r, dy);
            return {cx - half, cx + half};
        }
        case PlaceholderShape::RoundedRect: {
            // The corner radius is this share of the shorter side, before the inset. ShapeRim uses
            // the same factor, and the two must change together or rows and rims stop matching.
            const float rPx = std::min(widthPx, heightPx) * 0.18f;
            const float rx = std::min(std::max(0.0f, rPx - insetPx), (x1 - x0) * 0.5f);
            const float ry = std::min(std::max(0.0f, rPx - insetPx), (y1 - y0) * 0.5f);
            float into = 0.0f;  // how far into a corner's rows
            if (yPx < y0 + ry) into = y0 + ry - yPx;
            else if (yPx > y1 - ry) into = yPx - (y1 - ry);
            // Rows between the corners span the full width. For 100x50 the radius is 9, so the
            // bottom row is 9 into the corner and covers 9 to 91, while the row at 9 is already
            // full.
            if (into <= 0.0f) return {x0, x1};
            const float reach = ellipseHalf(rx, ry, into);
            return {x0 + rx - reach, x1 - rx + reach};
        }
    }
    return {};
}

std::vector<Vec2> ShapeRim(PlaceholderShape shape, float widthPx, float heightPx, float insetPx) {
    if (!(widthPx > 0.0f) || !(heightPx > 0.0f)) return {};
    // The inset becomes a separate fraction for each axis: 10 pixels on 200x100 are 0.05 across
    // and 0.1 up. Stopping at 0.5 lets a large inset collapse the rim onto the middle instead of
    // turning it inside out, with its number of points unchanged.
    const float iu = std::clamp(insetPx / widthPx, 0.0f, 0.5f);
    const float iv = std::clamp(insetPx / heightPx, 0.0f, 0.5f);
    const float x0 = iu, x1 = 1.0f - iu, y0 = iv, y1 = 1.0f - iv;
    switch (shape) {
        case PlaceholderShape::Rect:
        case PlaceholderShape::CrossedRect: return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
        case PlaceholderShape::Diamond: return {{0.5f, y0}, {x1, 0.5f}, {0.5f, y1}, {x0, 0.5f}};
        case PlaceholderShape::Ellipse:
        case PlaceholderShape::Circle: {
            float ru = 0.5f - iu;
            float rv = 0.5f - iv;
            // Unequal radii in units make equal ones in pixels: on 200x100 the radius of 50
            // becomes 0.25 across and 0.5 up.
            if (shape == PlaceholderShape::Circle) {
                const float rPx = std::max(0.0f, std::min(widthPx, heightPx) * 0.5f - insetPx);
                ru = rPx / widthPx;
                rv = rPx / heightPx;
            }
            std::vector<Vec2> rim;
            for (int i = 0; i < kEllipseSegments; ++i) {
                const float a = 2.0f * kPi * static_cast<float>(i) / kEllipseSegments;
                rim.push_back({0.5f + ru * std::cos(a), 0.5f + rv * std::sin(a)});
            }
            return rim;
        }
        case PlaceholderShape::RoundedRect: {
            const float rPx = std::min(widthPx, heightPx) * 0.18f;
            const float ru = std::min(std::max(0.0f, rPx - insetPx) / widthPx, (x1 - x0) * 0.5f);
            const float rv = std::min(std::max(0.0f, rPx - insetPx) / heightPx, (y1 - y0) * 0.5f);
            // Top right, top left, bottom left, bottom right: the order matches the quarter turns
            // below, which start at angle 0 and run counter-clockwise.
            const Vec2 centres[4] = {{x1 - ru, y1 - rv}, {x0 + ru, y1 - rv}, {x0 + ru, y0 + rv}, {x1 - ru, y0 + rv}};
            std::vector<Vec2> rim;
            for (int corner = 0; corner < 4; ++corner) {
                // Both ends of each arc are included, 7 points a corner and 28 in all; the
                // straight sides run from the last point of one corner to the first of the next.
                for (int i = 0; i <= kCornerSegments; ++i) {
                    const float a = (static_cast<float>(corner) + static_cast<float>(i) / kCornerSegments) * 0.5f * kPi;
                    rim.push_back({centres[corner].x + ru * std::cos(a), centres[corner].y + rv * std::sin(a)});
                }
            }
            return rim;
        }
    }
    return {};
}

// Joins each rim edge to the average of the points, which lies inside a convex rim. The
// wrap-around index closes the last edge, so there are as many triangles as points.
std::vector<Triangle> FanTriangles(const std::vector<Vec2>& rim) {
    if (rim.size() < 3) return {};
    Vec2 centre{};
    for (const Vec2& p : rim) centre += p;
    centre = centre / static_cast<float>(rim.size());
    std::vector<Triangle> out;
    for (std::size_t i = 0; i < rim.size(); ++i) out.push_back({centre, rim[i], rim[(i + 1) % rim.size()]});
    return out;
}

// Each pair of matching edges forms a four-sided piece, cut into two triangles; rims of 4 points
// give 8. Points are paired by index, so rims of unequal length give nothing.
std::vector<Triangle> RingTriangles(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner) {
    if (outer.size() != inner.size() || outer.size() < 3) return {};
    std::vector<Triangle> out;
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t j = (i + 1) % outer.size();
        out.push_back({outer[i], outer[j], inner[j]});
        out.push_back({outer[i], inner[j], inner[i]});
    }
    return out;
}

std::vector<Triangle> CrossTriangles(float widthPx, float heightPx, float thicknessPx) {
    if (!(widthPx > 0.0f) || !(heightPx > 0.0f)) return {};
    std::vector<Triangle> out;
    auto bar = [&](Vec2 a, Vec2 b) {
        // The half thickness is measured in pixels, across the bar, then taken back to units.
        const Vec2 d{(b.x - a.x) * widthPx, (b.y - a.y) * heightPx};
        // On a 300x400 box with a thickness of 10, the first diagonal gives n = (-4, 3) pixels, or
        // about (-0.0133, 0.0075) in units. Working in units from the start would make the bars
        // uneven on a stretched box.
        const Vec2 n = Vec2{-d.y, d.x}.Normalized() * (thicknessPx * 0.5f);
        const Vec2 nu{n.x / widthPx, n.y / heightPx};
        out.push_back({a + nu, b + nu, b - nu});
        out.push_back({a + nu, b - nu, a - nu});
    };
    bar({0, 0}, {1, 1});
    bar({0, 1}, {1, 0});
    return out;
}

}  // namespace engine::sdl
