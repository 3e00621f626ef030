/*
 * Draws the mission strip from the stored mission number. slotPositions_ holds fixed places read
 * once, while missionList_ holds the nodes in their current order, so node i belongs at position i
 * and a slide ends by rotating the list. InitDisplay puts everything in place at once, whereas
 * Slide animates the step to the next mission; whichever runs first also reads the slots. Marker,
 * boss tag and flag are children of nodes and move along with them.
 */
#include "battle/progress/MissionProgress.h"

#include <string>

#include "UIFrameWork/scene/NullSafe.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/AtlasUtil.h"
#include "foundation/stores/PlayerProgress.h"
#include "foundation/tables/ConfigTables.h"

namespace bloomhold {

namespace {

using null_safe::SetLabel;
using null_safe::SetShown;

std::int32_t StoredMission() { return PlayerProgress::Instance().CurMission.GetValue(); }

// The picture of a fiftieth boss, or null when its rows or sprite are missing.
engine::SpritePtr BigBossSprite(std::int32_t bossMission) {
    const ConfigTables& tables = ConfigTables::Get();
    const MissionInfo* mission = tables.missionInfos.Find(bossMission);
    if (mission == nullptr || mission->enemyIds.empty()) {
        Dbg::LogErrorFormat("MissionProgress: no MissionInfo row with a zombie for boss mission {0}", bossMission);
        return nullptr;
    }
    // The first enemy listed for the mission supplies the boss picture.
    const EnemyInfo* enemy = tables.enemyInfos.Find(mission->enemyIds.front());
    if (enemy == nullptr) {
        Dbg::LogErrorFormat("MissionProgress: no EnemyInfo row {0} for boss mission {1}", mission->enemyIds.front(), bossMission);
        return nullptr;
    }
    return AtlasUtil::GetSprite(enemy->atlasName, enemy->progressSpriteName);
}

}  // namespace

// Examples: 3 and 7 give 10, 24 gives 20, 25 gives 30, and 30 stays 30.
std::int32_t MissionProgress::BossLabel(std::int32_t mission) {
    const std::int32_t digit = mission % 10;
    if (digit >= 5 || mission < 10) return mission - digit + 10;
    return mission - digit;
}

// With the current mission in slot 4, the boss lies at 4 plus its distance. Mission 17 has boss 20
// three ahead: (14 - 7) % 10 = 7. Mission 24 has boss 20 four behind: (14 - 4) % 10 = 0. Up to
// mission 5 the strip shows 1 to 10, so boss 10 is in the last slot. The cases must match
// BossLabel, or tag and number disagree.
std::int32_t MissionProgress::BossSlot(std::int32_t mission) {
    if (mission <= 5) return kSlotCount - 1;
    return (14 - mission % 10) % 10;
}

engine::GameObject* MissionProgress::Node(std::int32_t slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= missionList_.size()) return nullptr;
    return missionList_[static_cast<std::size_t>(slot)].Get();
}

std::int32_t MissionProgress::SlotOf(const engine::GameObject& node) const {
    for (std::size_t i = 0; i < missionList_.size(); ++i)
        if (missionList_[i].Get() == &node) return static_cast<std::int32_t>(i);
    return -1;
}

void MissionProgress::InitSlots() {
    // Set before the content check, so a missing missionContent leaves both lists empty and is not
    // tried again.
    isInitialized_ = true;
    engine::GameObject* content = refs_.missionContent.Get();
    if (content == nullptr) return;
    // The tablet layout takes plain positions on the very first run of a device and scaled ones
    // on every later run.
    bool scaled = false;
    if (refs_.tabletLayout) {
        if (!initPref_.GetValue()) initPref_.SetValue(true);
        else scaled = true;
    }
    // A standardAspect of 1.5 stretches y by 1.15; x is multiplied by deviceAspect itself.
    const engine::Vec3 factor{refs_.deviceAspect, refs_.standardAspect * 0.1f + 1.0f, 1.0f};
    // Both lists grow together, which makes index i mean the same slot in each. The positions must
    // be read before a slide moves the nodes.
    for (engine::GameObject* node : content->Children()) {
        missionList_.emplace_back(node);
        engine::Vec3 p = node->transform().Position();
        if (scaled) p = {p.x * factor.x, p.y * factor.y, p.z * factor.z};
        slotPositions_.push_back(p);
    }
}

void MissionProgress::AttachMarker(std::int32_t slot) {
    engine::GameObject* marker = refs_.curMissionTr.Get();
    engine::GameObject* node = Node(slot);
    if (marker == nullptr || node == nullptr) return;
    marker->SetParentAndReset(node);
}

void MissionProgress::InitDisplay() {
    const std::int32_t mission = StoredMission();
    if (mission < 1) return;
    if (!isInitialized_) InitSlots();
    SetLabel(refs_.curMissionTxt, std::to_string(mission));
    SetShown(refs_.curMissionTr, true);
    // Mission 3 gives slot 2; mission 5 gives slot 4, where the marker then stays. AttachMarker
    // and RefreshRebornFlag below rely on this index.
    curSlotIndex_ = mission <= 5 ? mission - 1 : kCurrentSlot;
    for (std::size_t i = 0; i < missionList_.size() && i < slotPositions_.size(); ++i)
        if (engine::GameObject* node = missionList_[i].Get()) node->transform().SetPosition(slotPositions_[i]);
    AttachMarker(curSlotIndex_);
    if (engine::GameObject* tag = refs_.bossTr.Get())
        if (engine::GameObject* node = Node(BossSlot(mission))) tag->SetParentAndReset(node);
    RefreshBossNode();
    RefreshRebornFlag();
}

