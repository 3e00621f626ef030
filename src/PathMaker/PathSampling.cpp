/*
 * Turns lists of points into lengths and curve samples, with no state kept between calls.
 * DeCasteljau carries both the Bézier sampling and the resampling, while SmoothPoints pads its
 * input and walks it with CatmullRomPoint.
 */
#include "PathMaker/PathSampling.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bloomhold::PathMaker {

float PathLength(const Points& points) {
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) total += engine::Distance(points[i - 1], points[i]);
    return total;
}

// Takes the list by value because it is the workspace: each round blends neighbours at t and drops
// the last entry. At t = 0.5 the values 0, 4, 8 become 2, 6 and then 4.
engine::Vec3 DeCasteljau(Points controls, float t) {
    if (controls.empty()) throw std::invalid_argument("a Bezier curve needs at least one control point");
    while (controls.size() > 1) {
        for (std::size_t k = 0; k + 1 < controls.size(); ++k) controls[k] = controls[k] + (controls[k + 1] - controls[k]) * t;
        controls.pop_back();
    }
    return controls.front();
}

Points EvaluateBezierSteps(const Points& controls, float steps) {
    // Written as a negation so that NaN also ends here, before the division by steps.
    if (!(steps > 0.0f)) return {DeCasteljau(controls, 0.0f)};
    Points samples;
    // Steps may be fractional: 4 gives five samples including both ends, while 2.5 gives t = 0,
    // 0.4 and 0.8 and stops short of the end.
    for (int i = 0; static_cast<float>(i) <= steps; ++i) samples.push_back(DeCasteljau(controls, static_cast<float>(i) / steps));
    return samples;
}

Points StraightSegment(engine::Vec3 a, engine::Vec3 b, float steps) {
    if (!(steps > 0.0f)) return {a};
    Points samples;
    for (int c = 0; static_cast<float>(c) <= steps; ++c) samples.push_back(engine::Lerp(a, b, static_cast<float>(c) / steps));
    return samples;
}

engine::Vec3 CatmullRomPoint(const Points& p, float t) {
    if (p.size() < 4) throw std::invalid_argument("a Catmull-Rom point needs at least four points");
    const int length = static_cast<int>(p.size());
    const float u = static_cast<float>(length - 3) * t;
    // Six points have three spans: t = 0.5 gives u = 1.5, so span 1 at f = 0.5. At t = 1, u is 3
    // and the clamp holds a at 2 with f = 1; without it p[a + 3] would read past the end.
    const int a = std::clamp(static_cast<int>(std::floor(u)), 0, length - 4);
    const float f = u - static_cast<float>(a);
    const engine::Vec3 p0 = p[a], p1 = p[a + 1], p2 = p[a + 2], p3 = p[a + 3];
    return ((-p0 + p1 * 3.0f - p2 * 3.0f + p3) * (f * f * f) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (f * f) +
            (-p0 + p2) * f + p1 * 2.0f) *
           0.5f;
}

Points SmoothPoints(const Points& points) {
    if (points.size() < 2) return points;
    Points padded;
    padded.reserve(points.size() + 2);
    // The curve runs only from the second point to the last but one, so an extra point at each end
    // makes it cover the whole input. Two points become four, the least CatmullRomPoint accepts,
    // and yield 41 samples.
    padded.push_back(points[1]);
    padded.insert(padded.end(), points.begin(), points.end());
    padded.push_back(points.back());
    const int count = 10 * static_cast<int>(padded.size());
    Points samples;
    samples.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i <= count; ++i) samples.push_back(CatmullRomPoint(padded, static_cast<float>(i) / static_cast<float>(count)));
    return samples;
}

// All points act as controls of one single curve, so inner points pull it without necessarily
// lying on it. Three points with n = 4 give 12 samples.
Points ResamplePoints(const Points& points, int n) {
    if (points.empty()) return {};
    const int m = static_cast<int>(points.size()) * (n < 2 ? 1 : n);
    // A single sample would make the divisor m - 1 zero.
    if (m == 1) return {points.front()};
    Points samples;
    samples.reserve(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) samples.push_back(DeCasteljau(points, static_cast<float>(i) / static_cast<float>(m - 1)));
    return samples;
}

}  // namespace bloomhold::PathMaker
