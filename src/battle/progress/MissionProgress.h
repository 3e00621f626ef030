#pragma once
// MissionProgress: the strip of mission nodes on the main screen. Ten slots, numbered 0 (left) to
// 9: for missions 1 to 5 they stand for missions 1 to 10 and the marker walks along them; from
// mission 6 on the current mission sits in slot 4 and every clear slides the whole strip one node
// to the left. A boss tag sits on the node of the nearest boss mission (the small boss picture,
// or the boss's own picture on every fiftieth mission) and a flag marks the mission of the last
// rebirth when it lies one to four missions ahead. The main screen calls InitDisplay when it
// starts and at every Idle and FightSucceed, Hide at a Clear onto a boss mission and Slide at
// every other Clear. Nothing happens while "CurMission" is below 1 (the tutorial).
//
// Layout: the children of missionContent are the nodes, left to right; their world positions
// when first read are the slots. A layout with one node more than the ten slots keeps the extra
// node shrunk as a spare, so all ten slots stay filled after a slide; with exactly ten the last
// slot stays empty after a slide. The marker is parented under the node of the current slot.
// A boss mission without a MissionInfo row (beyond the last mission) shows the small picture.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"
#include "foundation/core/CachedComponent.h"
#include "foundation/prefs/ScalarPrefs.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bloomhold {

struct MissionProgressRefs {
    engine::Ref<engine::GameObject> bossTr;         // the boss tag
    engine::Ref<engine::GameObject> curMissionTr;   // the current-mission marker
    engine::Ref<engine::Image> bossIcon;            // picture of the boss tag
    engine::Ref<engine::Text> bossMissionTxt;
    engine::Ref<engine::Text> curMissionTxt;
    engine::Ref<engine::Text> flagTxt;
    engine::SpritePtr smallBossSp;                  // ordinary boss picture
    engine::Ref<engine::GameObject> missionContent; // parent of the nodes, left to right
    engine::Ref<engine::GameObject> flagTr;         // the rebirth flag
    // The screen controller's tablet layout and its canvas aspects.
    bool tabletLayout = false;
    float deviceAspect = 1.0f;
    float standardAspect = 1.0f;
};

class MissionProgress : public CachedComponent {
public:
    static constexpr std::int32_t kSlotCount = 10;
    static constexpr std::int32_t kCurrentSlot = 4;
    static constexpr float kMarkerSeconds = 0.2f;
    static constexpr float kStepSeconds = 0.1f;

    MissionProgress() = default;
    explicit MissionProgress(MissionProgressRefs refs) : refs_(std::move(refs)) {}

    void InitDisplay();
    void Slide();
    void Hide();

    // The boss label shown for `mission`: the multiple of ten above it when its last digit is 5
    // or more or it is below 10, else the multiple of ten at or below it.
    static std::int32_t BossLabel(std::int32_t mission);
    // The slot of the boss tag laid out by InitDisplay.
    static std::int32_t BossSlot(std::int32_t mission);

    std::int32_t CurSlotIndex() const { return curSlotIndex_; }
    bool IsInitialized() const { return isInitialized_; }
    const std::vector<engine::Ref<engine::GameObject>>& MissionList() const { return missionList_; }
    const std::vector<engine::Vec3>& SlotPositions() const { return slotPositions_; }
    // The node's slot in the current order, or -1.
    std::int32_t SlotOf(const engine::GameObject& node) const;
    bool IsSliding() const { return slide_.IsRunning(); }
    const MissionProgressRefs& Refs() const { return refs_; }

private:
    void InitSlots();
    void RefreshBossNode();
    void RefreshRebornFlag();
    void AttachMarker(std::int32_t slot);
    engine::GameObject* Node(std::int32_t slot) const;
    engine::Routine MoveRoutine();

    MissionProgressRefs refs_;
    std::vector<engine::Ref<engine::GameObject>> missionList_;
    std::vector<engine::Vec3> slotPositions_;
    std::int32_t curSlotIndex_ = 0;
    bool isInitialized_ = false;
    BoolPref initPref_{"MissionPorgressInit", false};
    engine::RoutineHandle slide_;
};

}  // namespace bloomhold