void MissionProgress::RefreshBossNode() {
    const std::int32_t boss = BossLabel(StoredMission());
    SetLabel(refs_.bossMissionTxt, std::to_string(boss));
    engine::Image* icon = refs_.bossIcon.Get();
    if (icon == nullptr) return;
    // Missions 45 to 54 all have the label 50 and so ask for the boss's own picture; a null result
    // falls back to the small one.
    engine::SpritePtr picture = boss % 50 == 0 ? BigBossSprite(boss) : nullptr;
    icon->SetSprite(picture ? picture : refs_.smallBossSp);
    // The pictures may differ in size, so the icon is resized after each change.
    icon->SetNativeSize();
}

void MissionProgress::RefreshRebornFlag() {
    engine::GameObject* flag = refs_.flagTr.Get();
    if (flag == nullptr) return;
    const std::int32_t last = PlayerProgress::Instance().LastRebornMission.GetValue();
    const std::int32_t ahead = last - StoredMission();
    // The flag counts from the marker's slot: last rebirth 27 at mission 24 is 3 ahead, so slot 4
    // + 3 = 7. curSlotIndex_ must therefore already be up to date.
    engine::GameObject* node = ahead >= 1 && ahead <= 4 ? Node(curSlotIndex_ + ahead) : nullptr;
    if (node == nullptr) {
        flag->SetActive(false);
        return;
    }
    flag->SetParent(node, engine::Reparent::KeepLocal);
    flag->SetActive(true);
    SetLabel(refs_.flagTxt, std::to_string(last));
}

void MissionProgress::Hide() { gameObject().SetActive(false); }

void MissionProgress::Slide() {
    const std::int32_t mission = StoredMission();
    if (mission < 1) return;
    gameObject().SetActive(true);
    if (!isInitialized_) InitSlots();
    SetLabel(refs_.curMissionTxt, std::to_string(mission));
    // Only one MoveRoutine may work on missionList_ at a time.
    StopRoutine(slide_);
    if (mission >= 6) {
        slide_ = StartRoutine(MoveRoutine());
        return;
    }
    curSlotIndex_ = mission - 1;
    engine::GameObject* marker = refs_.curMissionTr.Get();
    if (marker != nullptr && static_cast<std::size_t>(curSlotIndex_) < slotPositions_.size()) {
        // The slot is copied so that the callback attaches the marker to the node this move was
        // aimed at, even if curSlotIndex_ has changed by then.
        const std::int32_t slot = curSlotIndex_;
        engine::Tweens::Move(marker->transform(), slotPositions_[static_cast<std::size_t>(slot)], kMarkerSeconds)
            .OnComplete([this, slot] { AttachMarker(slot); });
    }
    RefreshRebornFlag();
}

// Runs in timed steps: shrink the first node, shift the others one place left, then rotate the
// list and restore the marker.
engine::Routine MissionProgress::MoveRoutine() {
    // The marker hangs under the node that is about to leave slot 4, so it stays hidden until it
    // is attached to the next one.
    SetShown(refs_.curMissionTr, false);
    if (engine::GameObject* first = Node(0)) engine::Tweens::Scale(first->transform(), 0.0f, kStepSeconds);
    co_await engine::WaitSeconds(kStepSeconds);

    for (std::size_t i = 1; i < missionList_.size() && i - 1 < slotPositions_.size(); ++i)
        if (engine::GameObject* node = missionList_[i].Get())
            engine::Tweens::Move(node->transform(), slotPositions_[i - 1], kStepSeconds);
    co_await engine::WaitSeconds(kStepSeconds);

    // After the shift each node stands one place before its list index. Moving the first entry to
    // the end makes index and slot agree again. It is copied first because erase destroys the
    // front element.
    if (!missionList_.empty()) {
        engine::Ref<engine::GameObject> first = missionList_.front();
        missionList_.erase(missionList_.begin());
        missionList_.push_back(first);
    }
    curSlotIndex_ = kCurrentSlot;
    AttachMarker(curSlotIndex_);
    SetShown(refs_.curMissionTr, true);
    // The second to last node comes back at its slot; the last one is the shrunk spare.
    if (missionList_.size() >= 2) {
        // With eleven nodes this is index 9: the former spare, which has just moved into the last
        // slot and now grows to full size.
        const std::size_t grown = missionList_.size() - 2;
        if (engine::GameObject* node = missionList_[grown].Get()) {
            if (grown < slotPositions_.size()) node->transform().SetPosition(slotPositions_[grown]);
            engine::Tweens::Scale(node->transform(), 1.0f, kStepSeconds);
        }
    }
    RefreshRebornFlag();
    RefreshBossNode();
}

}  // namespace bloomhold
