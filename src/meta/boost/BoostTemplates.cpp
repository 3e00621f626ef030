/*
 * Builds the boost popup's object tree in code and ends by attaching the window component that
 * runs it. Both boosts go through one row builder, which creates the picture, effect, time label,
 * bar and button and returns references to them. The caller copies these into the window's
 * reference struct, so the window works through references rather than searching by name.
 */
#include "meta/boost/BoostTemplates.h"

#include <memory>
#include <string>

#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/scene/TemplateParts.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/boost/WatchVideoAddCoinWindow.h"

namespace bloomhold {

namespace {

using namespace popup_parts;

// The window plays "idle" and "show" by name, so both must exist here under these names.
std::shared_ptr<const engine::SkeletonData> BoostFigure(std::string name) {
    return engine::SkeletonDataBuilder(std::move(name)).Animation("idle", 1.0f).Animation("show", 0.8f).Build();
}

// Carries one row's parts from the builder to the window's separate coin and speed-up fields.
struct BoostRow {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> timeLeft;
    engine::Ref<engine::Slider> bar;
    engine::Ref<engine::GameObject> effect;
    engine::Ref<engine::SkeletonAnimation> picture;
};

// `buttonParent`: the tutorial finds the speed-up button right under the window's root.
BoostRow AddBoostRow(engine::GameObject& panel, engine::GameObject& buttonParent, const std::string& name, float y,
                     const std::string& button, const std::string& caption, engine::Color colour) {
    BoostRow row;
    engine::GameObject& figure = ui_parts::Node(panel, name + "Figure", kCentre, {-270.0f, y}, {200.0f, 200.0f});
    ui_parts::AddImage(figure, colour);
    auto& picture = figure.AddComponent<engine::SkeletonAnimation>(BoostFigure(name));
    picture.SetUpdateMode(engine::TimeMode::Unscaled);  // it plays while game time stands still
    row.picture = picture;
    engine::GameObject& effect = ui_parts::Node(figure, "Effect", kCentre, {0.0f, 0.0f}, {240.0f, 240.0f});
    ui_parts::AddImage(effect, {1.0f, 1.0f, 0.6f, 0.4f});
    // Starts hidden; the window shows it while the boost is on.
    effect.SetActive(false);
    row.effect = effect;
    row.timeLeft = AddLabel(panel, name + "TimeTxt", {120.0f, y + 60.0f}, {460.0f, 70.0f}, "00:00:00", 44);
    // The range 0 to 1 matches the window, which sets the share of the time left.
    row.bar = ui_parts::AddBar(ui_parts::Node(panel, name + "Bar", kCentre, {120.0f, y}, {460.0f, 30.0f}), 0.0f, 1.0f,
                               colour);
    // Offsets are taken from y: for the coin row at 180 the label sits at 240, the bar at 180 and
    // the button at 90.
    row.button = AddButton(buttonParent, button, {120.0f, y - 90.0f}, {420.0f, 120.0f}, caption);
    return row;
}

}  // namespace

void BuildWatchVideoAddCoinWindow(engine::GameObject& root) {
    engine::GameObject& panel = AddPopupFrame(root, {0.0f, 0.0f, 0.0f, 0.6f}, {900.0f, 1100.0f}, {0.14f, 0.22f, 0.14f, 0.95f});
    AddLabel(panel, "Title", {0.0f, 460.0f}, {800.0f, 110.0f}, "Boosts", 72);
    WatchVideoAddCoinWindowRefs refs;
    refs.btnClose = AddButton(panel, "BtnClose", {380.0f, 480.0f}, {110.0f, 110.0f}, "X");
    const BoostRow coin = AddBoostRow(panel, panel, "AddCoin", 180.0f, "BtnWatchAddCoin", "Coins x2 (video)",
                                      {1.0f, 0.85f, 0.2f, 1.0f});
    refs.btnWatchVideoAddCoin = coin.button;
    refs.leftAddCoinTimeTxt = coin.timeLeft;
    refs.leftAddCoinSlider = coin.bar;
    refs.effAddCoin = coin.effect;
    refs.aniAddCoin = coin.picture;
    // The button itself has no caption, because the two faces added below supply its text.
    const BoostRow speed = AddBoostRow(panel, root, "SpeedUp", -220.0f, "BtnWatch", "", {0.4f, 0.8f, 1.0f, 1.0f});
    refs.btnWatchVideoSpeedUp = speed.button;
    refs.leftSpeedUpTxt = speed.timeLeft;
    refs.leftSpeedUpSlider = speed.bar;
    refs.effSpeedUp = speed.effect;
    refs.aniSpeedUp = speed.picture;
    engine::GameObject& button = speed.button->gameObject();
    // Both faces lie on the same spot of the button; the window's Refresh shows one and hides the
    // other.
    refs.freePart = AddLabel(button, "Free", {0.0f, 0.0f}, {400.0f, 100.0f}, "Speed up (free)", 44).gameObject();
    refs.unFreePart = AddLabel(button, "Video", {0.0f, 0.0f}, {400.0f, 100.0f}, "Speed up (video)", 44).gameObject();
    // Attached last, since the references are moved into the component and must all be filled by
    // then.
    root.AddComponent<WatchVideoAddCoinWindow>(std::move(refs));
}

}  // namespace bloomhold
