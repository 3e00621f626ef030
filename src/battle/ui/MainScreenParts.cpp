/*
 * Builds the node trees for the mission strip, the skill buttons and a skill row in code, then
 * hands each finished tree to the component that runs it. The builders share one pattern: make
 * child nodes, collect pointers to their pictures and texts in a Refs struct, and move that struct
 * into the component added at the end. The children therefore have to exist before that
 * AddComponent call, and the struct is spent after it. BuildMainScreenBattleParts makes the strip
 * first, then the button row, and returns references to both.
 */
#include "battle/ui/MainScreenParts.h"

#include <memory>
#include <string>

#include "battle/progress/MissionProgress.h"
#include "battle/skills/SkillButton.h"
#include "battle/skills/SkillItem.h"
#include "UIFrameWork/scene/TemplateParts.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace bloomhold {

namespace {

using ui_parts::AddImage;
using ui_parts::AddText;
using ui_parts::Node;

constexpr engine::Vec2 kTop{0.5f, 1.0f};
constexpr engine::Vec2 kBottom{0.5f, 0.0f};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

constexpr float kNodeStep = 100.0f;
// Measured from the top anchor, so the negative value places the strip 230 units down from the
// window's top edge.
constexpr float kStripY = -230.0f;

MissionProgress& BuildStrip(engine::GameObject& windowRoot) {
    engine::GameObject& strip = Node(windowRoot, "MissionProgress", kTop, {0.0f, kStripY}, {1080.0f, 120.0f});
    // The slot nodes hang under Content, while the marker, boss tag and flag are its siblings
    // under the strip. Moving Content therefore shifts the slots and leaves those three where they
    // are.
    engine::GameObject& content = Node(strip, "Content", kCentre, {}, {1080.0f, 120.0f});
    for (int i = 0; i < kMissionNodeCount; ++i) {
        // Subtracting 4.5 centres the ten slots: slot 0 lands at -450, slot 9 at 450, and the
        // spare, index 10, one step further at 550.
        const float x = (static_cast<float>(i) - 4.5f) * kNodeStep;
        engine::GameObject& node = Node(content, "Node" + std::to_string(i), kCentre, {x, 0.0f}, {70.0f, 70.0f});
        AddImage(node, {0.85f, 0.8f, 0.6f, 1.0f});
        // A zero scale makes the spare invisible but keeps it active and counted among Content's
        // children.
        if (i == kMissionNodeCount - 1) node.transform().SetLocalScale({0.0f, 0.0f, 0.0f});  // the spare
    }
    MissionProgressRefs refs;
    refs.missionContent = &content;

    // Works out to -0.5 * 100 * 9 = -450, the x of slot 0, so the marker starts on the first slot.
    // The 9 is the number of steps between ten slots and has to follow a change in their number.
    engine::GameObject& marker = Node(strip, "Marker", kCentre, {-0.5f * kNodeStep * 9.0f, 0.0f}, {90.0f, 90.0f});
    AddImage(marker, {0.3f, 0.75f, 0.3f, 1.0f});
    engine::GameObject& markerText = Node(marker, "Text", kCentre, {}, {90.0f, 60.0f});
    refs.curMissionTxt = &AddText(markerText, "1", 34);
    refs.curMissionTr = &marker;

    engine::GameObject& tag = Node(strip, "BossTag", kCentre, {}, {80.0f, 80.0f});
    auto smallBoss = std::make_shared<engine::Sprite>();
    smallBoss->name = "smallBoss";
    smallBoss->size = {80.0f, 80.0f};
    refs.smallBossSp = smallBoss;
    refs.bossIcon = &AddImage(tag, engine::Color::White());
    engine::GameObject& tagText = Node(tag, "Text", {0.5f, 0.0f}, {0.0f, -30.0f}, {120.0f, 50.0f});
    refs.bossMissionTxt = &AddText(tagText, "10", 30);
    refs.bossTr = &tag;

    engine::GameObject& flag = Node(strip, "Flag", kCentre, {0.0f, 60.0f}, {60.0f, 60.0f});
    AddImage(flag, {0.9f, 0.3f, 0.3f, 1.0f});
    engine::GameObject& flagText = Node(flag, "Text", kCentre, {}, {100.0f, 50.0f});
    refs.flagTxt = &AddText(flagText, "", 28);
    // Hidden once its text child is in place. The reference is still handed over below, so
    // MissionProgress can reach the flag while it is inactive.
    flag.SetActive(false);
    refs.flagTr = &flag;
    return strip.AddComponent<MissionProgress>(std::move(refs));
}

// Adds a centred child of the same 140 x 140 size as the button, with a picture that can be drawn
// in part. It starts at amount 1, the whole picture; `method` decides the shape in which a smaller
// amount cuts it.
engine::Image& FilledImage(engine::GameObject& parent, std::string name, engine::FillMethod method, engine::Color color) {
    engine::GameObject& node = Node(parent, std::move(name), kCentre, {}, {140.0f, 140.0f});
    engine::Image& image = AddImage(node, color);
    image.SetType(engine::ImageType::Filled);
    image.SetFillMethod(method);
    image.SetFillAmount(1.0f);
    return image;
}

SkillButton& BuildSkillButton(engine::GameObject& row, int index) {
    // Six buttons run from -400 for index 0 to 400 for index 5. The step of 160 leaves 20 units
    // between buttons 140 wide.
    const float x = -400.0f + static_cast<float>(index) * 160.0f;
    engine::GameObject& root = Node(row, "Skill" + std::to_string(index), kCentre, {x, 0.0f}, {140.0f, 140.0f});
    engine::Image& face = AddImage(root, {0.2f, 0.2f, 0.25f, 0.9f});
    // The button takes its touches through this picture, so it has to be a raycast target.
    face.SetRaycastTarget(true);
    SkillButtonRefs refs;
    engine::Button& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    refs.btn = &button;
    refs.iconImg = &AddImage(Node(root, "Icon", kCentre, {}, {120.0f, 120.0f}), engine::Color::White());
    refs.durationImg = &FilledImage(root, "Duration", engine::FillMethod::Radial360, {0.3f, 0.8f, 1.0f, 0.5f});
    refs.durationImg->gameObject().SetActive(false);
    // Unlike the duration fill above, this one stays active, so a button that is switched on shows
    // a full cooldown cover until its amount is changed.
    refs.cdImage = &FilledImage(root, "Cooldown", engine::FillMethod::Vertical, {1.0f, 1.0f, 1.0f, 0.35f});
    engine::GameObject& time = Node(root, "Time", kCentre, {}, {140.0f, 50.0f});
    refs.cooldownTime = &AddText(time, "00:00", 32);
    time.SetActive(false);
    engine::GameObject& duration = Node(root, "DurationEffect", kCentre, {}, {170.0f, 170.0f});
    AddImage(duration, {0.3f, 0.8f, 1.0f, 0.3f});
    duration.SetActive(false);
    refs.durationEffect = &duration;
    engine::GameObject& ready = Node(root, "ReadyEffect", kCentre, {}, {170.0f, 170.0f});
    AddImage(ready, {1.0f, 0.9f, 0.3f, 0.3f});
    ready.SetActive(false);
    refs.readyEffect = &ready;
    SkillButton& skillButton = root.AddComponent<SkillButton>(std::move(refs));
    // The root is hidden after SkillButton is added, whereas BuildSkillItem hides its root before
    // adding the component.
    root.SetActive(false);
    return skillButton;
}

}  // namespace

