#pragma once
// The hero screen's template and its place in the UI scene. RegisterHeroWindows (called by
// RegisterMetaWindows) hands the builder to the UI scene in place of the stand-in.
//
//   PlayerWindow             PlayerWindow (Normal)
//     Backdrop, Title
//     BtnClose
//     PlayerItem             PlayerItem: the attack panel
//       BtnLight             the form's picture (the tutorial points at it after a new form)
//       CurLevelTxt, CurAttackTxt
//       NotMaxLevel/ToLevelTxt2, MaxLevel
//       BtnUpgrade           AddAttackTxt, CostTxt (shown while no video jump is offered)
//       BtnWatchVideo        ToLevelTxt (shown while the jump is offered)
//       BtnUpgrade1          AddAttackTxt1, CostTxt1 (beside the video button)
//     Skills/Content         one SkillItem row per learned skill
//     LearnSkill/BtnLearnSkill      LearnCost, LearnMission
//     Reload/BtnReloadMission       ReloadCdTxt, Reward/ReloadRewardCountTxt

namespace engine {
class GameObject;
}

namespace bloomhold {

void RegisterHeroWindows();

void BuildPlayerWindow(engine::GameObject& root);

}  // namespace bloomhold
