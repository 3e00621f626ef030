#pragma once
// The part of an image's rectangle that is drawn, as triangles in the unit square ((0, 0) the
// rectangle's bottom-left corner, (1, 1) its top-right): the whole square for simple, sliced and
// tiled images, and for a filled image only its fill amount, cut from the fill origin the way
// the fill method says (horizontal and vertical strips, radial sweeps around a corner, an edge's
// middle or the centre, clockwise or not). The same points serve as picture coordinates.

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace engine::sdl {

using Triangle = std::array<Vec2, 3>;

struct FillSpec {
    ImageType type = ImageType::Simple;
    FillMethod method = FillMethod::Radial360;
    int origin = 0;
    bool clockwise = true;
    float amount = 1.0f;

    static FillSpec Of(const Image& image);
};

std::vector<Triangle> FillTriangles(const FillSpec& fill);

// The area the triangles cover (tests and sanity checks).
float CoveredArea(const std::vector<Triangle>& triangles);

}  // namespace engine::sdl
