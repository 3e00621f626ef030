#pragma once
// EndlessWindow (Normal): the overlay of the endless bonus run. Show starts the run in the drop
// manager (DropableManager::EnterEndless with GameConfigForEndless.showEndlessContinueTime and
// the two bean markers), and the two flowers play "start" once. Then, while the run lasts, they
// "hit" while the field has room for beans and "idle" while it is full, switching only when the
// wanted animation changes. When the drop manager ends the run they play "end" once and the
// overlay closes. The overlay takes no touches: the field below stays playable.
// Closing (also early) stamps "EndlessLastEndTime" with now as text (the main screen's cool-down
// starts there) and clears GameSession.isEndlessActive. Without a drop manager the run ends at
// once, so the overlay never stays up for good.

#include <cstdint>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace bloomhold {

// The flowers' animations; each value's name is the animation played.
enum class EndlessAnim : std::int32_t { start = 0, idle = 1, end = 2, hit = 3 };

struct EndlessWindowRefs {
    engine::Ref<engine::GameObject> endLessShow;
    engine::Ref<engine::SkeletonAnimation> flowerRightAni;
    engine::Ref<engine::SkeletonAnimation> flowerrLeftAni;
    engine::Ref<engine::GameObject> rightBulletPos;
    engine::Ref<engine::GameObject> leftBulletPos;
};

class EndlessWindow : public UIBaseWindow {
public:
    explicit EndlessWindow(EndlessWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::EndlessWindow; }
    WindowType GetWindowType() const override { return WindowType::Normal; }

    static const char* AnimName(EndlessAnim anim);

    void Show() override;
    void Hide() override;

    bool IsEndlessRunning() const { return isEndlessRunning_; }
    const EndlessWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;
    void Update() override;

private:
    void SetAnim(EndlessAnim anim);
    void OnEndlessBullet();
    void OnFlowerComplete(const char* animation);
    void EndEndlessShow();

    EndlessWindowRefs refs_;
    bool isEndlessRunning_ = false;
    engine::ScopedSubscription flowerDone_;
};

}  // namespace bloomhold
