// The pages about the app and the device, headless: filled with what is known, never a
// crash, never the device's identifier; the quality steps stop at their ends and the quit
// button quits as the app would.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "PanelStage.h"

namespace {

using panel_test::Kind;
using panel_test::PanelStage;

bool HasLabelStarting(const PanelStage& stage, std::string_view start) {
    for (const auto& text : stage.Texts(Kind::Label))
        if (text.starts_with(start)) return true;
    return false;
}

TEST(DebugPages, EveryPageDrawsHeadlessWithItsLines) {
    PanelStage stage;
    const struct {
        const char* button;
        std::vector<const char*> lines;
    } pages[] = {
        {"内存", {"Memory Information"}},
        {"系统", {"System Information", "操作系统：", "系统内存：", "处理器数量：", "显卡：", "设备标识：(hidden)"}},
        {"屏幕", {"Screen Information", "DPI：420", "分辨率：1080 x 1920"}},
        {"画质", {"Quality Information", "图形质量："}},
        {"环境", {"Environment Information", "项目名称：Bloomhold", "项目版本：", "公司名称："}},
    };
    for (const auto& page : pages) {
        stage.Open(page.button);
        for (const char* line : page.lines) EXPECT_TRUE(HasLabelStarting(stage, line)) << page.button << ": " << line;
    }
    // Headless there is no window to switch to full screen; the press does nothing.
    stage.Open("屏幕");
    stage.Click(Kind::Button, "全屏");
    EXPECT_FALSE(engine::Application::Of(stage.runner.engine()).FullScreen());
}

TEST(DebugPages, QualityStepsDownToTheLowestAndUpToTheHighestAndMarksThem) {
    PanelStage stage;
    stage.Open("画质");
    for (int i = 0; i < 8; ++i) stage.Click(Kind::Button, "降低一级图形质量");
    EXPECT_EQ(engine::Application::Of(stage.runner.engine()).QualityLevel(), 0);
    EXPECT_NO_THROW(stage.Find(Kind::Label, "图形质量：Very Low [最低]"));
    for (int i = 0; i < 8; ++i) stage.Click(Kind::Button, "提升一级图形质量");
    EXPECT_NO_THROW(stage.Find(Kind::Label, "图形质量：Ultra [最高]"));
}

TEST(DebugPages, QuitEndsTheAppAtTheEndOfTheFrame) {
    PanelStage stage;
    stage.Open("环境");
    EXPECT_FALSE(stage.runner.engine().HasQuit());
    stage.Click(Kind::Button, "退出程序");
    EXPECT_TRUE(stage.runner.engine().HasQuit());
}

}  // namespace
