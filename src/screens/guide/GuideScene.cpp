#include "screens/guide/GuideScene.h"

#include <string>

#include "UIFrameWork/manager/UIManager.h"
#include "UIFrameWork/scene/UiRoot.h"
#include "UIFrameWork/window/UIBaseWindow.h"
#include "battle/hooks/BattleHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "platform/hooks/PlatformHooks.h"
#include "screens/guide/GuideManager.h"
#include "screens/guide/GuidePassThrough.h"
#include "screens/guide/GuidePlacePet.h"
#include "screens/guide/TalkDisplay.h"
#include "screens/guide/TypewriterEffect.h"
#include "screens/windows/WindowCatalog.h"
#include "UIFrameWork/scene/TemplateParts.h"

namespace bloomhold {

namespace {

using namespace ui_parts;
using W = WindowName;

// Anchors are fractions of the parent's rectangle, with y growing upward: kTop with an offset of
// -420 lies 420 units below the top edge, and kBottom with 260 lies 260 above the bottom one.
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kBottom{0.5f, 0.0f};
constexpr engine::Vec2 kTop{0.5f, 1.0f};
constexpr engine::Vec2 kButton{260.0f, 160.0f};
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

// Taken from the constant that the pass-through declares, so the tag set here and the tag skipped
// there cannot drift apart.
const std::string kTag{GuidePassThrough::kMaskTag};

// Returns the object it was given, so a node can be created, tagged and bound in one expression.
engine::GameObject& Tagged(engine::GameObject& object) {
    object.SetTag(kTag);
    return object;
}

// A full-screen picture that takes presses (a hit area).
engine::Image& AddHitArea(engine::GameObject& object, engine::Color color) {
    engine::Image& image = AddImage(object, color);
    image.SetRaycastTarget(true);
    return image;
}

// For a masked panel, anchor and position place the box inside a full-screen panel; for the others
// they place the panel itself, and the box just fills it.
struct PanelLayout {
    bool masked;        // full-screen press area with its own dim
    engine::Vec2 anchor;
    engine::Vec2 position;
    bool iconLeft;
};

// Rows are matched to kGuideTalkNames by index alone, so both lists must keep the same order; a
// swapped row compiles and gives a panel its neighbour's layout.
constexpr std::array<PanelLayout, 6> kPanels = {{
    {true, kCentre, {0.0f, -200.0f}, true},    // leftTalk
    {true, kCentre, {0.0f, -200.0f}, false},   // rightTalk
    {true, kBottom, {0.0f, 260.0f}, true},     // leftBottomTalk
    {true, kBottom, {0.0f, 260.0f}, false},    // rightBottomTalk
    {false, kTop, {0.0f, -420.0f}, true},      // leftNoMaskTalk
    {false, kTop, {0.0f, -420.0f}, false},     // rightNoMaskTalk
}};
constexpr engine::Vec2 kBoxSize{1000.0f, 330.0f};

TalkDisplay& BuildPanel(engine::GameObject& parent, std::string_view name, const PanelLayout& layout) {
    engine::GameObject& panel = layout.masked ? FullNode(parent, std::string(name))
                                              : Node(parent, std::string(name), layout.anchor, layout.position, kBoxSize);
    Tagged(panel);
    AddHitArea(panel, layout.masked ? engine::Color{0.0f, 0.0f, 0.0f, 0.2f} : engine::Color{0.1f, 0.2f, 0.1f, 0.9f});
    engine::GameObject& box = layout.masked ? Node(panel, "Box", layout.anchor, layout.position, kBoxSize)
                                            : FullNode(panel, "Box");
    Tagged(box);
    TalkDisplayRefs refs;
    // An unmasked panel already shows this colour on its own hit area; painting the box as well
    // would lay two translucent layers over each other.
    if (layout.masked) AddImage(box, {0.1f, 0.2f, 0.1f, 0.9f});
    refs.bg = box;
    // The sign mirrors the layout. With the icon on the left, side is -1: the icon is centred at
    // -390 and spans -490 to -290, while the texts are centred at +100 and span -250 to 450, which
    // leaves a gap of 40 and stays within the box's half width of 500.
    const float side = layout.iconLeft ? -1.0f : 1.0f;
    engine::GameObject& icon = Tagged(Node(box, "Icon", kCentre, {side * 390.0f, 0.0f}, {200.0f, 200.0f}));
    refs.icon = AddImage(icon, {1.0f, 1.0f, 1.0f, 1.0f});
    engine::GameObject& nameObject = Tagged(Node(box, "Name", kCentre, {-side * 100.0f, 120.0f}, {700.0f, 60.0f}));
    refs.nameTxt = AddText(nameObject, "", 40);
    engine::GameObject& content = Tagged(Node(box, "Content", kCentre, {-side * 100.0f, -30.0f}, {700.0f, 220.0f}));
    AddText(content, "", 36);
    refs.typewriterEffect = content.AddComponent<TypewriterEffect>();
    TalkDisplay& talk = panel.AddComponent<TalkDisplay>(std::move(refs));
    panel.SetActive(false);
    return talk;
}

// Places an overlay's Target over the real button when its screen shows one; else a stand-in.
void PlaceTarget(GuideWindow& overlay, const GuideOverlaySpec& spec) {
    if (!spec.window) return;  // the field itself: always passes through
    overlay.standIn = true;
    overlay.missingTarget = WindowNameText(*spec.window) + "/" + std::string(spec.buttonPath);
    engine::GameObject* targetObject = overlay.Target();
    engine::RectTransform* target = overlay.TargetTransform();
    engine::RectTransform* area = overlay.rectTransform();
    UIBaseWindow* window = UIManager::Instance()->GetWindow(*spec.window);
    if (window == nullptr || target == nullptr || area == nullptr || targetObject == nullptr) return;
    engine::GameObject* button = window->gameObject().Find(spec.buttonPath);
    // A button not on screen (its skill not learned yet) cannot take the press: stand in.
    if (button == nullptr || button->rectTransform() == nullptr || !button->ActiveInHierarchy()) return;
    const engine::Canvas* canvas = overlay.gameObject().GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas == nullptr ? nullptr : canvas->RootCanvas().EventCamera();
    // Corners 0 and 2 serve as a diagonal, which is enough to describe the rectangle. Going
    // through screen space carries the button's place and size into the overlay's own coordinates,
    // however differently the two are nested.
    const auto corners = button->rectTransform()->WorldCorners();
    const auto low = engine::ScreenToRectLocal(*area, engine::WorldToScreen(camera, corners[0]), camera);
    const auto high = engine::ScreenToRectLocal(*area, engine::WorldToScreen(camera, corners[2]), camera);
    if (!low || !high) return;
    target->SetAnchors(kCentre, kCentre);
    target->SetPivot(kCentre);
    // With anchors and pivot centred, the anchored position is the rectangle's middle. For
    // example, low (100, 50) and high (360, 210) give the position (230, 130) and the size 260 by
    // 160. The absolute values keep the size positive if the corners come out in reverse order.
    target->SetAnchoredPosition((*low + *high) * 0.5f);
    target->SetSizeDelta({std::abs(high->x - low->x), std::abs(high->y - low->y)});
    overlay.standIn = false;
    overlay.missingTarget.clear();
}

}  // namespace

// The table is a function-local static, built at the first call and handed out by reference,
// because the overlays keep references to its rows. Its length is part of the type here and in the
// header: a row too many fails to compile, but one too few silently leaves a row with an empty
// name.
const std::array<GuideOverlaySpec, 25>& GuideOverlaySpecs() {
    using I = IgnoreType;
    static const std::array<GuideOverlaySpec, 25> specs = {{
        {"sliderToFight", I::Slider, kBottom, {0.0f, 520.0f}, {600.0f, 160.0f}, std::nullopt, ""},
        {"clickToSpawnBean", I::Slider, kCentre, {0.0f, -350.0f}, {600.0f, 400.0f}, std::nullopt, ""},
        {"clickPlayer", I::Click, kBottom, {-216.0f, 90.0f}, kButton, W::MainWindow, "Tabs/BtnPlayer"},
        {"upgradePlayer", I::Click, kBottom, {0.0f, 400.0f}, kButton, W::PlayerWindow, "PlayerItem/BtnUpgrade"},
        {"clickLeanSkill", I::Click, kBottom, {250.0f, 400.0f}, kButton, W::PlayerWindow, "LearnSkill/BtnLearnSkill"},
        {"clickClosePlayer", I::Click, kTop, {420.0f, -200.0f}, kButton, W::PlayerWindow, "BtnClose"},
        {"clickSkill", I::Click, kBottom, {-400.0f, 260.0f}, kButton, W::MainWindow, "SkillButtons/Skill0"},
        {"clickPlayerLight", I::Click, kCentre, {0.0f, 300.0f}, kButton, W::PlayerWindow, "PlayerItem/BtnLight"},
        {"clickReborn", I::Click, kBottom, {0.0f, 400.0f}, kButton, W::NewLiveInfoWindow, "Panel/BtnReborn"},
        {"clickPet", I::Click, kBottom, {-432.0f, 90.0f}, kButton, W::MainWindow, "Tabs/BtnPet"},
        {"switchPet", I::Click, kCentre, {0.0f, 0.0f}, kButton, W::PetWindow, "BtnSwitch"},
        {"upgradePet", I::Click, kBottom, {0.0f, 400.0f}, kButton, W::PetWindow, "List/Pet1/BtnUpgrade"},
        {"clickWheel", I::Click, kBottom, {216.0f, 90.0f}, kButton, W::MainWindow, "Tabs/BtnWheel"},
        {"clickRotateWheel", I::Click, kCentre, {0.0f, 0.0f}, kButton, W::WheelWindow, "BtnRotate"},
        {"clickAdStore", I::Click, kBottom, {0.0f, 300.0f}, kButton, W::WheelWindow, "AdStore/BtnBox0"},
        {"clickReduceReborn", I::Click, kBottom, {0.0f, 550.0f}, kButton, W::WatchVideoRebornWindow, "Panel/BtnWatchVideo"},
        {"clickOpenAdSpeedup", I::Click, kTop, {-400.0f, -300.0f}, kButton, W::MainWindow, "BtnSpeedup"},
        {"clickWatchAdSpeedup", I::Click, kBottom, {0.0f, 500.0f}, kButton, W::WatchVideoAddCoinWindow, "BtnWatch"},
        {"openExtraBtn", I::Click, kTop, {420.0f, -300.0f}, kButton, W::MainWindow, "BtnExtra"},
        {"clickChart", I::Click, kTop, {420.0f, -480.0f}, kButton, W::MainWindow, "Extra/BtnChart"},
        {"clickFirstTimeTravel", I::Click, kBottom, {0.0f, 500.0f}, kButton, W::FightFailedWindow, "Panel/BtnReloadMission"},
        {"clickPetUpNew", I::Click, kCentre, {-300.0f, 0.0f}, kButton, W::PetWindow, "Slots/Slot1"},
        {"clickPetSelectNew", I::Click, kCentre, {0.0f, 200.0f}, kButton, W::PetWindow, "List/Pet1"},
        {"clickPetUpgradeNew_1", I::Click, kBottom, {0.0f, 400.0f}, kButton, W::PetWindow, "List/Pet1/BtnUpgrade"},
        {"clickPetUpgradeNew_2", I::Click, kBottom, {0.0f, 400.0f}, kButton, W::PetWindow, "List/Pet1/BtnUpgrade"},
    }};
    return specs;
}

engine::Ref<GuideManager> BuildGuideScene(const UiRoot& ui) {
    engine::GameObject* canvas = ui.canvas ? &ui.canvas->gameObject() : nullptr;
    // Without a canvas nothing is created or installed, and the caller gets an empty reference.
    if (canvas == nullptr) return {};
    engine::GameObject& root = Tagged(FullNode(*canvas, "UIGuide"));
    // With the popup layer at index 3 the root takes index 4. Without a popup layer the root stays
    // where it was created.
    if (engine::GameObject* popup = ui.popupLayer.Get()) root.SetSiblingIndex(popup->SiblingIndex() + 1);

    GuideManagerRefs refs;
    engine::GameObject& mask = Tagged(FullNode(root, "GuideMask"));
    AddImage(mask, {0.0f, 0.0f, 0.0f, 0.45f});
    mask.SetActive(false);
    refs.guideMask = mask;

    engine::GameObject& talks = Tagged(FullNode(root, "Talks"));
    for (std::size_t i = 0; i < kGuideTalkNames.size(); ++i) refs.talks[i] = BuildPanel(talks, kGuideTalkNames[i], kPanels[i]);

    engine::GameObject& overlays = Tagged(FullNode(root, "Overlays"));
    for (const GuideOverlaySpec& spec : GuideOverlaySpecs()) {
        engine::GameObject& object = Tagged(FullNode(overlays, std::string(spec.name)));
        AddHitArea(object, kClear);
        engine::GameObject& target = Tagged(Node(object, "Target", spec.anchor, spec.position, spec.size));
        AddImage(target, {1.0f, 0.9f, 0.3f, 0.35f});  // the highlight
        // The subclass is chosen by the row's name, so renaming that row without changing this
        // test would give a plain GuideWindow, which completes on the click instead of waiting for
        // the reward claim.
        GuideWindow& overlay = spec.name == "clickRotateWheel"
                                   ? object.AddComponent<GuideClickRotate>(spec.ignoreType, engine::Ref<engine::GameObject>(&target))
                                   : object.AddComponent<GuideWindow>(spec.ignoreType, engine::Ref<engine::GameObject>(&target));
        overlay.standIn = spec.window.has_value();
        if (spec.window) {
            const std::optional<WindowSettings> settings = FindWindowSettings(*spec.window);
            // A window without settings counts as not being on the top layer.
            overlay.aimsAtTopWindow = settings && settings->type == WindowType::Top;
        }
        // The captured row belongs to the static table, so the reference stays valid after this
        // loop ends; a reference to a local copy of the row would dangle by the first Show.
        overlay.onPlaceTarget = [&spec](GuideWindow& shown) { PlaceTarget(shown, spec); };
        object.SetActive(false);
        refs.overlays.emplace(std::string(spec.name), overlay);
    }

    // This overlay is not in the spec table and not in refs.overlays: it has its own component and
    // its own field in refs, and its target is never re-aimed.
    engine::GameObject& placePet = Tagged(FullNode(overlays, std::string(kPlacePetOverlay)));
    engine::Image& placeMask = AddHitArea(placePet, kClear);
    // Over the pet screen's drag bar: its list's first row and the six places lie under it.
    engine::GameObject& dragArea = Tagged(Node(placePet, "Target", kCentre, {0.0f, -720.0f}, {1080.0f, 330.0f}));
    AddHitArea(dragArea, {1.0f, 0.9f, 0.3f, 0.35f});
    refs.guidePlacePet = placePet.AddComponent<GuidePlacePet>(engine::Ref<engine::Image>(&placeMask),
                                                              engine::Ref<engine::GameObject>(&dragArea));
    placePet.SetActive(false);

    const engine::Ref<engine::GameObject> guideRoot(&root);
    refs.coverTopWindows = [guideRoot, popup = ui.popupLayer, top = ui.topLayer](bool cover) {
        engine::GameObject* self = guideRoot.Get();
        // Covering puts the tutorial just above the top layer; uncovering puts it back just above
        // the popup layer.
        engine::GameObject* below = cover ? top.Get() : popup.Get();
        if (self == nullptr || below == nullptr) return;
        // Taken out first, so the layer's index is the one it keeps beside the others.
        self->SetAsLastSibling();
        // Take popup, guide and top at 2, 3 and 4. Once the guide has moved to the end, top is at
        // 3 and the guide goes to 4, right above it. Read before that move, top's index would be 4
        // and the result 5, one past the last place.
        self->SetSiblingIndex(below->SiblingIndex() + 1);
    };
    // refs is moved from here, so every panel, overlay and callback has to be stored in it before
    // this line.
    GuideManager& manager = root.AddComponent<GuideManager>(std::move(refs));
    // The first manager answers the battle and the platform; a second one stays idle.
    Seam<IGuideTriggers>& triggers = BattleHooks::Instance().guide;
    if (!triggers) triggers.Install(manager);
    Seam<IGuideState>& state = PlatformHooks::Instance().guide;
    if (!state) state.Install(manager);
    // The new manager is returned even when both seams were already taken by an earlier one.
    return &manager;
}

}  // namespace bloomhold
