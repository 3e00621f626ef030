/*
 * Builds the wheel screen's object tree in code and hands the finished references to the
 * components that run it. Each builder creates its nodes first, collects them in a refs struct and
 * moves that struct into the component at the end. The slots are built in prize order on the
 * turning disc, because WheelWindow matches prizes to slots by position. The ad store's boxes are
 * built the same way and passed on as a list.
 */
#include "meta/wheel/WheelTemplates.h"

#include <cmath>
#include <numbers>
#include <string>

#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/scene/TemplateParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/adstore/AdStoreItem.h"
#include "meta/adstore/AdStoreUI.h"
#include "meta/wheel/WheelItem.h"
#include "meta/wheel/WheelWindow.h"
#include "screens/scene/UiScene.h"

namespace bloomhold {
namespace {

using namespace popup_parts;

constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kPanel{0.14f, 0.22f, 0.14f, 0.95f};
constexpr engine::Color kDisc{0.95f, 0.8f, 0.45f, 1.0f};
constexpr engine::Color kBox{0.3f, 0.25f, 0.2f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kSlotRadius = 220.0f;
// Times WheelWindow::kSlotDegrees this must make a full circle: 8 times 45 is 360.
constexpr int kSlots = 8;

// Positions count from the parent's centre. The image is returned so that callers can keep it or
// take its gameObject().
engine::Image& Picture(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                       engine::Color colour = kWhite) {
    return ui_parts::AddImage(ui_parts::Node(parent, std::move(name), kCentre, position, size), colour);
}

// Slot k sits where a disc turned into its range (k-1..k times 45 degrees) brings it under the
// pointer at the top.
void BuildSlot(engine::GameObject& disc, int k) {
    // Slot 1 gets -22.5 degrees, which puts it at about (84, 203), right of the top. Slot 8 gets
    // -337.5 degrees and lands at about (-84, 203), left of the top.
    const float degrees = -(static_cast<float>(k) - 0.5f) * WheelWindow::kSlotDegrees;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    engine::GameObject& slot = ui_parts::Node(disc, "Slot" + std::to_string(k), kCentre,
                                              {-kSlotRadius * std::sin(radians), kSlotRadius * std::cos(radians)},
                                              {160.0f, 160.0f});
    // The slot is tilted by the same angle, so it stands upright once the disc has turned it under
    // the pointer. WheelWindow::Spin also reads this angle to place the highlight.
    slot.transform().SetLocalRotationZ(degrees);
    WheelItemRefs refs;
    engine::GameObject& normal = ui_parts::FullNode(slot, "NormalReward");
    refs.normalReward = normal;
    refs.normalRewardIcon = Picture(normal, "Icon", {0.0f, 20.0f}, {90.0f, 90.0f});
    refs.normalRewardCount = AddLabel(normal, "Count", {0.0f, -55.0f}, {160.0f, 44.0f}, "", 32);
    engine::GameObject& pet = ui_parts::FullNode(slot, "PetReward");
    refs.petReward = pet;
    // The four pet pictures share one centre and shrink by 10 units each, which leaves a rim of 5
    // units between one and the next.
    refs.petBorder1 = Picture(pet, "Border1", {0.0f, 10.0f}, {130.0f, 130.0f});
    refs.petBorder2 = Picture(pet, "Border2", {0.0f, 10.0f}, {120.0f, 120.0f});
    refs.petMask = Picture(pet, "Mask", {0.0f, 10.0f}, {110.0f, 110.0f});
    refs.petIcon = Picture(pet, "Icon", {0.0f, 10.0f}, {100.0f, 100.0f});
    engine::GameObject& stars = ui_parts::Node(pet, "Stars", kCentre, {0.0f, -62.0f}, {120.0f, 24.0f});
    // The stars sit at x -36, -12, 12 and 36, so the row is centred with gaps of 4 units.
    for (int i = 0; i < 4; ++i)
        refs.petStars.emplace_back(Picture(stars, "Star" + std::to_string(i + 1),
                                           {-36.0f + 24.0f * static_cast<float>(i), 0.0f}, {20.0f, 20.0f},
                                           {1.0f, 0.85f, 0.2f, 1.0f})
                                       .gameObject());
    // Only the normal part starts active; WheelItem::Init switches the two according to the prize.
    pet.SetActive(false);
    // WheelWindow::InitItems finds slots by this component among the disc's direct children, so it
    // must sit on the slot node itself.
    slot.AddComponent<WheelItem>(std::move(refs));
}

AdStoreItem& BuildBox(engine::GameObject& store, int index) {
    // Boxes 0, 1 and 2 stand at x -320, 0 and 320; at 300 wide they leave gaps of 20.
    const float x = -320.0f + 320.0f * static_cast<float>(index);
    engine::GameObject& box = ui_parts::Node(store, "Box" + std::to_string(index), kCentre, {x, 0.0f}, {300.0f, 560.0f});
    ui_parts::AddImage(box, kBox);
    AdStoreItemRefs refs;
    refs.nameTxt = AddLabel(box, "NameTxt", {0.0f, 240.0f}, {290.0f, 50.0f}, "", 34);
    refs.petPreview = Picture(box, "PetPreview", {0.0f, 120.0f}, {170.0f, 170.0f});
    refs.petStar = Picture(box, "PetStar", {100.0f, 190.0f}, {50.0f, 50.0f}, {1.0f, 0.85f, 0.2f, 1.0f});
    refs.coinIcon = Picture(box, "CoinIcon", {-70.0f, 10.0f}, {60.0f, 60.0f});
    refs.starCountTxt = AddLabel(box, "StarCountTxt", {40.0f, 10.0f}, {180.0f, 50.0f}, "", 34);
    refs.progressTxts.emplace_back(AddLabel(box, "ProgressTxt", {0.0f, -60.0f}, {280.0f, 44.0f}, "", 32));
    refs.watchCountTxt = AddLabel(box, "WatchCountTxt", {0.0f, -110.0f}, {290.0f, 44.0f}, "", 22);
    engine::Button& watch = AddButton(box, "BtnWatch", {0.0f, -200.0f}, {260.0f, 110.0f}, "");
    refs.btnWatch = watch;
    // The button has no text of its own. Two full-size children carry it, "Watch" in one and the
    // countdown in the other, and the box starts with the first.
    engine::GameObject& enable = ui_parts::FullNode(watch.gameObject(), "EnableWatch");
    AddLabel(enable, "Label", {0.0f, 0.0f}, {240.0f, 60.0f}, "Watch", 36);
    refs.enableWatchGo = enable;
    engine::GameObject& disable = ui_parts::FullNode(watch.gameObject(), "DisableWatch");
    refs.cdTxt = AddLabel(disable, "CdTxt", {0.0f, 0.0f}, {240.0f, 60.0f}, "", 36);
    refs.disableWatchGo = disable;
    disable.SetActive(false);
    refs.freePurchase = AddLabel(box, "FreePurchase", {0.0f, -150.0f}, {280.0f, 40.0f}, "Free once!", 26).gameObject();
    // An empty node that fills the reference without drawing a picture or text.
    refs.noFreePurchase = ui_parts::Node(box, "NoFreePurchase", kCentre, {0.0f, -150.0f}, {10.0f, 10.0f});
    // The free tutorial box's claim sits over the preview, straight under the store (the
    // tutorial points at "AdStore/BtnBox0").
    engine::Button& claim =
        AddButton(store, "BtnBox" + std::to_string(index), {x, 120.0f}, {240.0f, 120.0f}, "Free");
    refs.btnClaim = claim;
    // The claim button is a child of the store, not of the box, so hiding the box would not hide
    // it. It starts hidden.
    claim.gameObject().SetActive(false);
    return box.AddComponent<AdStoreItem>(std::move(refs));
}

}  // namespace

void BuildWheelWindow(engine::GameObject& root) {
    StretchFull(root);
    ui_parts::AddWindowAnimator(root, "Animators\\WindowNormal");
    AddBackdrop(root, kShade);
    AddPanel(root, {1040.0f, 1880.0f}, kPanel);

    WheelWindowRefs refs;
    // This replaces the struct's default of 100 degrees a second, at which eight turns would take
    // almost 29 seconds.
    refs.rotateSpeed = 1440.0f;  // four turns a second: a spin of eight to ten turns lasts about 2.5 s
    refs.splashClip = 1.0f;
    refs.btnClose = AddButton(root, "BtnClose", {450.0f, 860.0f}, {110.0f, 110.0f}, "X");

    engine::GameObject& wheel = ui_parts::Node(root, "Wheel", kCentre, {0.0f, 420.0f}, {700.0f, 760.0f});
    refs.wheel = wheel;
    engine::Image& disc = Picture(wheel, "Disc", {0.0f, 0.0f}, {640.0f, 640.0f}, kDisc);
    // Only children of the disc turn with it. The pointer and the count label belong to "Wheel"
    // and stay still.
    refs.wheelContent = disc.gameObject();
    // The order matters: the k-th WheelItem on the disc shows prize k, and Spin works out the stop
    // angle from that number.
    for (int k = 1; k <= kSlots; ++k) BuildSlot(disc.gameObject(), k);
    // The highlight's node is centred on the disc and its glow sits one slot radius above that
    // centre. Turning the node by a slot's own angle therefore moves the glow onto that slot. It
    // has no WheelItem, so InitItems passes over it.
    engine::GameObject& effect = ui_parts::Node(disc.gameObject(), "Effect", kCentre, {0.0f, 0.0f}, {640.0f, 640.0f});
    Picture(effect, "Glow", {0.0f, kSlotRadius}, {180.0f, 180.0f}, {1.0f, 1.0f, 0.6f, 0.45f});
    effect.SetActive(false);
    refs.wheelEffectTr = effect;
    Picture(wheel, "Pointer", {0.0f, 340.0f}, {60.0f, 60.0f}, {0.9f, 0.2f, 0.2f, 1.0f});
    refs.leftCountTxt = AddLabel(wheel, "LeftCountTxt", {0.0f, -360.0f}, {400.0f, 50.0f}, "", 36);

    engine::Button& rotate = AddButton(root, "BtnRotate", {0.0f, -40.0f}, {420.0f, 130.0f}, "");
    refs.btnRotate = rotate;
    refs.cdTimeTxt = AddLabel(rotate.gameObject(), "CdTimeTxt", {0.0f, 0.0f}, {400.0f, 80.0f}, "SPIN", 52);
    // Both signs share the button's upper right corner; WheelWindow::UpdateSigns shows one at a
    // time.
    refs.freeSign = AddLabel(rotate.gameObject(), "FreeSign", {150.0f, 50.0f}, {120.0f, 40.0f}, "FREE", 26).gameObject();
    refs.adSign = Picture(rotate.gameObject(), "AdSign", {180.0f, 45.0f}, {60.0f, 40.0f}, {0.9f, 0.3f, 0.2f, 1.0f}).gameObject();

    engine::GameObject& store = ui_parts::Node(root, "AdStore", kCentre, {0.0f, -540.0f}, {1000.0f, 600.0f});
    refs.adStore = store;
    std::vector<engine::Ref<AdStoreItem>> boxes;
    for (int i = 0; i < 3; ++i) boxes.emplace_back(BuildBox(store, i));
    store.AddComponent<AdStoreUI>(std::move(boxes));

    // The refs are moved away here, so each one must be set before this line.
    root.AddComponent<WheelWindow>(std::move(refs));
}

// The name must match the one WheelWindow::GetWindowName returns.
void RegisterWheelWindows() { SetWindowBuilder(WindowName::WheelWindow, BuildWheelWindow); }

}  // namespace bloomhold
