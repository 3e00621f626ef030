#pragma once
// The skill slot machine's template and its place in the UI scene (RegisterSkillSlotWindows,
// called by RegisterMetaWindows).
//
//   SkillSlotWindow          SkillSlotWindow (Top)
//     Backdrop, Panel
//       Reels/Reel0..Reel2   each a column of SlotPrizeItem children "Item" (Icon), one
//                            spacing (100) apart; the stop line is at height 0
//       NamePart/SkillNameTxt
//       RollEnd/BtnClaim
//       RollEnd/RollAgain/BtnWatchVideo

namespace engine {
class GameObject;
}

namespace bloomhold {

class SlotPrizeItem;

void RegisterSkillSlotWindows();

void BuildSkillSlotWindow(engine::GameObject& root);
// One reel item under `reel`.
SlotPrizeItem& BuildSlotPrizeItem(engine::GameObject& reel);

}  // namespace bloomhold
