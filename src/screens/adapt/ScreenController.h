#pragma once
// ScreenController: lays the UI out around the banner ad at the bottom of the screen once
// loading is over (the loading screen calls SetADView(false)). Every registered window but the
// loading screen, the tutorial layer, the effect (tips) layer and the frame keep a strip of
// 150 UI units free at the bottom; the banner's cover spans that strip far beyond both screen
// edges; the ad service is told to show the banner. The placements are set, not added, so a
// second call changes nothing but the scene transform it raises by 0.08 each time.
// Scene parts the layout does not find are skipped. Reached through Instance(); the UI scene
// builds the one the game uses.

#include "engine/core/Ref.h"
#include "foundation/core/SingletonComponent.h"

namespace engine {
class GameObject;
}

namespace bloomhold {

struct ScreenControllerRefs {
    engine::Ref<engine::GameObject> topBlackMask;
    engine::Ref<engine::GameObject> topBarTransform;
    engine::Ref<engine::GameObject> timeTransform;  // its parent is placed
    engine::Ref<engine::GameObject> progressRectransform;
    engine::Ref<engine::GameObject> playInfoWindow, settingWindow, shopWindow, petWindow, playerInfoWindow;
    engine::Ref<engine::GameObject> guideTransform;   // the tutorial's layer
    engine::Ref<engine::GameObject> effectTransform;  // the tips layer
    engine::Ref<engine::GameObject> bordeTransform;   // the frame
    engine::Ref<engine::GameObject> bgRenger;         // the background
    engine::Ref<engine::GameObject> penatTransform;   // raised by local height
    engine::Ref<engine::GameObject> objBannerMask;    // covers the banner's strip
};

class ScreenController : public SingletonComponent<ScreenController> {
public:
    static constexpr float kBannerHeight = 150.0f;

    ScreenController() = default;
    explicit ScreenController(ScreenControllerRefs refs) : refs_(std::move(refs)) {}

    // `flag` is carried for the device kinds with layouts of their own; none is switched on.
    void SetADView(bool flag);

    // The device-kind switches (a phone with a notch, a tablet) and the banner size; all off.
    bool IsIphoneXDevice() const { return false; }
    bool IsIpadDevice() const { return false; }
    int BannerSizeIndex() const { return 0; }

    int LayoutCount() const { return layouts_; }
    const ScreenControllerRefs& Refs() const { return refs_; }

private:
    ScreenControllerRefs refs_;
    int layouts_ = 0;
};

}  // namespace bloomhold
