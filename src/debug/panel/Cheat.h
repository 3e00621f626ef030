#pragma once
// Cheat: the developer's debug window, drawn with the engine's immediate-mode UI at 2.5
// pixels per unit. Before its first frame it hooks its console to the engine log (when
// Enable) and hides its own object; nothing in the game shows it again. A developer does:
// ShowAtStart() before that first frame keeps it shown, Show()/Hide()/ToggleShown() later.
// While shown and Enable it counts frames and draws the window "DEBUGGER": collapsed to the
// FPS button (100 x 60 units at the top-left corner), or, after a click on it, expanded over
// the whole screen with the toolbar and the page of `Section()`. The console goes on
// collecting while the window is hidden.

#include "debug/console/ConsolePanel.h"
#include "debug/data/DataPanel.h"
#include "debug/panel/DebugSection.h"
#include "debug/panel/FpsPanel.h"
#include "engine/core/Math.h"
#include "engine/immediate/ImmediateUi.h"
#include "foundation/core/SingletonComponent.h"

namespace bloomhold {

class Cheat final : public SingletonComponent<Cheat>, public engine::ImmediatePass {
public:
    static constexpr float kGuiScale = 2.5f;

    // The panel as a whole: off, it neither hooks the console nor draws (set before its first
    // frame to keep the console unhooked).
    bool Enable() const { return enable_; }
    void SetEnable(bool enable) { enable_ = enable; }

    DebugSection Section() const { return section_; }
    // The window's rectangle in UI units; the collapsed and expanded ones once worked out.
    engine::Rect WindowRect() const { return windowRect_; }
    engine::Rect CollapsedRect() const { return collapsedRect_; }
    engine::Rect ExpandedRect() const { return expandedRect_; }

    FpsPanel& Fps() { return fps_; }
    ConsolePanel& Console() { return console_; }
    DataPanel& Data() { return data_; }

    // Keeps the panel shown past its first frame (the program's --debug-panel).
    void ShowAtStart() { showAtStart_ = true; }
    void Show();
    void Hide();
    void ToggleShown();
    bool Shown() const;

    void OnGui() override;

protected:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void InitRects();
    void DrawWindow();
    // False when the collapsed window ends after the FPS button.
    bool DrawToolbar();
    void SectionButton(const char* label, DebugSection section);

    bool enable_ = true;
    bool showAtStart_ = false;
    bool started_ = false;
    DebugSection section_ = DebugSection::FPS;
    engine::Rect windowRect_{0, 0, 100, 60};
    engine::Rect expandedRect_;
    engine::Rect collapsedRect_;
    bool rectsComputed_ = false;
    FpsPanel fps_;
    ConsolePanel console_;
    DataPanel data_;
};

}  // namespace bloomhold
