/*
 * Draws five debug pages in immediate mode. Each call reads its values afresh, prints them as
 * label and value lines, and acts on a button within the pass that reports the press. The
 * functions keep no state between calls, so they can be called in any order.
 */
#include "debug/pages/InfoPages.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/immediate/Gui.h"
#include "engine/input/Screen.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/ResourceLoader.h"

namespace bloomhold {
namespace {

using engine::Gui;

// Looks the application up from the current engine on each call instead of keeping a reference.
engine::Application& App() { return engine::Application::Of(engine::Engine::Current()); }

void Line(const char* label, const std::string& value) { Gui::Label(std::string(label) + value); }

}  // namespace

void DrawMemoryPage() {
    Gui::Label("Memory Information");
    Gui::BeginBox();
    Gui::EndBox();
    if (Gui::Button("卸载未使用的资源", 30.0f)) {
        ResourceLoader::ClearCache();
        Dbg::Log("unused assets unloaded");
    }
    // Memory is freed as soon as nothing holds it; there is no collector to run.
    if (Gui::Button("使用GC垃圾回收", 30.0f)) Dbg::Log("nothing to collect: memory is freed when its last user lets go");
}

void DrawSystemPage() {
    const engine::SystemReport sys = engine::Application::System();
    const engine::GraphicsInfo& gpu = App().Graphics();
    Gui::Label("System Information");
    Gui::BeginScrollView("system", 0.0f, true);
    Line("操作系统：", sys.operatingSystem);
    Line("系统内存：", std::to_string(sys.systemMemoryMb) + "MB");
    Line("处理器：", sys.processorType);
    Line("处理器数量：", std::to_string(sys.processorCount));
    Line("显卡：", gpu.deviceName);
    Line("显卡类型：", gpu.deviceType);
    Line("显存：", std::to_string(gpu.memoryMb) + "MB");
    Line("显卡标识：", gpu.deviceId);
    Line("显卡供应商：", gpu.vendor);
    Line("显卡供应商标识码：", gpu.vendorId);
    Line("设备模式：", sys.deviceModel);
    Line("设备名称：", sys.deviceName);
    Line("设备类型：", sys.deviceType);
    // The unique identifier would follow the player across apps: never shown.
    Line("设备标识：", "(hidden)");
    Gui::EndScrollView();
}

void DrawScreenPage() {
    Gui::Label("Screen Information");
    Gui::BeginBox();
    // The cast drops the fraction, so 326.7 shows as 326.
    Line("DPI：", std::to_string(static_cast<int>(engine::Screen::Dpi())));
    Line("分辨率：", std::to_string(engine::Screen::Width()) + " x " + std::to_string(engine::Screen::Height()));
    Gui::EndBox();
    if (Gui::Button("全屏", 30.0f)) {
        engine::Application& app = App();
        // Keeps the present width and height and flips only the full-screen flag. A false result
        // means no switch took place, and is logged.
        if (!app.SetResolution(engine::Screen::Width(), engine::Screen::Height(), !app.FullScreen()))
            Dbg::Log("full screen: there is no window to switch");
    }
}

void DrawQualityPage() {
    engine::Application& app = App();
    const auto& names = app.QualityNames();
    // Read once at the top: the text and both buttons work from this level. Pressing the lower
    // button at level 2 asks for 1, and the text follows on the next pass. The level also indexes
    // the names, so it must lie within them.
    const int level = app.QualityLevel();
    std::string text = "图形质量：" + names[static_cast<std::size_t>(level)];
    // The lowest level is tested first, so with a single quality level the text carries only the
    // "lowest" mark.
    if (level == 0) text += " [最低]";
    else if (level == static_cast<int>(names.size()) - 1) text += " [最高]";
    Gui::Label("Quality Information");
    Gui::BeginBox();
    Gui::Label(text);
    Gui::EndBox();
    if (Gui::Button("降低一级图形质量", 30.0f)) app.SetQualityLevel(level - 1);
    if (Gui::Button("提升一级图形质量", 30.0f)) app.SetQualityLevel(level + 1);
}

void DrawEnvironmentPage() {
    Gui::Label("Environment Information");
    Gui::BeginBox();
    Line("项目名称：", engine::Application::ProductName());
    Line("项目版本：", engine::Application::Version());
    Line("引擎版本：", engine::Application::EngineVersion());
    Line("公司名称：", engine::Application::CompanyName());
    Gui::EndBox();
    if (Gui::Button("退出程序", 30.0f)) App().Quit();
}

}  // namespace bloomhold
