#pragma once
// DropBox: what gift boxes and pet cages share. Place stores the reward, turns the body off
// and puts the drop 30 units left of the zombie's feet (out of the zombies' region onto the
// field side); FlyOnField carries it along the arc "parabola01" to (0, y), where it falls onto
// the field (at once without a path mover). Open is the first tap: physics off, touched, the
// reward into the session's box fields and the drop handed back; later taps and a drop
// without a reward open nothing. Swipes do nothing.

#include <optional>
#include <string>
#include <utility>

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

// The flight onto the field and the fall at its end.
namespace drop_box {
inline constexpr float kSideOffset = 30.0f;  // from the zombies' region to the field
inline constexpr const char* kArcPath = "parabola01";
inline constexpr float kArcSpeed = 8.0f;
inline constexpr float kFallSpeed = -10.0f;
}  // namespace drop_box

class DropBox : public Dropable {
public:
    void OnMove() override {}

    // The reward of the last Place (nothing before the first).
    const std::optional<RewardData>& BoxInfo() const { return boxInfo_; }
    // The entry number its analytics events carry.
    const std::string& Entry() const { return entry_; }

protected:
    DropBox(DropBoxRefs refs, std::string entry);

    // Stores the reward, physics off, placed kSideOffset left of (x, y).
    void Place(const RewardData& reward, float x, float y);
    // Flies along the arc to (0, y) and falls there.
    void FlyOnField(float y);
    // The reward of a first tap, handed over as described above; nothing for any other tap.
    std::optional<RewardData> Open();

    const DropBoxRefs& Refs() const { return refs_; }
    void SetEntry(std::string entry) { entry_ = std::move(entry); }

private:
    void OnMoveEnd();

    DropBoxRefs refs_;
    std::optional<RewardData> boxInfo_;
    std::string entry_;
};

}  // namespace bloomhold
