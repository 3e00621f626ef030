// Pure parts of the desktop backend: how much of an image a fill leaves, placeholder shapes,
// and the phone's tilt from the arrow keys.

#include <gtest/gtest.h>

#include "engine/sdl/FillShape.h"
#include "engine/sdl/ShapeGeometry.h"
#include "engine/sdl/TiltKeys.h"

namespace {

using engine::sdl::FillSpec;

TEST(ImageFills, EachMethodCoversItsAmountOfTheRectangle) {
    using engine::FillMethod;
    using engine::ImageType;
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;  // a radial sweep over a square covers area out of step with its angle
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.3f, 0.3f},
        {FillMethod::Horizontal, 1, true, 0.7f, 0.7f},
        {FillMethod::Vertical, 0, true, 0.5f, 0.5f},
        {FillMethod::Vertical, 1, false, 0.2f, 0.2f},
        {FillMethod::Radial90, 0, true, 0.5f, 0.5f},                    // up to the diagonal
        {FillMethod::Radial90, 2, false, 0.8f, 1.0f - 0.5f * 0.3249197f},  // 72 degrees: all but tan(18)/2
        {FillMethod::Radial180, 0, true, 0.5f, 0.5f},
        {FillMethod::Radial180, 3, false, 0.25f, 0.125f},  // 45 degrees from the edge's middle
        {FillMethod::Radial360, 0, true, 0.25f, 0.25f},
        {FillMethod::Radial360, 2, false, 0.6f, 0.5f + 0.125f * 0.7265425f},  // half, then 36 degrees
        {FillMethod::Radial360, 1, true, 1.0f, 1.0f},
        {FillMethod::Radial360, 3, true, 0.999f, 0.999f},
    };
    for (const Case& c : cases) {
        const FillSpec fill{ImageType::Filled, c.method, c.origin, c.clockwise, c.amount};
        const auto triangles = engine::sdl::FillTriangles(fill);
        EXPECT_NEAR(engine::sdl::CoveredArea(triangles), c.area, 2e-3f) << static_cast<int>(c.method) << " origin " << c.origin;
        for (const auto& t : triangles)
            for (const auto& p : t) {
                EXPECT_GE(p.x, -1e-5f);
                EXPECT_LE(p.x, 1.0f + 1e-5f);
                EXPECT_GE(p.y, -1e-5f);
                EXPECT_LE(p.y, 1.0f + 1e-5f);
            }
    }
    EXPECT_TRUE(engine::sdl::FillTriangles({ImageType::Filled, FillMethod::Radial360, 0, true, 0.0f}).empty());
    EXPECT_NEAR(engine::sdl::CoveredArea(engine::sdl::FillTriangles({ImageType::Simple, FillMethod::Radial360, 0, true, 0.0f})),
                1.0f, 1e-6f);
}

TEST(PlaceholderShapes, AnEdgeRingAndItsFillCoverTheShapeOnce) {
    using engine::PlaceholderShape;
    for (PlaceholderShape shape : {PlaceholderShape::Rect, PlaceholderShape::RoundedRect, PlaceholderShape::Ellipse,
                                   PlaceholderShape::Circle, PlaceholderShape::Diamond}) {
        const auto outer = engine::sdl::ShapeRim(shape, 120, 60);
        const auto inner = engine::sdl::ShapeRim(shape, 120, 60, 3);
        ASSERT_EQ(outer.size(), inner.size());
        const float whole = engine::sdl::CoveredArea(engine::sdl::FanTriangles(outer));
        const float parts = engine::sdl::CoveredArea(engine::sdl::FanTriangles(inner)) +
                            engine::sdl::CoveredArea(engine::sdl::RingTriangles(outer, inner));
        EXPECT_NEAR(whole, parts, 1e-3f) << static_cast<int>(shape);
    }
    // A circle in a wide rectangle stays round: as tall as the rectangle, as wide in pixels.
    const auto circle = engine::sdl::ShapeRim(PlaceholderShape::Circle, 200, 100);
    float minX = 1, maxX = 0;
    for (const auto& p : circle) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    EXPECT_NEAR((maxX - minX) * 200.0f, 100.0f, 0.5f);
}

TEST(TiltKeysTest, HeldKeysLeanThePhoneUpToTheLimitAndReleasedOnesBringItBack) {
    engine::sdl::TiltKeys tilt;
    EXPECT_TRUE(engine::Near(tilt.Acceleration(), {0, -1, 0}));
    tilt.Advance({.right = true}, 0.5);
    EXPECT_FLOAT_EQ(tilt.RollDegrees(), 45.0f);
    EXPECT_GT(tilt.Acceleration().x, 0.7f);
    EXPECT_NEAR(tilt.Acceleration().Length(), 1.0f, 1e-5f);
    tilt.Advance({.right = true}, 5.0);  // a long stall counts as one second at most
    EXPECT_FLOAT_EQ(tilt.RollDegrees(), engine::sdl::TiltKeys::kMaxDegrees);
    tilt.Advance({}, 0.25);
    EXPECT_FLOAT_EQ(tilt.RollDegrees(), engine::sdl::TiltKeys::kMaxDegrees - 22.5f);
    tilt.Advance({.left = true, .right = true}, 1.0);  // both held: neither side wins
    EXPECT_FLOAT_EQ(tilt.RollDegrees(), 0.0f);
    tilt.Advance({.left = true, .up = true}, 0.2);
    EXPECT_LT(tilt.Acceleration().x, 0.0f);
    EXPECT_LT(tilt.Acceleration().z, 0.0f);
    EXPECT_NEAR(tilt.Acceleration().Length(), 1.0f, 1e-5f);
    tilt.Advance({}, -1.0);  // time never runs backwards
    EXPECT_FLOAT_EQ(tilt.RollDegrees(), -18.0f);
}

}  // namespace
