#pragma once
// Box: a gift box dropped by a zombie. Init places it 30 units left of the zombie's feet (out
// of the zombies' region onto the field side), reports the drop, picks the icon and the entry
// number of its reward type and carries it along the arc "parabola01" to (0, y); there it
// falls onto the field. A tap opens it once: the reward goes to the session's box fields, the
// box is handed back and DropBoxSpecialWindow ("hormone") or DropBoxWindow opens. Swipes do
// nothing.
//
//   rewardType  drop event                       entry  icon      red effect
//   "coin"      "bloomhold_qv_event_dropcoin"    "1"    boxIcon0  hidden
//   "star"      "bloomhold_qv_event_dropstar"    "2"    boxIcon1  hidden
//   "diamond"   "bloomhold_qv_event_dropsun"     "3"    boxIcon2  hidden
//   "hormone"   none                             "4"    boxIcon3  shown
//   other       none                             "1"    boxIcon0  hidden

#include <optional>
#include <string>

#include "battle/drops/Dropable.h"
#include "engine/core/Ref.h"
#include "foundation/session/RewardData.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace bloomhold {

class PathMove;

// The parts of the box and cage templates.
struct DropBoxRefs {
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<PathMove> pathMove;
    engine::Ref<engine::GameObject> redEffect;  // boxes only
    engine::Ref<engine::Rigidbody2D> rigidbody;
};

// What boxes and cages share: the flight onto the field and the fall at its end.
namespace drop_box {
inline constexpr float kSideOffset = 30.0f;  // from the zombies' region to the field
inline constexpr const char* kArcPath = "parabola01";
inline constexpr float kArcSpeed = 8.0f;
inline constexpr float kFallSpeed = -10.0f;
}  // namespace drop_box

class Box : public Dropable {
public:
    Box() = default;
    explicit Box(DropBoxRefs refs);

    void Init(const RewardData& reward, float x, float y);
    void OnTouch() override;
    void OnMove() override {}

    const std::optional<RewardData>& BoxInfo() const { return boxInfo_; }
    const std::string& Entry() const { return entry_; }

private:
    void OnMoveEnd();

    DropBoxRefs refs_;
    std::optional<RewardData> boxInfo_;
    std::string entry_ = "1";
};

}  // namespace bloomhold
