#pragma once
// WheelWindow (Normal): the lucky wheel and, below it, the ad store. Game time is paused
// while it is open.
//
// - Five spins a day ("( 4 / 5 )"), the first of a day free, later ones after a rewarded video
//   (placement 4), five minutes apart: after a spin "BtnRotate" is off and counts down
//   ("0:05:00", "0:04:59", ...) in real time, then reads "SPIN"; with no spin left it stays off
//   until the next day. A clock set back never makes the wait longer than five minutes.
// - A spin picks its prize by weight among the prizes the player's spins have unlocked (the
//   very first spin of a player always wins the first prize, id 9, shown on a random slot
//   until then), turns the disc eight to ten turns onto the prize's slot with every button
//   off, then after the highlight's pause hands the prize to the reward popup and counts the
//   spin (quests included). A spin is never started twice: a video completing while one
//   turns, or after the window closed, starts nothing. A table that cannot pick a prize is
//   logged by name and starts no spin.
// - "BtnClose" closes it (the store's red point is acknowledged).

#include <cstdint>
#include <vector>

#include "UIFrameWork/window/UIBaseWindow.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "foundation/tables/OrderedMap.h"
#include "foundation/tables/ShopRows.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace bloomhold {

class WheelItem;

struct WheelWindowRefs {
    engine::Ref<engine::GameObject> wheel;    // the wheel part, shown once the wheel is unlocked
    engine::Ref<engine::GameObject> adStore;  // the ad store, shown once it is unlocked
    engine::Ref<engine::Text> cdTimeTxt;      // on the spin button
    engine::Ref<engine::Text> leftCountTxt;
    engine::Ref<engine::GameObject> wheelContent;  // the turning disc; its WheelItems in slot order
    engine::Ref<engine::GameObject> wheelEffectTr;  // the winning slot's highlight
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnRotate;
    float splashClip = 1.0f;  // seconds of the highlight's pause after a spin
    engine::Ref<engine::GameObject> adSign;
    engine::Ref<engine::GameObject> freeSign;
    float rotateSpeed = 100.0f;  // degrees per real second
};

class WheelWindow : public UIBaseWindow {
public:
    static constexpr float kSlotDegrees = 45.0f;

    explicit WheelWindow(WheelWindowRefs refs = {}) : refs_(std::move(refs)) {}

    WindowName GetWindowName() const override { return WindowName::WheelWindow; }

    void Show() override;
    void Hide() override;
    void HideComplete() override;
    void Refresh() override;

    void OnClickRotate();
    void OnClickClose();

    bool IsSpinning() const { return spinning_; }
    // The slot (from 0) that shows the first prize until the first spin, or -1.
    std::int32_t FirstSpinIndex() const { return firstSpinIndex_; }
    const std::vector<engine::Ref<WheelItem>>& Items() const { return items_; }
    const OrderedMap<std::int32_t, WheelRewardInfo>& Prizes() const { return prizes_; }
    const WheelWindowRefs& Refs() const { return refs_; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void InitItems();
    void UpdateSigns();
    void StartSpin();
    void StartCooldown();
    void AfterSpin();
    void SetInput(bool on);
    void ReleasePause();
    engine::Routine Cooldown();
    engine::Routine Spin(std::int32_t slot);
    engine::Routine AfterSpinPause();

    WheelWindowRefs refs_;
    OrderedMap<std::int32_t, WheelRewardInfo> prizes_{"wheel prizes"};
    std::vector<engine::Ref<WheelItem>> items_;
    std::string tableError_;
    std::int32_t firstSpinIndex_ = -1;
    bool needInit_ = true;
    bool loaded_ = false;
    bool spinning_ = false;
    bool holdsPause_ = false;
    float closeDelay_ = 0.f;
    engine::RoutineHandle cooldown_;
};

}  // namespace bloomhold
