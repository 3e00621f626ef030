#pragma once
// The engine's immediate-mode UI: one Dear ImGui context owned by the engine, behind this
// seam. Every frame at step 4 (with the UI events) it feeds the context the frame's input -
// finger 0 of the engine's touches as its mouse, the keys, text and wheel of its GuiInput -
// and the screen's size, then runs the pass of every registered ImmediatePass in registration
// order; passes draw through engine::Gui (Gui.h). Nothing runs (and no context exists) while
// no pass is registered, so a game without a visible panel pays nothing.
//
// The UI is laid out in units of `Scale()` pixels (1 at start): a pass at scale 2.5 on a
// 1080 x 1920 screen has 432 x 768 units. What a pass laid out is kept as GuiItems until the
// next pass (tests read it; headless runs draw nothing). A backend that draws reads the
// frame's draw lists through DrawData() and the font picture through FontPicture().
// Font: the first font found with Chinese glyphs (fontconfig, then the known Debian files),
// else ImGui's own; a glyph the font lacks draws as a box (or '?'), never fails.
// One per engine: Of(engine) adds it on first use.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameService.h"
#include "engine/immediate/GuiInput.h"
#include "engine/immediate/GuiItem.h"

struct ImDrawData;

namespace engine {

class Engine;

// Something that draws in the immediate-mode UI: register while it shows.
class ImmediatePass {
public:
    // Called once per frame while registered; draw with engine::Gui.
    virtual void OnGui() = 0;

protected:
    ~ImmediatePass() = default;
};

// The font atlas as RGBA pixels, for a backend that draws.
struct GuiFontPicture {
    const unsigned char* rgba = nullptr;
    int width = 0;
    int height = 0;
};

class ImmediateUi : public FrameService {
public:
    static ImmediateUi& Of(Engine& engine);
    // The current engine's, or nullptr when there is none or it has none yet.
    static ImmediateUi* CurrentOrNull();

    ImmediateUi();
    ~ImmediateUi() override;
    ImmediateUi(const ImmediateUi&) = delete;
    ImmediateUi& operator=(const ImmediateUi&) = delete;

    GuiInput& Input() { return input_; }

    // Registering twice does nothing; a pass may unregister itself (or another) during a pass.
    void AddPass(ImmediatePass& pass);
    void RemovePass(ImmediatePass& pass);
    bool HasPasses() const { return !passes_.empty(); }

    // Pixels per UI unit (above 0); takes effect from the next pass.
    void SetScale(float pixelsPerUnit);
    float Scale() const { return scale_; }
    // Characters (UTF-8) the font must hold besides Latin; only before the first pass.
    void WantGlyphs(std::string_view utf8);
    // The font file in use ("" for ImGui's own, or before the first pass).
    const std::string& FontFile() const;

    // What the latest pass laid out, in order (empty when no pass ran this frame).
    std::span<const GuiItem> Items() const { return {items_.data(), itemCount_}; }
    // The first item of that kind whose text is `text`, or nullptr.
    const GuiItem* Find(GuiItem::Kind kind, std::string_view text) const;
    // True when a pass ran in the current (or the latest) frame.
    bool Drawn() const { return drawn_; }
    // The UI holds the keyboard (a text field is being edited).
    bool WantsKeyboard() const { return wantsKeyboard_; }
    // A press at `screen` (pixels from the bottom-left corner) lands on a window the latest
    // pass drew, so it is the immediate UI's and nothing under the window may take it. False
    // while no pass runs.
    bool HoldsPoint(Vec2 screen) const;

    // The draw lists of this frame's pass (nullptr when none ran); valid until the next frame.
    const ImDrawData* DrawData() const;
    GuiFontPicture FontPicture() const;

    void DispatchUiEvents() override;

    // Used by engine::Gui while a pass runs: the UI running a pass (nullptr outside one) and
    // a fresh record for the item being laid out.
    static ImmediateUi* InPass();
    GuiItem& NewItem(GuiItem::Kind kind);
    // The layout state of the running pass (engine::Gui's own).
    struct PassState {
        struct Flow {
            bool horizontal = false;
            bool first = true;
        };
        std::vector<Flow> flows;
        Color content = Color::White();
        std::string scratch;
        int windows = 0;
        int scrolls = 0;
        int boxes = 0;
        int ids = 0;
        bool Open() const { return !flows.empty() || windows + scrolls + boxes + ids > 0; }
    };
    PassState& State() { return state_; }
    // Screen pixels (bottom-left origin) of a point in UI units.
    Vec2 ToScreen(Vec2 units) const;

private:
    void FeedInput();
    void RunPasses();

    struct Context;
    std::unique_ptr<Context> context_;
    GuiInput input_;
    GuiInput::Pass taken_;
    std::vector<ImmediatePass*> passes_;
    std::vector<GuiItem> items_;
    std::vector<Rect> windows_;  // the latest pass's windows, in units
    float windowsScreenHeight_ = 0.0f;  // the screen's height in pixels at that pass
    std::size_t itemCount_ = 0;
    PassState state_;
    std::string glyphs_;
    float scale_ = 1.0f;
    float passScale_ = 1.0f;  // the scale of the latest pass
    float fontScale_ = 1.0f;  // the scale the font was rasterised for
    bool drawn_ = false;
    bool wantsKeyboard_ = false;
};

}  // namespace engine
