// Arithmetic that changes nothing is skipped: points carried through levels placed at 0,
// unturned and at scale 1 (the drops' containers are such), and turns by a zero angle. Every
// result must keep the very bits of the full arithmetic, zeros' signs, infinities and NaNs
// included.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/support/CallRecorder.h"

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;
using engine_test::EngineTest;

using TransformShortcuts = EngineTest;

std::array<std::uint32_t, 3> Bits(Vec3 v) {
    return {std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y), std::bit_cast<std::uint32_t>(v.z)};
}
std::array<std::uint32_t, 4> Bits(Quat q) {
    return {std::bit_cast<std::uint32_t>(q.x), std::bit_cast<std::uint32_t>(q.y), std::bit_cast<std::uint32_t>(q.z),
            std::bit_cast<std::uint32_t>(q.w)};
}

// One level's own arithmetic, done in full: local → parent, and parent → local.
Vec3 Up(const Transform& level, Vec3 local) {
    return level.LocalPosition() + level.LocalRotation().Rotate(engine::Scale(level.LocalScale(), local));
}
Vec3 Down(const Transform& level, Vec3 inParent) {
    const Vec3 s = level.LocalScale();
    const Vec3 v = level.LocalRotation().Inverse().Rotate(inParent - level.LocalPosition());
    return {v.x * (1.0f / s.x), v.y * (1.0f / s.y), v.z * (1.0f / s.z)};
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kTiny = std::numeric_limits<float>::denorm_min();

TEST_F(TransformShortcuts, PointsThroughLevelsThatDoNothingKeepTheBitsOfTheFullArithmetic) {
    // How the middle of three containers is left: fresh ones skip, the others must not.
    using Setup = std::pair<std::string, std::function<void(Transform&)>>;
    const std::vector<Setup> middles{
        {"fresh", [](Transform&) {}},
        {"placed at -0", [](Transform& t) { t.SetLocalPosition({-0.0f, 0.0f, -0.0f}); }},
        {"turned by -0", [](Transform& t) { t.SetLocalEulerAngles({0.0f, 0.0f, -0.0f}); }},
        {"turned a whole turn", [](Transform& t) { t.SetLocalRotationZ(360.0f); }},
        {"moved by the least float", [](Transform& t) { t.SetLocalPosition({kTiny, 0.0f, 0.0f}); }},
        {"scaled by one and a bit", [](Transform& t) { t.SetLocalScale({1.0f, std::nextafter(1.0f, 2.0f), 1.0f}); }},
        {"a UI object", [](Transform& t) { t.gameObject().AddRectTransform(); }},
    };
    const std::vector<Vec3> points{
        {3.5f, -2.0f, 0.0f}, {-0.0f, 1.0f, 0.0f},   {0.0f, -0.0f, 0.0f}, {-0.0f, -0.0f, -0.0f}, {kInf, 1.0f, 0.0f},
        {1.0f, -kInf, 0.0f}, {kNaN, 2.0f, 0.0f},    {kTiny, -kTiny, 0.0f}, {1e30f, -1e-30f, 5.0f},
    };
    for (const auto& [name, setup] : middles) {
        GameObject& top = Object("top-" + name);
        GameObject& mid = Object("mid", &top);
        GameObject& low = Object("low", &mid);
        GameObject& item = Object("item", &low);
        setup(mid.transform());
        const std::vector<const Transform*> chain{&top.transform(), &mid.transform(), &low.transform()};
        for (Vec3 p : points) {
            SCOPED_TRACE(testing::Message() << name << ": " << p.x << ", " << p.y << ", " << p.z);
            Vec3 down = p;
            for (const Transform* level : chain) down = Down(*level, down);
            Vec3 up = p;
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) up = Up(**it, up);

            EXPECT_EQ(Bits(low.transform().InverseTransformPoint(p)), Bits(down));
            EXPECT_EQ(Bits(low.transform().TransformPoint(p)), Bits(up));
            // What the physics does with a body under them: set its world place, read it back.
            item.transform().SetPosition(p);
            EXPECT_EQ(Bits(item.transform().LocalPosition()), Bits(down));
            item.transform().SetLocalPosition(p);
            EXPECT_EQ(Bits(item.transform().Position()), Bits(up));
        }
    }
}

TEST_F(TransformShortcuts, TurnsByZeroGiveTheLibrarysBits) {
    // A zero angle of either sign skips sin, cos, asin, atan2 and the wrap into [0, 360).
    for (float zero : {0.0f, -0.0f}) {
        SCOPED_TRACE(testing::Message() << "zero with sign bit " << std::signbit(zero));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(engine::NormalizeDegrees(zero)),
                  std::bit_cast<std::uint32_t>(std::fmod(zero, 360.0f)));
        for (Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 0, 1}, Vec3{0, 0, 2}, Vec3{0.6f, 0.8f, 0}, Vec3{-0.0f, 1, 0}}) {
            SCOPED_TRACE(testing::Message() << "axis " << axis.x << ", " << axis.y << ", " << axis.z);
            const float half = zero * engine::kDegToRad * 0.5f;
            const Vec3 n = axis.Normalized();
            const Quat full{n.x * std::sin(half), n.y * std::sin(half), n.z * std::sin(half), std::cos(half)};
            EXPECT_EQ(Bits(Quat::AngleAxis(zero, axis)), Bits(full));
        }
    }
    // Half turns have a zero sine but reach atan2 from the negative side: 180 degrees, not 0.
    const float half = engine::NormalizeDegrees(std::atan2(0.0f, -1.0f) * engine::kRadToDeg);
    EXPECT_EQ((Quat{0, 0, 1, 0}.ToEuler().z), half);
    EXPECT_EQ((Quat{0, 1, 0, 0}.ToEuler().y), half);
    // Angles read from a turn in the plane, and the turn built again from them, as the
    // physics writes a body back: the zero angles keep the signs the library gives them.
    for (float degrees : {37.0f, -37.0f, 180.0f, -0.0f}) {
        SCOPED_TRACE(testing::Message() << degrees << " degrees");
        const Quat q = Quat::AngleAxis(degrees, {0, 0, 1});
        const float m12 = 2 * (q.y * q.z - q.w * q.x);
        const float m02 = 2 * (q.x * q.z + q.w * q.y);
        const float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
        const Vec3 e = q.ToEuler();
        EXPECT_EQ(std::bit_cast<std::uint32_t>(e.x),
                  std::bit_cast<std::uint32_t>(std::fmod(std::asin(-m12) * engine::kRadToDeg, 360.0f)));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(e.y),
                  std::bit_cast<std::uint32_t>(std::fmod(std::atan2(m02, m22) * engine::kRadToDeg, 360.0f)));
    }
}

}  // namespace
