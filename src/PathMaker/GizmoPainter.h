#pragma once
// Where the authoring tools draw their guides (the editor's scene view in spirit): spheres at
// samples, lines between them and wire cubes at Bézier control points, each in the colour set
// last. A debug drawer or the path tool's preview implements it.

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace bloomhold::PathMaker {

class GizmoPainter {
public:
    virtual ~GizmoPainter() = default;
    virtual void SetColor(engine::Color color) = 0;
    virtual void DrawSphere(engine::Vec3 center, float radius) = 0;
    virtual void DrawLine(engine::Vec3 from, engine::Vec3 to) = 0;
    virtual void DrawWireCube(engine::Vec3 center, engine::Vec3 size) = 0;
};

}  // namespace bloomhold::PathMaker
