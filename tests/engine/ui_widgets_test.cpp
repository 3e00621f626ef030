// Widget contracts: image fill, slider, toggle, scroll view, text, native size.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui_support/UiStage.h"

namespace {

using engine::Rect;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using ui_test::UiStage;

// The NaN row needs handling of its own: comparisons with NaN are false, so a plain clamp would
// let it through. It must become 0, while infinity is clamped to 1 like other large values.
TEST(ImageTest, FillAmountIsClampedIntoZeroToOne) {
    UiStage s;
    auto& img = s.ImagePanel("Fill", {0, 0, 10, 10});
    const struct {
        float in;
        float out;
    } rows[] = {{0.25f, 0.25f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {std::numeric_limits<float>::infinity(), 1.0f},
                {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& r : rows) {
        img.SetFillAmount(r.in);
        EXPECT_EQ(img.FillAmount(), r.out) << "in " << r.in;
    }
}

// The size scales with 100 / pixelsPerUnit: 128 x 100 / 200 = 64 and 64 x 100 / 200 = 32. Without
// a sprite there is nothing to measure, so the call keeps the old size.
TEST(ImageTest, NativeSizeFollowsTheSpritesPixelsAndDensity) {
    UiStage s;
    auto& img = s.ImagePanel("Icon", {0, 0, 10, 10});
    img.SetNativeSize();  // no sprite: unchanged
    EXPECT_EQ(img.Rect().SizeDelta(), (Vec2{10, 10}));
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->size = {128, 64};
    sprite->pixelsPerUnit = 200;
    img.SetSprite(sprite);
    img.SetNativeSize();
    EXPECT_EQ(img.Rect().SizeDelta(), (Vec2{64, 32}));
}

// A "<" does not open a tag by itself: "a<b" and the unknown tag must survive in the plain text,
// while the color and b tags vanish along with their closing forms. With rich text off, no tag is
// stripped.
TEST(TextTest, RichTextTagsAreKeptAsWrittenAndStrippedForPlainDisplay) {
    UiStage s;
    auto& t = s.Panel("Label", {0, 0, 10, 10}).AddComponent<engine::Text>();
    t.SetText("<color=#FF0000>12</color> <b>K</b> a<b and <unknown>x</unknown>");
    EXPECT_EQ(t.GetText(), "<color=#FF0000>12</color> <b>K</b> a<b and <unknown>x</unknown>");
    EXPECT_EQ(t.PlainText(), "12 K a<b and <unknown>x</unknown>");
    t.SetRichText(false);
    EXPECT_EQ(t.PlainText(), t.GetText());
}

TEST(SliderTest, ValueStaysInRangeRoundsWhenWholeAndNotifiesOnlyOnChange) {
    UiStage s;
    auto& slider = s.Panel("Bar", {0, 0, 100, 20}).AddComponent<engine::Slider>();
    std::vector<float> seen;
    auto sub = slider.OnValueChanged().Subscribe([&](float v) { seen.push_back(v); });
    slider.SetMaxValue(100);
    slider.SetMinValue(1);  // the value 0 moves up into the range
    slider.SetValue(250);
    slider.SetValue(100);  // no change
    slider.SetWholeNumbers(true);
    slider.SetValue(42.6f);
    slider.SetValueWithoutNotify(7);
    EXPECT_THAT(seen, ElementsAre(1.0f, 100.0f, 43.0f));
    EXPECT_EQ(slider.Value(), 7.0f);
    EXPECT_NEAR(slider.NormalizedValue(), 6.0f / 99.0f, 1e-6f);
}

// The bar spans x 100 to 500, so a press at 200 gives (200 - 100) / 400 = 0.25 and a move to 400
// gives 0.75.
TEST(SliderTest, PressAndDragMoveTheValueAndTheFillFollows) {
    UiStage s;
    auto& bar = s.Panel("Bar", {100, 100, 400, 40});
    auto& slider = bar.AddComponent<engine::Slider>();
    bar.AddComponent<engine::Image>();
    auto& fillArea = s.Panel("FillArea", {100, 100, 400, 40}, &bar);
    fillArea.rectTransform()->SetAnchors({0, 0}, {1, 1});
    fillArea.rectTransform()->SetSizeDelta({0, 0});
    auto& fill = s.Panel("Fill", {100, 100, 400, 40}, &fillArea);
    slider.SetFillRect(&fill);

    s.ui.Press({200, 120});  // a quarter along
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-4f);
    s.ui.MoveTo({400, 120});
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-4f);
    s.ui.MoveTo({900, 120});  // past the end
    EXPECT_EQ(slider.Value(), 1.0f);
    s.ui.Release();
    slider.SetValue(0.5f);
    // The fill is resized through its anchors: the right anchor equals the value, as a share of
    // the fill area that is stretched over the bar.
    EXPECT_EQ(fill.rectTransform()->AnchorMax(), (Vec2{0.5f, 1.0f}));

    slider.SetInteractable(false);
    // If the tap were accepted, x 150 would set the value to 0.125.
    s.ui.Tap({150, 120});
    EXPECT_EQ(slider.Value(), 0.5f);
}

// A new toggle starts on, so the first flip reports false. The third tap falls while it is locked
// and must neither flip nor notify.
TEST(ToggleTest, ClickFlipsTheValueWhileInteractable) {
    UiStage s;
    auto& o = s.ImagePanel("Switch", {0, 0, 100, 100}).gameObject();
    auto& toggle = o.AddComponent<engine::Toggle>();
    std::vector<bool> seen;
    auto sub = toggle.OnValueChanged().Subscribe([&](bool on) { seen.push_back(on); });
    s.ui.Tap({50, 50});
    s.ui.Tap({50, 50});
    toggle.SetInteractable(false);
    s.ui.Tap({50, 50});
    EXPECT_THAT(seen, ElementsAre(false, true));
    EXPECT_TRUE(toggle.IsOn());
}

// Members are built in the order they are declared, after the UiStage base, so view must stay
// ahead of scroll and content, which use it. The content is 1000 high in a view of 400, which
// leaves 600 of travel: its centre starts at y -100 and ends at 500.
struct ScrollStage : UiStage {
    engine::GameObject& view = ImagePanel("View", {0, 0, 400, 400}).gameObject();
    engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
    engine::GameObject& content = Panel("Content", {0, -600, 400, 1000}, &view);  // top edge at the view's top
    ScrollStage() {
        scroll.SetContent(&content);
        scroll.SetHorizontal(false);
    }
};

// Position 1 is the top and 0 the bottom, so the centre's y is 500 - 600 x position; 0.5 gives
// 200.
TEST(ScrollRectTest, NormalizedPositionMapsTheContentEnds) {
    ScrollStage s;
    EXPECT_NEAR(s.scroll.VerticalNormalizedPosition(), 1.0f, 1e-4f) << "at the top";
    s.scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(s.content.transform().Position().y, 500.0f, 1e-3f) << "bottom edge at the view's bottom";
    s.scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(s.content.transform().Position().y, 200.0f, 1e-3f);
}

TEST(ScrollRectTest, DragMovesTheContentClampedOrSnappingBack) {
    ScrollStage s;
    std::vector<Vec2> seen;
    auto sub = s.scroll.OnValueChanged().Subscribe([&](Vec2 p) { seen.push_back(p); });
    s.scroll.SetMovementType(engine::MovementType::Clamped);
    // The centre goes from -100 to 200, so the whole 300 pixels count and none are lost to the
    // drag threshold.
    s.ui.Drag({200, 100}, {260, 400}, 3);  // up by 300, sideways ignored
    EXPECT_NEAR(s.content.transform().Position().y, 200.0f, 1e-3f);
    EXPECT_NEAR(s.content.transform().Position().x, 200.0f, 1e-3f);
    EXPECT_FALSE(seen.empty());
    // 200 + 380 would be 580, beyond the end at 500.
    s.ui.Drag({200, 10}, {200, 390}, 2);  // would pass the bottom end: stops there
    EXPECT_NEAR(s.content.transform().Position().y, 500.0f, 1e-3f);

    s.scroll.SetMovementType(engine::MovementType::Elastic);
    s.ui.Press({200, 300});
    s.ui.MoveTo({200, 350});
    EXPECT_NEAR(s.content.transform().Position().y, 550.0f, 1e-3f) << "pulled past the end while held";
    s.ui.Release();
    EXPECT_NEAR(s.content.transform().Position().y, 500.0f, 1e-3f) << "snaps back on release";
}

// The button takes no drags, so the drag climbs to the scroll view, and the press on Row then
// loses its click.
TEST(ScrollRectTest, AButtonInsideTakesATapButADragScrollsInstead) {
    ScrollStage s;
    s.Button("Row", {0, 300, 400, 100}, &s.content);
    s.ui.Tap({200, 350});
    EXPECT_THAT(s.Take(), ElementsAre("Row.click"));
    s.ui.Drag({200, 350}, {200, 250}, 2);
    EXPECT_THAT(s.Take(), IsEmpty());
}

}  // namespace
