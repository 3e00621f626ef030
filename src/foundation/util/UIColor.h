#pragma once
// A colour of the UI as red, green, blue and alpha in 0..1.

#include <cstdint>

namespace bloomhold {

struct UIColor {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 1.f;

    // An opaque colour from 8-bit channels (each divided by 255).
    static constexpr UIColor FromRgb8(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return {red / 255.f, green / 255.f, blue / 255.f, 1.f};
    }
};

}  // namespace bloomhold
