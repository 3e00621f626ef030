#pragma once
// UIMaskManager: the two counted full-screen layers the window manager drives.
// - The touch blocker is up while any window opens, closes or comes back from a freeze:
//   ShowTouchMask adds one and switches it on; HideTouchMask takes one off and switches it off
//   at a count of 0 or below. Sub/AddTouchCount change the count only.
// - The popup dim mask sits directly behind the front-most open popup (both are children of
//   the popup layer): ShowPopupMask moves it last and adds one; HidePopupMask takes one off,
//   moves it behind the last child and switches it off below a count of 1.
// Counts are signed and unclamped.

#include <utility>

#include "UIFrameWork/window/WindowEnums.h"
#include "engine/core/Ref.h"
#include "foundation/core/SingletonComponent.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace bloomhold {

class UIMaskManager : public SingletonComponent<UIMaskManager> {
public:
    UIMaskManager() = default;
    UIMaskManager(engine::Ref<engine::GameObject> touchMask, engine::Ref<engine::Image> popupMask)
        : touchMask_(std::move(touchMask)), imgPopupMask_(std::move(popupMask)) {}

    void ShowTouchMask();
    void HideTouchMask();
    void SubTouchCount() { --touchMaskCount_; }
    void AddTouchCount() { ++touchMaskCount_; }

    void ShowPopupMask(LucencyType lucency);
    void HidePopupMask();

    int TouchMaskCount() const { return touchMaskCount_; }
    int PopupMaskCount() const { return popupMaskCount_; }
    // When on, the dim mask is recoloured by the popup's LucencyType (off in the game).
    bool TintPopupMask() const { return tintPopupMask_; }
    void SetTintPopupMask(bool tint) { tintPopupMask_ = tint; }

    engine::GameObject* TouchMask() const { return touchMask_.Get(); }
    engine::Image* PopupMask() const { return imgPopupMask_.Get(); }

private:
    engine::GameObject* PopupMaskObject() const;

    engine::Ref<engine::GameObject> touchMask_;
    engine::Ref<engine::Image> imgPopupMask_;
    int popupMaskCount_ = 0;
    int touchMaskCount_ = 0;
    bool tintPopupMask_ = false;
};

}  // namespace bloomhold
