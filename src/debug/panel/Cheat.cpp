/*
 * Runs the debug window from registration to drawing. Enabling the object adds it to the engine's
 * immediate-mode UI as a pass and disabling removes it; Start decides whether the object stays
 * active at all. Every OnGui then opens the window with windowRect_, lets the toolbar handle
 * clicks and draws the page that section_ names. The toolbar is what changes section_ and
 * windowRect_, so a new page shows in the same pass, while a new window size is used when the next
 * OnGui opens the window.
 */
#include "debug/panel/Cheat.h"

#include "debug/data/CheatRows.h"
#include "debug/pages/InfoPages.h"
#include "debug/panel/PanelTexts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/immediate/Gui.h"
#include "engine/input/Screen.h"

namespace bloomhold {
namespace {

using engine::Gui;

constexpr float kButtonHeight = 30.0f;

}  // namespace

std::string PanelGlyphTexts() {
    // The literals join into one string. A non-Latin label or page text added to the panel must be
    // added here too, since this string is what Init asks the UI to have glyphs for.
    std::string all =
        "数据输出内存系统屏幕画质环境是否显示详情修改卸载未使用的资源使用GC垃圾回收"
        "操作系统：系统内存：处理器：处理器数量：显卡：显卡类型：显存：显卡标识：显卡供应商：显卡供应商标识码："
        "设备模式：设备名称：设备类型：设备标识：DPI：分辨率：全屏图形质量：[最低][最高]降低一级图形质量提升一级图形质量"
        "项目名称：项目版本：引擎版本：公司名称：退出程序";
    for (const CheatRow& row : CheatRows()) all.append(row.label);
    return all;
}

void Cheat::Init() {
    SingletonComponent<Cheat>::Init();
    engine::ImmediateUi& ui = engine::ImmediateUi::Of(engine::Engine::Current());
    ui.SetScale(kGuiScale);
    ui.WantGlyphs(PanelGlyphTexts());
}

void Cheat::OnEnable() { engine::ImmediateUi::Of(engine::Engine::Current()).AddPass(*this); }

void Cheat::OnDisable() {
    // With no current UI there is no pass list to leave, so removal is skipped.
    if (auto* ui = engine::ImmediateUi::CurrentOrNull()) ui->RemovePass(*this);
}

void Cheat::Start() {
    started_ = true;
    // Hooking comes before the object is hidden, and this class hooks nowhere else: calling
    // SetEnable(true) after Start brings drawing and counting but no hook.
    if (enable_) console_.Hook();
    if (!showAtStart_) gameObject().SetActive(false);
}

void Cheat::Update() {
    // Unscaled time keeps the rate true when game time is slowed or stopped.
    if (enable_) fps_.Tick(engine::Engine::Current().clock().UnscaledDeltaTime());
}

void Cheat::Show() {
    // Before Start the object would still be hidden by it, so the wish is stored; afterwards
    // activating the object is enough.
    if (!started_) showAtStart_ = true;
    gameObject().SetActive(true);
}

void Cheat::Hide() {
    // Also cancels an earlier Show() or ShowAtStart() that Start has not acted on yet.
    showAtStart_ = false;
    gameObject().SetActive(false);
}

void Cheat::ToggleShown() {
    if (Shown()) Hide();
    else Show();
}

// Until Start has run, an active object counts as shown only if Start is going to leave it active.
bool Cheat::Shown() const { return gameObject().ActiveInHierarchy() && (started_ || showAtStart_); }

void Cheat::InitRects() {
    // The guard also protects windowRect_: a second run would collapse an expanded window.
    if (rectsComputed_) return;
    // Pixels over scale give UI units: a 1920 x 1080 screen becomes 768 x 432.
    expandedRect_ = {0, 0, static_cast<float>(engine::Screen::Width()) / kGuiScale,
                     static_cast<float>(engine::Screen::Height()) / kGuiScale};
    collapsedRect_ = {0, 0, 250.0f / kGuiScale, 150.0f / kGuiScale};
    windowRect_ = collapsedRect_;
    rectsComputed_ = true;
}

void Cheat::OnGui() {
    InitRects();
    engine::ImmediateUi::Of(engine::Engine::Current()).SetScale(kGuiScale);
    if (!enable_) return;
    // The window cannot be dragged, so its rectangle is the one the toolbar last chose.
    Gui::BeginWindow(0, windowRect_, "DEBUGGER");
    DrawWindow();
    (void)Gui::EndWindow();
}

void Cheat::DrawWindow() {
    // The toolbar comes first so that the switch below sees the section just clicked. False means
    // the window is, or has just been, collapsed and has no page.
    if (!DrawToolbar()) return;
    switch (section_) {
        case DebugSection::FPS: break;
        case DebugSection::Console: console_.Draw(); break;
        case DebugSection::PlayerData: data_.Draw(); break;
        case DebugSection::Memory: DrawMemoryPage(); break;
        case DebugSection::System: DrawSystemPage(); break;
        case DebugSection::Screen: DrawScreenPage(); break;
        case DebugSection::Quality: DrawQualityPage(); break;
        case DebugSection::Environment: DrawEnvironmentPage(); break;
    }
}

void Cheat::SectionButton(const char* label, DebugSection section) {
    if (Gui::Button(label, kButtonHeight)) section_ = section;
}

bool Cheat::DrawToolbar() {
    Gui::BeginVertical();
    if (section_ == DebugSection::FPS) {
        // While collapsed, this button is the whole window. The vertical group must be closed on
        // this early return as well, to match the Begin above.
        if (!fps_.DrawButton("fps")) {
            Gui::EndVertical();
            return false;
        }
        // The click falls through to the full toolbar below, so the data page is drawn in this
        // same pass.
        section_ = DebugSection::PlayerData;
        windowRect_ = expandedRect_;
    }
    Gui::BeginHorizontal();
    // In the pass that expands the window the FPS button is drawn twice, hence an id different
    // from the first one.
    if (fps_.DrawButton("fps-row")) {
        section_ = DebugSection::FPS;
        windowRect_ = collapsedRect_;
    }
    SectionButton("数据", DebugSection::PlayerData);
    SectionButton("输出", DebugSection::Console);
    Gui::EndHorizontal();
    Gui::BeginHorizontal();
    SectionButton("内存", DebugSection::Memory);
    SectionButton("系统", DebugSection::System);
    SectionButton("屏幕", DebugSection::Screen);
    Gui::EndHorizontal();
    Gui::BeginHorizontal();
    SectionButton("画质", DebugSection::Quality);
    SectionButton("环境", DebugSection::Environment);
    Gui::EndHorizontal();
    Gui::EndVertical();
    return section_ != DebugSection::FPS;
}

}  // namespace bloomhold
