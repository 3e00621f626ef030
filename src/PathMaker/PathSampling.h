#pragma once
// The geometry of path authoring: polyline length, Bézier curves by repeated blending
// (de Casteljau), straight and Bézier segment samples, Catmull-Rom smoothing and resampling.
// Detail is a count of steps per segment: a segment of detail n gives the samples at
// 0, 1/n, 2/n, ... while the step is at most n (both ends for whole n). A detail of 0 or less
// gives the segment's start only.

#include <vector>

#include "engine/core/Math.h"

namespace bloomhold::PathMaker {

using Points = std::vector<engine::Vec3>;

// Sum of the distances between consecutive points (0 for fewer than two).
float PathLength(const Points& points);

// The point at t of the Bézier curve with these control points (the first and last are its
// ends). Throws std::invalid_argument for an empty list.
engine::Vec3 DeCasteljau(Points controls, float t);

// Samples of the Bézier curve through `controls` at t = i / steps for i = 0, 1, ... while i <= steps.
Points EvaluateBezierSteps(const Points& controls, float steps);
// Samples of the line from a to b at the same steps.
Points StraightSegment(engine::Vec3 a, engine::Vec3 b, float steps);

// The Catmull-Rom spline through p[a + 1] .. p[a + 2] for the segment a that t in [0, 1] falls in
// over the whole list. Throws std::invalid_argument for fewer than four points.
engine::Vec3 CatmullRomPoint(const Points& p, float t);

// A smooth line through the points: the list padded with its second point in front and its last
// point behind, sampled at 10 × (n + 2) + 1 even steps. Fewer than two points come back as they are.
Points SmoothPoints(const Points& points);

// The points × n samples (n below 2 counts as 1) of the Bézier curve with all points as its
// control points, evenly spread in t from 0 to 1. A single sample is the first point.
Points ResamplePoints(const Points& points, int n);

}  // namespace bloomhold::PathMaker
