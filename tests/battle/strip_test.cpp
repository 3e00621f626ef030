// The mission strip: the layout per mission (marker, boss tag, label, picture), the rebirth
// flag, the marker's walk up to mission 5, the slide from mission 6 on and the tutorial.
#include <tuple>

#include "battle/progress/MissionProgress.h"
#include "battle/ui/MainScreenParts.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/pools/AtlasUtil.h"
#include "skills_test_support.h"

namespace battle_test {
namespace {

using bloomhold::MissionProgress;

// Drives the mission strip through progress data and checks what it shows. A test sets the current
// mission first and then calls InitDisplay, which lays the strip out at once, or Slide, which
// moves it there over game time, so the runner must advance before the end state is checked.
// Marker, boss tag and flag hang under nodes, and nodes stand on slots, so the tests find an
// item's slot through its parent. From mission 6 on the marker keeps slot 4, which makes slot 0
// stand for the current mission minus 4.
class StripTest : public BattleTest {
protected:
    // The table row is changed before the parts are built and before any layout, so every test
    // sees mission 50 with its own picture and the other bosses as the tables give them.
    void SetUp() override {
        BattleTest::SetUp();
        // Mission 50's boss shows a picture of its own.
        bloomhold::EnemyInfo& boss = Tables().enemyInfos.At(Tables().missionInfos.At(50).enemyIds.front());
        boss.atlasName = "Atlas/Pet";
        boss.progressSpriteName = "pet02";
        engine::GameObject& screen = Scene().CreateObject("MainScreen");
        screen.AddRectTransform();
        parts_ = bloomhold::BuildMainScreenBattleParts(screen);
        Runner().Step();
    }

    MissionProgress& Strip() { return *parts_.missionProgress; }
    const bloomhold::MissionProgressRefs& Parts() { return Strip().Refs(); }

    // The slot of the node `object` hangs under.
    std::int32_t SlotUnder(const engine::GameObject& object) { return Strip().SlotOf(*object.Parent()); }

    std::string Label() { return Parts().bossMissionTxt->GetText(); }
    // Tells the pictures apart by comparing with the shared small sprite, so any other sprite
    // counts as the boss's own.
    bool BigPicture() { return Parts().bossIcon->GetSprite() != Parts().smallBossSp; }

    // The mission must be set before InitDisplay, which takes it from the progress data.
    void At(int mission) {
        Progress().CurMission.SetValue(mission);
        Strip().InitDisplay();
    }

