// The data page: every stored value the panel edits, in order, and edits through the text
// field and "修改" as a developer types them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/immediate/GuiInput.h"
#include "engine/prefs/Prefs.h"
#include "PanelStage.h"

namespace {

using panel_test::Kind;
using panel_test::PanelStage;

// Clicks the row's field, types `text` and presses the row's "修改".
void Edit(PanelStage& stage, std::string_view label, std::string_view text) {
    stage.Click(stage.Next(Kind::TextField, stage.Find(Kind::Label, label)));
    stage.ui.Input().Text(text);
    stage.runner.Step();
    stage.Click(stage.Next(Kind::Button, stage.Find(Kind::Label, label)));
}

// The value column of the row (the label right after the row's own).
std::string ValueOf(const PanelStage& stage, std::string_view label) {
    return stage.Next(Kind::Label, stage.Find(Kind::Label, label)).text;
}

TEST(DebugDataPage, ListsTheNineteenStoredValuesInOrder) {
    PanelStage stage;
    stage.Click(stage.FpsButton());
    const auto labels = stage.Texts(Kind::Label);
    const std::vector<std::string> rows = {
        "是否解锁全部引导", "解锁的宠物Id", "当前宠物等级", "上场宠物", "振动时间(秒)", "振动间隔(秒)", "玩家等级",
        "玩家Id", "关卡等级", "是否是强制买量1是0否", "当前金币", "当前钻石", "当前星星", "在线时间",
        "当前关卡时间", "重生时间", "生成激素怪关卡 ", "技能位置", "技能等级"};
    std::vector<std::string> found;
    for (const auto& text : labels)
        if (std::find(rows.begin(), rows.end(), text) != rows.end()) found.push_back(text);
    EXPECT_EQ(found, rows);
    EXPECT_EQ(stage.cheat->Data().Rows().size(), 19u);
    EXPECT_EQ(ValueOf(stage, "当前金币"), "0");
    EXPECT_EQ(ValueOf(stage, "是否解锁全部引导"), "False");
}

TEST(DebugDataPage, TypingFiveThousandIntoTheCoinsAndPressingEditStoresIt) {
    PanelStage stage;
    stage.Click(stage.FpsButton());
    Edit(stage, "当前金币", "5000");
    EXPECT_EQ(engine::Prefs::Current().GetString("CurCoin", ""), "5000");
    stage.runner.Step();
    EXPECT_EQ(ValueOf(stage, "当前金币"), "5000");
}

TEST(DebugDataPage, ATextThatDoesNotParseStoresNothingAndTheRowSaysWhy) {
    PanelStage stage;
    stage.Click(stage.FpsButton());
    const std::string before = ValueOf(stage, "关卡等级");
    Edit(stage, "关卡等级", "ten");
    stage.runner.Step();
    EXPECT_EQ(ValueOf(stage, "关卡等级"), before);
    EXPECT_FALSE(engine::Prefs::Current().HasKey("CurMission"));
    const auto& rows = stage.cheat->Data().Rows();
    const auto row = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.label == "关卡等级"; });
    ASSERT_NE(row, rows.end());
    EXPECT_THAT(row->problem, testing::HasSubstr("ten"));
    EXPECT_NO_THROW(stage.Find(Kind::Label, row->problem));

    // A good text afterwards stores and the note goes.
    Edit(stage, "关卡等级", "12");
    stage.runner.Step();
    EXPECT_EQ(ValueOf(stage, "关卡等级"), "12");
    EXPECT_TRUE(row->problem.empty());
}

}  // namespace
