#pragma once
// Colours as the game writes them: four floats in [0, 1] (alpha last), and the packed
// 32-bit form (0xRRGGBBAA) that text outlines and data files use.

#include <algorithm>
#include <cstdint>

namespace engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr bool operator==(const Color&) const = default;

    // The same colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // An opaque colour from 8-bit channels (each divided by 255).
    static constexpr Color FromRgb8(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f};
    }
    // 0xRRGGBBAA; each channel rounded from [0, 1] (values outside are clamped).
    static constexpr Color FromRgba32(std::uint32_t rgba) {
        return {static_cast<float>((rgba >> 24) & 0xFFu) / 255.0f, static_cast<float>((rgba >> 16) & 0xFFu) / 255.0f,
                static_cast<float>((rgba >> 8) & 0xFFu) / 255.0f, static_cast<float>(rgba & 0xFFu) / 255.0f};
    }
    constexpr std::uint32_t ToRgba32() const {
        return (Channel(r) << 24) | (Channel(g) << 16) | (Channel(b) << 8) | Channel(a);
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

private:
    static constexpr std::uint32_t Channel(float v) {
        return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

// Channel-wise blend from a to b by t (not clamped).
constexpr Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
