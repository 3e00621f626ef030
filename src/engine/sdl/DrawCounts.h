#pragma once
// What one picture of the scene was made of, as the desktop drawer counts it while drawing.

#include <string>

namespace engine::sdl {

// What one Draw put on the screen: how many sprites found a picture and how many fell back to
// their placeholder (checked by the screenshot tests; a named sprite should never fall back).
struct DrawCounts {
    // Sprites drawn from a picture: their own, or the art of their name.
    int pictures = 0;
    // Sprites drawn as their kind's placeholder shape.
    int placeholders = 0;
    // Placeholders with their sprite's name written on them.
    int labels = 0;
    // The name on the first of those labels; empty when there is none.
    std::string firstLabel;
};

}  // namespace engine::sdl
