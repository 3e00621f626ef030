#pragma once
// The battle's parts of the main screen, built into the main window's template: the mission
// strip and the six skill buttons, plus the skill row the hero screen lists. The main screen
// drives them (InitDisplay / Slide / Hide of the strip, Init / Release of the buttons).
//
//   MissionProgress          the strip, under the top bar (MissionProgress)
//     Content                Node0..Node9, one node per slot, and Node10, the shrunk spare
//     Marker                 the current mission's marker, child Text
//     BossTag                Image (the boss picture), child Text (the boss mission)
//     Flag                   the rebirth flag (inactive), child Text
//   SkillButtons             Skill0..Skill5 in a row above the tabs (inactive until given a
//                            skill; the tutorial points at "SkillButtons/Skill0"): Image +
//                            Button, children Icon, Duration (radial fill), Cooldown (vertical
//                            fill), Time (MM:SS), DurationEffect, ReadyEffect
//
// A skill row (BuildSkillItem): Icon, Level, Note, Upgrade (Button) with Cost, Mission, AddLevel.

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace bloomhold {

class MissionProgress;
class SkillButton;
class SkillItem;

struct MainScreenBattleRefs {
    engine::Ref<MissionProgress> missionProgress;
    std::vector<engine::Ref<SkillButton>> skillButtons;
};

inline constexpr int kSkillButtonCount = 6;
inline constexpr int kMissionNodeCount = 11;  // ten slots and the spare

// Builds the strip and the skill buttons under the main window's root (a full-screen UI node).
MainScreenBattleRefs BuildMainScreenBattleParts(engine::GameObject& windowRoot);
// Builds one skill row on `root` (a UI node); the row starts hidden until its Init.
SkillItem& BuildSkillItem(engine::GameObject& root);

}  // namespace bloomhold
