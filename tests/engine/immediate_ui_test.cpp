// The engine's immediate-mode UI headless: no context until something draws, a finger as its
// mouse, keys that change once a pass, a pass that throws, and the font with Chinese glyphs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/headless/HeadlessRunner.h"
#include "engine/immediate/Gui.h"
#include "engine/immediate/GuiInput.h"
#include "engine/immediate/ImmediateUi.h"
#include "engine/log/Log.h"
#include "engine/ui/UiDriver.h"

namespace {

using engine::Gui;
using engine::GuiInput;
using engine::GuiItem;
using engine::GuiKey;

// The body has to be set before a frame draws the pass, since calling an empty std::function
// throws.
struct Pass final : engine::ImmediatePass {
    std::function<void()> body;
    void OnGui() override { body(); }
};

// The order of the members matters: ui and finger are built from runner, so it is declared first
// and destroyed last. The destructor takes the pass out while all of them still exist. It also
// runs in tests that never call Draw, so RemovePass has to accept a pass that was not added.
struct GuiStage {
    engine::HeadlessRunner runner;
    engine::ImmediateUi& ui = engine::ImmediateUi::Of(runner.engine());
    engine::UiDriver finger{runner};
    Pass pass;
    ~GuiStage() { ui.RemovePass(pass); }
    void Draw(std::function<void()> body) {
        pass.body = std::move(body);
        ui.AddPass(pass);
    }
};

TEST(ImmediateUi, DrawsNothingAndBuildsNoContextWithoutAPass) {
    GuiStage stage;
    stage.runner.Step(2);
    EXPECT_FALSE(stage.ui.Drawn());
    EXPECT_EQ(stage.ui.DrawData(), nullptr);
    EXPECT_EQ(stage.ui.FontPicture().rgba, nullptr);
    // Widgets may only be called from inside a pass; elsewhere they throw.
    EXPECT_THROW(Gui::Label("outside"), std::logic_error);
}

TEST(ImmediateUi, AFingerClicksAButtonWhereThePassLaidItOut) {
    GuiStage stage;
    stage.ui.SetScale(2.0f);
    int clicks = 0;
    stage.Draw([&] {
        Gui::BeginWindow(0, {10, 20, 200, 100}, "W");
        if (Gui::Button("Press", 30.0f)) ++clicks;
        Gui::EndWindow();
    });
    // Items can be found only after a frame has drawn them, so each test steps once before it
    // looks one up.
    stage.runner.Step();
    const GuiItem* button = stage.ui.Find(GuiItem::Kind::Button, "Press");
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->rect.height, 30.0f);
    // Units from the top-left become pixels from the bottom-left of the 1080 x 1920 screen.
    EXPECT_FLOAT_EQ(button->screenCenter.x, button->rect.Center().x * 2.0f);
    // The scale of 2 turns units into pixels before the flip: a centre 60 units down would be 1920
    // - 120 = 1800 pixels up.
    EXPECT_FLOAT_EQ(button->screenCenter.y, 1920.0f - button->rect.Center().y * 2.0f);
    // Tap runs the frames it needs, so the click has been counted when it returns.
    stage.finger.Tap(button->screenCenter);
    EXPECT_EQ(clicks, 1);
    // At scale 2 the window covers 20 to 420 pixels across and 1680 to 1880 up, far from this
    // point.
    stage.finger.Tap({1000, 100});  // outside the window
    EXPECT_EQ(clicks, 1);
}

TEST(ImmediateUi, ItemsFlowInRowsAndColumns) {
    GuiStage stage;
    stage.Draw([&] {
        Gui::BeginWindow(0, {0, 0, 400, 300}, "W");
        Gui::BeginHorizontal();
        Gui::Label("a");
        Gui::Label("b");
        Gui::EndHorizontal();
        // After the row is closed the next item starts below it, back at the left edge where a
        // began.
        Gui::Label("c");
        Gui::EndWindow();
    });
    stage.runner.Step();
    const auto& a = *stage.ui.Find(GuiItem::Kind::Label, "a");
    const auto& b = *stage.ui.Find(GuiItem::Kind::Label, "b");
    const auto& c = *stage.ui.Find(GuiItem::Kind::Label, "c");
    EXPECT_FLOAT_EQ(a.rect.y, b.rect.y);
    EXPECT_GT(b.rect.x, a.rect.x);
    EXPECT_GT(c.rect.y, a.rect.y);
    EXPECT_FLOAT_EQ(c.rect.x, a.rect.x);
}