    bloomhold::MainScreenBattleRefs parts_;
};

// The boss tag goes to the first multiple of ten among the ten slots. At mission 52 the slots
// stand for 48 to 57, so boss 50 is on slot 2; at 55 they stand for 51 to 60, so the tag jumps to
// slot 9 and the label to 60.
TEST_F(StripTest, TheLayoutFollowsTheMission) {
    // mission, marker slot, boss tag slot, boss label, own picture
    const std::vector<std::tuple<int, int, int, int, bool>> cases = {
        {1, 0, 9, 10, false},  {3, 2, 9, 10, false},  {5, 4, 9, 10, false},  {6, 4, 8, 10, false},
        {10, 4, 4, 10, false}, {52, 4, 2, 50, true},  {54, 4, 0, 50, true},  {55, 4, 9, 60, false},
        {57, 4, 7, 60, false}, {60, 4, 4, 60, false}, {93, 4, 1, 90, false},
    };
    for (const auto& [mission, marker, tag, label, big] : cases) {
        SCOPED_TRACE(mission);
        At(mission);
        EXPECT_EQ(Strip().CurSlotIndex(), marker);
        EXPECT_EQ(SlotUnder(*Parts().curMissionTr), marker);
        EXPECT_EQ(SlotUnder(*Parts().bossTr), tag);
        EXPECT_EQ(Label(), std::to_string(label));
        EXPECT_EQ(BigPicture(), big);
        EXPECT_EQ(Parts().curMissionTxt->GetText(), std::to_string(mission));
        // Every node stands on its slot.
        for (std::size_t i = 0; i < Strip().MissionList().size(); ++i)
            EXPECT_EQ(Strip().MissionList()[i]->transform().Position(), Strip().SlotPositions()[i]);
    }
    // The loop ended on mission 93, so the strip is laid out again for a mission whose tag shows
    // boss 50.
    At(52);
    EXPECT_EQ(Parts().bossIcon->GetSprite(), bloomhold::AtlasUtil::GetSprite("Atlas/Pet", "pet02"));
}

// With a last mission of 120, for example, the strip is laid out for 147. Its slots stand for 143
// to 152, so the tag reads 150, a mission without a row to take a picture from.
TEST_F(StripTest, ABossBeyondTheLastMissionShowsTheSmallPicture) {
    const int last = Tables().LastMission();
    // The capture has to exist before the layout runs, or the message would be missed.
    engine::LogCapture log;
    At(last - last % 50 + 47);  // its boss label is the next fiftieth, which has no row
    EXPECT_EQ(Label(), std::to_string(last - last % 50 + 50));
    EXPECT_FALSE(BigPicture());
    EXPECT_TRUE(log.Contains("no MissionInfo row"));
}

// The flag stands for the mission of the last rebirth and shows only while that mission lies one
// to four ahead of the current one.
TEST_F(StripTest, TheRebirthFlagMarksAMissionOneToFourAhead) {
    Progress().LastRebornMission.SetValue(60);
    At(57);
    ASSERT_TRUE(Parts().flagTr->ActiveSelf());
    // Mission 60 is three ahead of 57, so the flag is three slots right of the marker: 4 + 3 = 7.
    EXPECT_EQ(SlotUnder(*Parts().flagTr), 7);
    EXPECT_EQ(Parts().flagTxt->GetText(), "60");
    // These are the cases just outside the range: five ahead, the mission itself, and one already
    // passed.
    for (int mission : {55, 60, 61}) {
        SCOPED_TRACE(mission);
        At(mission);
        EXPECT_FALSE(Parts().flagTr->ActiveSelf());
    }
    At(59);
    EXPECT_TRUE(Parts().flagTr->ActiveSelf());
    EXPECT_EQ(SlotUnder(*Parts().flagTr), 5);
}

// The slot index changes as soon as Slide is called, while the marker changes its parent only on
// arrival. Code that needs the marker's real place during the walk must not rely on the index.
TEST_F(StripTest, UpToMissionFiveTheMarkerWalksToTheNextNode) {
    At(2);
    Progress().CurMission.SetValue(3);
    Strip().Slide();
    EXPECT_EQ(Strip().CurSlotIndex(), 2);
    EXPECT_EQ(SlotUnder(*Parts().curMissionTr), 1);  // still on its way
    Runner().RunForGameSeconds(0.25);
    EXPECT_EQ(SlotUnder(*Parts().curMissionTr), 2);
    EXPECT_EQ(Parts().curMissionTr->transform().Position(), Strip().SlotPositions()[2]);
    EXPECT_EQ(Parts().curMissionTxt->GetText(), "3");
}

// A slide reuses the nodes instead of creating any: the list turns by one, so the leftmost node
// goes to the end and the former spare fills the last slot.
TEST_F(StripTest, FromMissionSixEveryClearSlidesTheStripOneNodeLeft) {
    At(57);
    const std::vector<engine::Ref<engine::GameObject>> before = Strip().MissionList();
    // The tag's node is kept to show later that the tag rode along with it and was not hung under
    // another one.
    engine::GameObject* tagNode = Parts().bossTr->Parent();
    Progress().CurMission.SetValue(58);
    Strip().Slide();
    EXPECT_FALSE(Parts().curMissionTr->ActiveSelf());
    Runner().RunForGameSeconds(0.5);
    EXPECT_FALSE(Strip().IsSliding());

    const auto& after = Strip().MissionList();
    ASSERT_EQ(after.size(), before.size());
    // Nodes are compared by address, since equal positions alone would not prove that the same
    // objects moved.
    for (std::size_t i = 0; i + 1 < before.size(); ++i) EXPECT_EQ(after[i].Get(), before[i + 1].Get());
    EXPECT_EQ(after.back().Get(), before.front().Get());
    // All ten slots filled and standing; the node that left is the shrunk spare.
    for (int slot = 0; slot < MissionProgress::kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const engine::Transform& node = after[static_cast<std::size_t>(slot)]->transform();
        EXPECT_EQ(node.Position(), Strip().SlotPositions()[static_cast<std::size_t>(slot)]);
        EXPECT_FLOAT_EQ(node.LocalScale().x, 1.0f);
    }
    EXPECT_FLOAT_EQ(after.back()->transform().LocalScale().x, 0.0f);
    // The spare waits at slot 0's position, where it left the row, and its zero scale keeps it
    // from covering the node now standing there.
    EXPECT_EQ(after.back()->transform().Position(), Strip().SlotPositions()[0]);
    // The marker sits on slot 4 again; the boss tag moved left with its node.
    EXPECT_TRUE(Parts().curMissionTr->ActiveSelf());
    EXPECT_EQ(SlotUnder(*Parts().curMissionTr), 4);
    EXPECT_EQ(Parts().bossTr->Parent(), tagNode);
    // At mission 58 the slots stand for 54 to 63, so boss 60 has gone from slot 7 to slot 6.
    EXPECT_EQ(SlotUnder(*Parts().bossTr), 6);
    EXPECT_EQ(Label(), "60");
    EXPECT_EQ(Parts().curMissionTxt->GetText(), "58");
}

// Only Slide brings a hidden strip back; InitDisplay updates the layout without touching its
// visibility.
TEST_F(StripTest, ABossMissionHidesTheStripUntilTheNextSlide) {
    At(59);
    Progress().CurMission.SetValue(60);
    Strip().Hide();
    EXPECT_FALSE(Strip().gameObject().ActiveSelf());
    Strip().InitDisplay();  // the boss fight's success lays it out, still hidden
    EXPECT_FALSE(Strip().gameObject().ActiveSelf());
    Progress().CurMission.SetValue(61);
    Strip().Slide();
    EXPECT_TRUE(Strip().gameObject().ActiveSelf());
    Runner().RunForGameSeconds(0.5);
    EXPECT_EQ(Label(), "60");
    // At mission 61 slot 0 stands for 57, so the boss just beaten is still in the row, on slot 3.
    EXPECT_EQ(SlotUnder(*Parts().bossTr), 3);
}

// The first layout is remembered in a preference, and a strip built after that gets adjusted
// positions even within the same process.
TEST_F(StripTest, OnTheTabletLayoutOnlyTheFirstRunEverTakesThePlainSlotPositions) {
    auto build = [this](const std::string& name) -> MissionProgress& {
        engine::GameObject& strip = Scene().CreateObject(name);
        engine::GameObject& content = Scene().CreateObject("Content", &strip);
        for (int i = 0; i < 11; ++i)
            Scene().CreateObject("Node" + std::to_string(i), &content).transform().SetPosition({static_cast<float>(i), 2.0f, 0.0f});
        bloomhold::MissionProgressRefs refs;
        refs.missionContent = &content;
        refs.tabletLayout = true;
        refs.deviceAspect = 0.75f;
        refs.standardAspect = 0.5f;
        return strip.AddComponent<MissionProgress>(std::move(refs));
    };
    // A mission above 0 is needed here, because InitDisplay does nothing during the tutorial.
    Progress().CurMission.SetValue(20);
    MissionProgress& first = build("FirstRun");
    first.InitDisplay();
    EXPECT_EQ(first.SlotPositions()[4], (engine::Vec3{4.0f, 2.0f, 0.0f}));
    // The key has to match the stored spelling exactly, or this would read the default false.
    EXPECT_TRUE(bloomhold::BoolPref("MissionPorgressInit", false).GetValue());
    MissionProgress& later = build("LaterRun");
    later.InitDisplay();
    // The same node layout gave slot 4 the position (4, 2) in the first run.
    EXPECT_EQ(later.SlotPositions()[4], (engine::Vec3{3.0f, 2.1f, 0.0f}));
}

// Missions of 0 and below are the tutorial. Both calls return without setting the strip up, so the
// mission text keeps the value it was built with.
TEST_F(StripTest, TheTutorialLeavesTheStripAlone) {
    for (int mission : {0, -3}) {
        Progress().CurMission.SetValue(mission);
        Strip().InitDisplay();
        Strip().Slide();
    }
    EXPECT_FALSE(Strip().IsInitialized());
    EXPECT_EQ(Parts().curMissionTxt->GetText(), "1");
}

}  // namespace
}  // namespace battle_test
