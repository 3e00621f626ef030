#pragma once
// A sprite: a named picture region with a size in pixels, a pivot (fraction of its size,
// (0.5, 0.5) = centre) and a pixels-per-unit factor that turns pixels into world units.
// The picture itself is optional: without one the desktop backend draws a labelled
// placeholder of the right size, and headless runs never draw. Sprites are shared,
// immutable assets handed around as SpritePtr; an empty SpritePtr means "no sprite".

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct Sprite {
    std::string name;
    Vec2 size{};                  // pixels
    Vec2 pivot{0.5f, 0.5f};       // fraction of the size
    float pixelsPerUnit = 100.0f;  // > 0
    std::string picture;          // picture file below the assets root, may be empty
    Rect pictureRect{};           // region inside the picture (pixels); empty: the whole picture
    std::string atlas;            // game path of the atlas it came from, may be empty

    // Size in world units (pixels / pixels-per-unit).
    Vec2 UnitSize() const { return size / pixelsPerUnit; }
    // The sprite's rectangle in world units around its pivot (the pivot is (0, 0)).
    Rect LocalRect() const {
        Vec2 s = UnitSize();
        return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    }

    // A single-sprite manifest by game path ("Sprites\Logo" → assets/Sprites/Logo.json): a JSON
    // object with "name", "size" [w, h], optional "pivot", "pixelsPerUnit", "picture", "rect".
    // A missing or malformed manifest logs an error naming the path and gives nullptr.
    static std::shared_ptr<const Sprite> Load(std::string_view gamePath);
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
