// The settings popup's and the start screen's templates.

#include "screens/settings/SettingTemplates.h"

#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/scene/TemplateParts.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/settings/SettingWindow.h"
#include "screens/start/StartWindow.h"

namespace bloomhold {

namespace {

using namespace popup_parts;

// Shared by the settings panel and the start screen's backdrop, so a change of colour shows in
// both.
constexpr engine::Color kPanel{0.12f, 0.2f, 0.12f, 0.95f};

// A switch: its button with an "On" and an "Off" look.
engine::Button& Switch(engine::GameObject& panel, const char* name, engine::Vec2 position, const char* caption,
                       engine::Ref<engine::GameObject>& on, engine::Ref<engine::GameObject>& off) {
    engine::Button& button = AddButton(panel, name, position, {600.0f, 120.0f}, caption);
    // Both looks occupy the same spot, 60 units in from the button's right edge, and both are
    // created active. SettingWindow::Start shows one and hides the other through its refresh
    // methods; until then neither look has been chosen.
    on = ui_parts::Node(button.gameObject(), "On", {1.0f, 0.5f}, {-60.0f, 0.0f}, {80.0f, 80.0f});
    // The ref was assigned on the line above, so it can be dereferenced without a check.
    ui_parts::AddText(*on.Get(), "ON", 28);
    off = ui_parts::Node(button.gameObject(), "Off", {1.0f, 0.5f}, {-60.0f, 0.0f}, {80.0f, 80.0f});
    ui_parts::AddText(*off.Get(), "OFF", 28);
    return button;
}

}  // namespace

void BuildSettingWindow(engine::GameObject& root) {
    engine::GameObject& panel = AddPopupFrame(root, {0.0f, 0.0f, 0.0f, 0.0f}, {900.0f, 1300.0f}, kPanel);
    AddLabel(panel, "Title", {0.0f, 560.0f}, {700.0f, 100.0f}, "Settings", 64);
    SettingWindowRefs refs;
    refs.btnClose = AddButton(panel, "BtnClose", {380.0f, 580.0f}, {110.0f, 110.0f}, "X");
    // The four wide rows step down by 150 units, at 380, 230, 80 and -70. Each is 120 tall, which
    // leaves 30 between them; a new row has to shift those below it.
    refs.btnSound = Switch(panel, "BtnSound", {0.0f, 380.0f}, "Sound", refs.objSoundOn, refs.objSoundOff);
    refs.btnVibration = Switch(panel, "BtnVibration", {0.0f, 230.0f}, "Vibration", refs.objVibrationOn, refs.objVibrationOff);
    refs.btnStore = AddButton(panel, "BtnStore", {0.0f, 80.0f}, {600.0f, 120.0f}, "Rate us");
    engine::Button& social = AddButton(panel, "BtnFacebook", {0.0f, -70.0f}, {600.0f, 120.0f}, "Follow us");
    refs.btnFacebook = social;
    // The badge is a child of the social button, so hiding the button hides it too, whatever its
    // own state.
    engine::GameObject& badge = ui_parts::Node(social.gameObject(), "FBReward", {1.0f, 0.5f}, {-70.0f, 0.0f}, {120.0f, 80.0f});
    // This text is fixed and not derived from kSocialReward, the amount SettingWindow grants, so
    // the two have to be changed together.
    ui_parts::AddText(badge, "+50", 30);
    refs.objFBReward = badge;
    social.gameObject().SetActive(false);  // shown when the table gives a social page
    // The pair is centred at -160 and 160 with a width of 290 each. They span -305 to -15 and 15
    // to 305, a gap of 30 and nearly the width of the rows above.
    refs.btnPrivacyPolicy = AddButton(panel, "BtnPrivacyPolicy", {-160.0f, -250.0f}, {290.0f, 100.0f}, "Privacy");
    refs.btnTermsOfService = AddButton(panel, "BtnTermsOfService", {160.0f, -250.0f}, {290.0f, 100.0f}, "Terms");
    // Left empty here; SettingWindow::RefreshVersion fills it from the session.
    refs.textVersion = AddLabel(panel, "Version", {0.0f, -560.0f}, {700.0f, 60.0f}, "", 30);
    root.AddComponent<SettingWindow>(std::move(refs));
}

void BuildStartWindow(engine::GameObject& root) {
    StretchFull(root);
    ui_parts::AddWindowAnimator(root, "Animators\\WindowNormal");
    AddBackdrop(root, kPanel);
    AddLabel(root, "Title", {0.0f, 400.0f}, {900.0f, 160.0f}, "Bloomhold", 96);
    engine::Button& start = AddButton(root, "BtnStart", {0.0f, -300.0f}, {600.0f, 180.0f}, "Start");
    // The button is the one child StartWindow needs, so it is passed directly instead of in a refs
    // struct.
    root.AddComponent<StartWindow>(engine::Ref<engine::Button>(&start));
}

}  // namespace bloomhold
