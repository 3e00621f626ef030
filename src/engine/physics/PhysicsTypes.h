#pragma once
// Small value types of the 2D physics: body kinds, collision detection modes and the
// constraints a body can be held by.

#include <cstdint>

namespace engine {

// How a body moves.
enum class BodyType {
    Dynamic,    // moved by gravity, forces, impulses and contacts
    Kinematic,  // moved only by its velocity (or its transform); pushes dynamic bodies, never pushed
    Static,     // never moves by itself; its transform may still be moved by code
};

// How a dynamic body is kept from passing through others between two steps.
// Discrete still never tunnels through static walls (the backend sweeps dynamic bodies
// against static geometry); Continuous also sweeps against other moving bodies.
enum class CollisionDetection {
    Discrete,
    Continuous,
};

// What a body is held at; combine with |.
enum class Constraints2D : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezeRotation = 1 << 2,
    FreezePosition = FreezePositionX | FreezePositionY,
    FreezeAll = FreezePositionX | FreezePositionY | FreezeRotation,
};

constexpr Constraints2D operator|(Constraints2D a, Constraints2D b) {
    return static_cast<Constraints2D>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr Constraints2D operator&(Constraints2D a, Constraints2D b) {
    return static_cast<Constraints2D>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr Constraints2D operator~(Constraints2D a) {
    return static_cast<Constraints2D>(~static_cast<std::uint8_t>(a) & 0x7u);
}
// True when every flag of `flags` is set in `set`.
constexpr bool HasAll(Constraints2D set, Constraints2D flags) { return (set & flags) == flags; }

}  // namespace engine
