/*
 * Pins a few window ids to fixed integers and checks that turning an id into text and back gives
 * the same id for the values from 0 up to kWindowNameCount.
 */
#include <gtest/gtest.h>

#include "UIFrameWork/window/WindowName.h"

namespace {

using bloomhold::WindowName;

TEST(WindowNames, KeepTheirNumbersAndTextsBothWays) {
    EXPECT_EQ(static_cast<int>(WindowName::SettingWindow), 19);
    EXPECT_EQ(static_cast<int>(WindowName::ChartsWindow), 30);
    EXPECT_EQ(static_cast<int>(WindowName::RateWindow), 36);
    EXPECT_EQ(bloomhold::WindowNameText(WindowName::ReservedWindow18), "ReservedWindow18");
    EXPECT_EQ(bloomhold::WindowNameText(WindowName::LoadingVideoWindow), "LoadingVideoWindow");
    for (int value = 0; value < bloomhold::kWindowNameCount; ++value) {
        const auto id = static_cast<WindowName>(value);
        EXPECT_EQ(bloomhold::ParseWindowName(bloomhold::WindowNameText(id)), id) << value;
    }
    // A value without a name comes out as its digits; unknown text parses to an empty optional.
    EXPECT_EQ(bloomhold::WindowNameText(static_cast<WindowName>(37)), "37");
    EXPECT_FALSE(bloomhold::ParseWindowName("ShopWindow").has_value());
}

}  // namespace