MainScreenBattleRefs BuildMainScreenBattleParts(engine::GameObject& windowRoot) {
    MainScreenBattleRefs parts;
    parts.missionProgress = &BuildStrip(windowRoot);
    engine::GameObject& row = Node(windowRoot, "SkillButtons", kBottom, {0.0f, 260.0f}, {1000.0f, 160.0f});
    // The position in the vector equals the number in the node's name: skillButtons[0] is
    // "Skill0".
    for (int i = 0; i < kSkillButtonCount; ++i) parts.skillButtons.emplace_back(&BuildSkillButton(row, i));
    return parts;
}

SkillItem& BuildSkillItem(engine::GameObject& root) {
    // Only a root without a rect gets the default 900 x 160; one that already has a rect keeps its
    // size.
    if (root.rectTransform() == nullptr) root.AddRectTransform().SetSizeDelta({900.0f, 160.0f});
    AddImage(root, {0.95f, 0.92f, 0.85f, 1.0f});
    SkillItemRefs refs;
    refs.icon = &AddImage(Node(root, "Icon", {0.0f, 0.5f}, {90.0f, 0.0f}, {120.0f, 120.0f}), engine::Color::White());
    refs.curLevelTxt = &AddText(Node(root, "Level", {0.0f, 0.5f}, {260.0f, 40.0f}, {200.0f, 50.0f}), "Lv. 1", 32);
    refs.noteTxt = &AddText(Node(root, "Note", {0.0f, 0.5f}, {420.0f, -25.0f}, {520.0f, 80.0f}), "", 28);
    engine::GameObject& upgrade = Node(root, "Upgrade", {1.0f, 0.5f}, {-110.0f, 0.0f}, {180.0f, 100.0f});
    engine::Image& face = AddImage(upgrade, {0.4f, 0.75f, 0.3f, 1.0f});
    face.SetRaycastTarget(true);
    engine::Button& button = upgrade.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    refs.btnUpgrade = &button;
    // Cost and Mission cover the same rectangle, so text in both at once would overlap. AddLevel
    // sits 35 units higher. All three start empty.
    refs.costTxt = &AddText(Node(upgrade, "Cost", kCentre, {}, {180.0f, 50.0f}), "", 30);
    refs.missionTxt = &AddText(Node(upgrade, "Mission", kCentre, {}, {180.0f, 50.0f}), "", 24);
    refs.addLvlTxt = &AddText(Node(upgrade, "AddLevel", kCentre, {0.0f, 35.0f}, {180.0f, 40.0f}), "", 26);
    root.SetActive(false);
    return root.AddComponent<SkillItem>(std::move(refs));
}

}  // namespace bloomhold
