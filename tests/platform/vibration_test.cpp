// Vibration: the stored switch and the pattern sent to the native side.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

#include "foundation/prefs/ScalarPrefs.h"
#include "platform/support/PlatformTestFixture.h"
#include "platform/vibration/Vibration.h"

namespace {

using bloomhold::Vibration;

class VibrationTest : public platform_test::PlatformTest {};

TEST_F(VibrationTest, PatternsAreWholeMillisecondsAndPlayOnce) {
    struct Case {
        float wait;
        float length;
        std::vector<std::int64_t> pattern;
    };
    const Case cases[] = {
        {0.f, 0.01f, {0, 10}},
        {0.0015f, 0.0199f, {1, 19}},
        {0.25f, 1.f, {250, 1000}},
        {-0.5f, std::numeric_limits<float>::quiet_NaN(), {0, 0}},
    };
    for (const Case& c : cases) {
        Vibration::Vibrate(c.wait, c.length, 0);
        const auto* call = native().Last("startVibrator");
        // Stops the test here when no call was recorded, since the next line dereferences the
        // pointer.
        ASSERT_NE(call, nullptr);
        // The -1 is Android's repeat index for a pattern that does not loop.
        EXPECT_EQ(call->args, (engine::NativeArgs{c.pattern, std::int32_t{-1}})) << c.wait << " " << c.length;
    }
}

TEST_F(VibrationTest, TheStoredSwitchDecides) {
    EXPECT_TRUE(Vibration::IsVibrationOn()) << "on by default";
    Vibration::SetVibrationOn(false);
    // The fallback of -5 is neither stored value, so a key that was not written cannot pass for 0.
    EXPECT_EQ(store.GetInt("IsVibrator", -5), 0);
    Vibration::Vibrate(0.f, 0.01f, 0);
    EXPECT_EQ(native().CountOf("startVibrator"), 0u);

    Vibration::SetVibrationOn(true);
    EXPECT_EQ(store.GetInt("IsVibrator", -5), 1);
    Vibration::Vibrate(0.f, 0.01f, 0);
    EXPECT_EQ(native().CountOf("startVibrator"), 1u);

    store.SetInt("IsVibrator", 2);  // only 1 means on
    EXPECT_FALSE(Vibration::IsVibrationOn());
}

}  // namespace
