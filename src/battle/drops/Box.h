#pragma once
// Box: a gift box dropped by a zombie. Init places it 30 units left of the zombie's feet (out
// of the zombies' region onto the field side), reports the drop, picks the icon and the entry
// number of its reward type and carries it along the arc "parabola01" to (0, y); there it
// falls onto the field (DropBox.h). A tap opens it once: the reward goes to the session's box
// fields, the box is handed back and DropBoxSpecialWindow ("hormone") or DropBoxWindow opens.
// Swipes do nothing.
//
//   rewardType  drop event                       entry  icon      red effect
//   "coin"      "bloomhold_qv_event_dropcoin"    "1"    boxIcon0  hidden
//   "star"      "bloomhold_qv_event_dropstar"    "2"    boxIcon1  hidden
//   "diamond"   "bloomhold_qv_event_dropsun"     "3"    boxIcon2  hidden
//   "hormone"   none                             "4"    boxIcon3  shown
//   other       none                             "1"    boxIcon0  hidden

#include <utility>

#include "battle/drops/DropBox.h"
#include "foundation/session/RewardData.h"

namespace bloomhold {

class Box : public DropBox {
public:
    Box() : DropBox({}, "1") {}
    explicit Box(DropBoxRefs refs) : DropBox(std::move(refs), "1") {}

    void Init(const RewardData& reward, float x, float y);
    void OnTouch() override;
};

}  // namespace bloomhold