TEST(ImmediateUi, TypedTextAndKeysEditTheFocusedField) {
    GuiStage stage;
    std::string text = "old";
    stage.Draw([&] {
        Gui::BeginWindow(0, {0, 0, 400, 300}, "W");
        Gui::TextField(text, "field", 200.0f);
        Gui::EndWindow();
    });
    stage.runner.Step();
    // The field is found by the text it shows, not by the name passed to TextField.
    stage.finger.Tap(stage.ui.Find(GuiItem::Kind::TextField, "old")->screenCenter);
    stage.ui.Input().Text("new");  // the click selected the whole text
    stage.runner.Step();
    EXPECT_EQ(text, "new");
    EXPECT_TRUE(stage.ui.WantsKeyboard());
    stage.ui.Input().KeyTap(GuiKey::Backspace);
    stage.ui.Input().KeyTap(GuiKey::Backspace);
    // A key changes once a pass, so the second press can come only after the first release: press,
    // release, press. Three frames are just enough to remove two letters.
    stage.runner.Step(3);
    EXPECT_EQ(text, "n");
}

TEST(GuiInput, AKeyChangesOnceAPassAndWhatFollowsWaitsWithIt) {
    GuiInput input;
    GuiInput::Pass pass;
    // A tap queues a press and a release. The first pass takes the press and stops at the release,
    // a second change of the same key, so the text queued behind it waits too. The order of input
    // is kept, and a quick tap is still seen as held for one pass.
    input.KeyTap(GuiKey::Enter);
    input.Text("x");
    input.TakePass(pass);
    EXPECT_TRUE(pass.held[static_cast<std::size_t>(GuiKey::Enter)]);
    EXPECT_EQ(pass.text, "");  // after the release, which waits
    input.TakePass(pass);
    EXPECT_FALSE(pass.held[static_cast<std::size_t>(GuiKey::Enter)]);
    EXPECT_EQ(pass.text, "x");
    EXPECT_FALSE(input.HasPending());
}

TEST(ImmediateUi, APassThatThrowsIsLoggedAndTheNextPassesStillDraw) {
    GuiStage stage;
    Pass second;
    second.body = [] {
        Gui::BeginWindow(1, {0, 200, 100, 100}, "Second");
        Gui::Label("still here");
        Gui::EndWindow();
    };
    stage.Draw([] {
        Gui::BeginWindow(0, {0, 0, 100, 100}, "First");
        Gui::BeginScrollView("s");
        // Leaves the window and the scroll view open. They have to be closed before the second
        // pass draws, or its label would not come out as its own.
        throw std::runtime_error("broken pass");
    });
    stage.ui.AddPass(second);
    engine::LogCapture log;
    stage.runner.Step(2);
    EXPECT_TRUE(log.Contains("broken pass"));
    EXPECT_NE(stage.ui.Find(GuiItem::Kind::Label, "still here"), nullptr);
    // second is declared after the stage and so destroyed before it; it has to be taken out by
    // hand while it still exists.
    stage.ui.RemovePass(second);
}

TEST(ImmediateUi, TheFontHoldsChineseGlyphsWhenTheMachineHasSuchAFont) {
    GuiStage stage;
    // Asked for before the first frame, ahead of the font being built.
    stage.ui.WantGlyphs("修改当前金币");
    stage.Draw([] {
        Gui::BeginWindow(0, {0, 0, 200, 100}, "W");
        Gui::Label("修改 \xF0\x9F\x8C\xB1");  // a glyph no font here has draws as a box
        Gui::EndWindow();
    });
    stage.runner.Step();
    // Checked before the skip: a font picture has to exist even on a machine that has no font with
    // these glyphs.
    ASSERT_NE(stage.ui.FontPicture().rgba, nullptr);
    if (stage.ui.FontFile().empty()) GTEST_SKIP() << "no font with Chinese glyphs on this machine";
    EXPECT_THAT(stage.ui.FontFile(), testing::HasSubstr("/"));
}

}  // namespace
