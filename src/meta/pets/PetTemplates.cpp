/*
 * Builds the pet screen, the pet detail popup and the purchase popup as object trees in code, and
 * registers them together with the figures of the attack preview. A window builder creates its
 * nodes under the given root, collects references to them in a Refs struct and adds the window
 * component last, moving the struct into it. Small helpers make the repeated parts, such as cards,
 * star rows and value buttons. RegisterPetWindows is the entry point. The config tables must be
 * loaded before it runs and before the pet screen is built, since both walk the pet table.
 */
#include "meta/pets/PetTemplates.h"

#include <memory>
#include <set>
#include <string>

#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/scene/TemplateParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/tables/ConfigTables.h"
#include "meta/pets/PetArrangeCard.h"
#include "meta/pets/PetCard.h"
#include "meta/pets/PetChoice.h"
#include "meta/pets/PetDetailEnsureWindow.h"
#include "meta/pets/PetDetailWindow.h"
#include "meta/pets/PetNewWindow.h"
#include "meta/pets/PetShow.h"
#include "meta/pets/PetSkillSummary.h"
#include "meta/pets/PetViewItem.h"
#include "screens/scene/UiScene.h"

namespace bloomhold {

namespace {

using namespace popup_parts;

// kShade and kPanel have twins in PetSaleTemplates.cpp, because both files keep their constants to
// themselves.
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kScreen{0.12f, 0.2f, 0.12f, 1.0f};
constexpr engine::Color kPanel{0.14f, 0.22f, 0.14f, 0.95f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kBar{0.9f, 0.75f, 0.2f, 1.0f};
constexpr engine::Color kLock{0.25f, 0.25f, 0.28f, 0.9f};
constexpr engine::Color kTarget{0.3f, 0.4f, 0.3f, 1.0f};

constexpr int kGridColumns = 6;
constexpr engine::Vec2 kViewSize{170.0f, 200.0f};
// Six more than kViewSize each way, which leaves a gap of 6 between neighbouring views.
constexpr engine::Vec2 kViewPitch{176.0f, 206.0f};
// Centre of the first view. Six columns at a pitch of 176 run from -440 to 440, so the grid is
// centred; the top row reaches 400 + 100 = 500, the upper edge of the 1000 high list.
constexpr engine::Vec2 kFirstView{-440.0f, 400.0f};

engine::Image& Picture(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                       engine::Color colour = kWhite) {
    return ui_parts::AddImage(ui_parts::Node(parent, std::move(name), kCentre, position, size), colour);
}

// A picture that takes touches (a drag handle).
engine::Image& Target(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size) {
    engine::Image& image = Picture(parent, std::move(name), position, size, kTarget);
    // Set explicitly, because a drag can only start on a picture that receives touches.
    image.SetRaycastTarget(true);
    return image;
}

engine::GameObject& Part(engine::GameObject& parent, std::string name, engine::Vec2 position = {},
                         engine::Vec2 size = {0.0f, 0.0f}) {
    // A width of exactly 0, the default, asks for a node that fills the parent; position and
    // height are then ignored.
    if (size.x == 0.0f) return ui_parts::FullNode(parent, std::move(name));
    return ui_parts::Node(parent, std::move(name), kCentre, position, size);
}

// A button with a value text child under its caption.
engine::Button& ValueButton(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                            std::string caption, engine::Ref<engine::Text>& value, int fontSize = 26) {
    engine::Button& button = AddButton(parent, std::move(name), position, size, std::move(caption));
    // The label takes the lowest 40 percent of the button. For a 500 x 120 button it is 48 high
    // and centred at -36, so it ends at -60, the button's lower edge. The caller gets it through
    // the reference parameter, because the return value is the button.
    value = AddLabel(button.gameObject(), "Value", {0.0f, -size.y * 0.3f}, {size.x, size.y * 0.4f}, "", fontSize);
    return button;
}

std::vector<engine::Ref<engine::GameObject>> StarMarks(engine::GameObject& parent, engine::Vec2 position, float size) {
    // Four places of `size` each. With size 50 the row is 200 wide and the stars stand at -75,
    // -25, 25 and 75, each 40 wide with a gap of 10. The returned vector runs from left to right.
    engine::GameObject& row = Part(parent, "Stars", position, {size * 4.0f, size});
    std::vector<engine::Ref<engine::GameObject>> marks;
    for (int i = 0; i < 4; ++i)
        marks.emplace_back(Picture(row, "Star" + std::to_string(i + 1), {(static_cast<float>(i) - 1.5f) * size, 0.0f},
                                   {size * 0.8f, size * 0.8f}, {1.0f, 0.85f, 0.2f, 1.0f})
                               .gameObject());
    return marks;
}

engine::GameObject& BarGroup(engine::GameObject& parent, std::string name, float y) {
    // Five segments of 26 at a pitch of 30, centred at -60 to 60, cover 146 of the 150 wide group
    // and leave gaps of 4.
    engine::GameObject& group = Part(parent, std::move(name), {0.0f, y}, {150.0f, 12.0f});
    for (int i = 0; i < 5; ++i)
        Picture(group, "Seg" + std::to_string(i + 1), {-60.0f + 30.0f * static_cast<float>(i), 0.0f}, {26.0f, 10.0f}, kBar);
    return group;
}

// A pet card: the button covering it with the picture, texts, bars, lock and up flag.
PetCard& BuildPetCard(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size) {
    // The caption stays empty because the card brings its own texts. The other parts become
    // children of the button's object, so the card moves and hides as one.
    engine::Button& button = AddButton(parent, "Card", position, size, "");
    engine::GameObject& card = button.gameObject();
    PetCardRefs refs;
    refs.btnSelf = button;
    refs.imageBG = Picture(card, "BG", {0.0f, 0.0f}, size);
    // Border and picture share a centre, and the border is 12 larger, so a rim of 6 shows around
    // the picture. The picture has to be added after the border to be drawn on top of it.
    refs.imageStarBorder = Picture(card, "StarBorder", {0.0f, 18.0f}, {96.0f, 96.0f});
    refs.imagePet = Picture(card, "Icon", {0.0f, 18.0f}, {84.0f, 84.0f});
    // Texts and bars are placed from the card's edges, while the picture keeps its fixed size. On
    // a 170 x 144 card the name is at y 58 and the bars at -30, -44 and -58; on a 300 x 300 card
    // the name moves to 136 and the top bar to -108.
    refs.nameTxt = AddLabel(card, "Name", {0.0f, size.y * 0.5f - 14.0f}, {size.x, 26.0f}, "", 22);
    refs.levelTxt = AddLabel(card, "Level", {-size.x * 0.5f + 22.0f, size.y * 0.5f - 40.0f}, {40.0f, 26.0f}, "", 22);
    refs.objPWRGroup = BarGroup(card, "PWR", -size.y * 0.5f + 42.0f);
    refs.objATKGroup = BarGroup(card, "ATK", -size.y * 0.5f + 28.0f);
    refs.objSPDGroup = BarGroup(card, "SPD", -size.y * 0.5f + 14.0f);
    // Same place and size as the star border and added after the picture, so the lock covers it
    // while shown.
    engine::GameObject& lock = Part(card, "Lock", {0.0f, 18.0f}, {96.0f, 96.0f});
    ui_parts::AddImage(lock, kLock);
    refs.objLockPart = lock;
    // Mirrors the level text on the other side: on a 170 wide card the level is at x -63 and the
    // flag at 67, both at the same height.
    refs.objUpFlag = Picture(card, "UpFlag", {size.x * 0.5f - 18.0f, size.y * 0.5f - 40.0f}, {28.0f, 28.0f},
                             {0.3f, 0.9f, 0.3f, 1.0f})
                         .gameObject();
    return card.AddComponent<PetCard>(std::move(refs));
}

PetViewItem& BuildPetView(engine::GameObject& list, std::size_t index) {
    // Fills the grid row by row. Index 7 gives column 1 and row 1, so the view stands at x -440 +
    // 176 = -264 and y 400 - 206 = 194.
    const float column = static_cast<float>(index % kGridColumns);
    const float row = static_cast<float>(index / kGridColumns);
    engine::GameObject& view = Part(list, "Pet" + std::to_string(index + 1),
                                    {kFirstView.x + column * kViewPitch.x, kFirstView.y - row * kViewPitch.y}, kViewSize);
    ui_parts::AddImage(view, kPanel);
    PetViewItemRefs refs;
    // The card spans y -44 to 100 in the 200 high view and the buttons below span -98 to -46, so
    // the two never touch.
    refs.petCard = BuildPetCard(view, {0.0f, 28.0f}, {kViewSize.x, 144.0f});
    const engine::Vec2 at{0.0f, -72.0f};
    const engine::Vec2 size{kViewSize.x - 6.0f, 52.0f};
    // This button and the next three share one spot, so at most one of them should be active at a
    // time.
    refs.btnUpgrade = ValueButton(view, "BtnUpgrade", at, size, "Up", refs.textUpgradeCost);
    refs.btnWatchVideo = ValueButton(view, "BtnWatchVideo", at, size, "Video", refs.textWatchVieo);
    refs.btnBuy = ValueButton(view, "BtnBuy", at, size, "Buy", refs.textBuyPrice);
    refs.btnSource = ValueButton(view, "BtnSource", at, size, "", refs.textSource, 18);
    // Last: in select mode it covers the view and takes every press on it.
    refs.btnSelect = AddButton(view, "BtnSelect", {0.0f, 0.0f}, kViewSize, "Select");
    // Has to happen before refs is moved into the component at the end.
    refs.btnSelect->gameObject().SetActive(false);
    // The view starts inactive and stays unseen until something activates it.
    view.SetActive(false);
    return view.AddComponent<PetViewItem>(std::move(refs));
}

PetArrangeCardBG& BuildPlaceCard(engine::GameObject& slots, std::int32_t slot) {
    // slot counts from 1: slot 1 stands at x -425 and slot 6 at 425, with cards 160 wide at a
    // pitch of 170. Counting from 0 would shift the whole row to the left.
    engine::Button& button =
        AddButton(slots, "Slot" + std::to_string(slot), {-425.0f + 170.0f * static_cast<float>(slot - 1), 0.0f}, {160.0f, 170.0f}, "");
    engine::GameObject& card = button.gameObject();
    PetArrangeCardBGRefs refs;
    refs.index = slot;
    // First child, so that the pet part, the lock and the marks added later are drawn over it.
    refs.objADDImage = Picture(card, "Add", {0.0f, 0.0f}, {60.0f, 60.0f}, {0.8f, 1.0f, 0.8f, 0.8f}).gameObject();
    engine::GameObject& petPart = Part(card, "Card", {0.0f, 0.0f}, {160.0f, 170.0f});
    engine::Image& petImage = Picture(petPart, "Icon", {0.0f, 10.0f}, {110.0f, 110.0f});
    engine::Text& petName = AddLabel(petPart, "Name", {0.0f, -68.0f}, {160.0f, 30.0f}, "", 22);
    refs.petArrangeCard = petPart.AddComponent<PetArrangeCard>(engine::Ref<engine::Image>(&petImage), engine::Ref<engine::Text>(&petName));
    // Covers the full card above the pet part. The price is a child of the lock and so disappears
    // with it once the place is open.
    engine::GameObject& lock = Part(card, "Lock", {0.0f, 0.0f}, {160.0f, 170.0f});
    ui_parts::AddImage(lock, kLock);
    refs.textStarCount = AddLabel(lock, "Price", {0.0f, -50.0f}, {150.0f, 40.0f}, "", 30);
    refs.objLockImage = lock;
    refs.objNewImage = Picture(card, "New", {55.0f, 65.0f}, {50.0f, 30.0f}, {1.0f, 0.3f, 0.3f, 1.0f}).gameObject();
    // A part of its own around the button, so the button can be shown or hidden by switching this
    // object; it starts hidden.
    engine::GameObject& down = Part(card, "Down", {0.0f, 0.0f}, {160.0f, 170.0f});
    refs.btnDown = AddButton(down, "BtnDown", {50.0f, -60.0f}, {60.0f, 50.0f}, "v");
    refs.downPart = down;
    down.SetActive(false);
    return card.AddComponent<PetArrangeCardBG>(std::move(refs));
}

PetLookRefs BuildLook(engine::GameObject& parent, float size) {
    PetLookRefs look;
    // Border, mask and icon are nested around one centre, so their order counts. For size 140 they
    // are 112, 103.6 and 89.6 wide, and the larger ones show as rims behind the icon.
    look.starBorder = Picture(parent, "StarBorder", {0.0f, 8.0f}, {size * 0.8f, size * 0.8f});
    look.starMask = Picture(parent, "StarMask", {0.0f, 8.0f}, {size * 0.74f, size * 0.74f});
    look.icon = Picture(parent, "Icon", {0.0f, 8.0f}, {size * 0.64f, size * 0.64f});
    look.nameTxt = AddLabel(parent, "Level", {0.0f, -size * 0.4f}, {size, 26.0f}, "", 22);
    look.starMark = StarMarks(parent, {0.0f, size * 0.42f}, 22.0f);
    return look;
}

PetChoiceItem& BuildChoiceRow(engine::GameObject& content) {
    engine::Image& handle = Target(content, "Row", {0.0f, 0.0f}, {140.0f, 140.0f});
    engine::GameObject& row = handle.gameObject();
    if (engine::RectTransform* rect = row.rectTransform()) {
        // Anchor and pivot sit at the top centre, so a row's position is that of its upper edge,
        // measured from the top of the list. The rowStart and rowStep values in BuildPetDragBar
        // rely on this.
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
    }
    EquipmentSlot& slot = row.AddComponent<EquipmentSlot>();
    slot.forbidY = true;  // a mostly vertical drag scrolls the list instead of taking the pet
    return row.AddComponent<PetChoiceItem>(BuildLook(row, 140.0f));
}

}  // namespace

// The drag bar: the list of unplaced pets on the left (a vertical scroll view), the six
// places to its right, so taking a pet to a place is a sideways drag.
PetChoiceUI& BuildPetDragBar(engine::GameObject& root) {
    engine::GameObject& bar = Part(root, "Bar", {0.0f, -720.0f}, {1080.0f, 330.0f});
    ui_parts::AddImage(bar, {0.1f, 0.16f, 0.1f, 1.0f});
    // Spans x -370 to 530 in the bar, while the choice list spans -530 to -370, so the two areas
    // meet without overlapping.
    engine::GameObject& places = Part(bar, "Places", {80.0f, 0.0f}, {900.0f, 150.0f});
    for (int i = 0; i < 6; ++i) {
        // Six handles of 140 at a pitch of 148 stand at -370 to 370 and leave gaps of 8. The node
        // names count from 1, the loop from 0.
        engine::Image& handle = Target(places, "Place" + std::to_string(i + 1), {-370.0f + 148.0f * static_cast<float>(i), 0.0f},
                                       {140.0f, 140.0f});
        engine::GameObject& place = handle.gameObject();
        place.AddComponent<EquipmentSlot>();
        place.AddComponent<PetPlaceItem>(BuildLook(place, 140.0f));
    }
    engine::GameObject& choice = Part(bar, "Choice", {-450.0f, 0.0f}, {160.0f, 320.0f});
    engine::GameObject& viewport = ui_parts::FullNode(choice, "Viewport");
    // Clips rows that are scrolled out of the list; the mask's own picture is not drawn.
    viewport.AddComponent<engine::Mask>().SetShowMaskGraphic(false);
    // Fully transparent, yet it takes touches, so a drag or a drop on an empty part of the list
    // still reaches the viewport and its EquipmentSlot.
    ui_parts::AddImage(viewport, {0.0f, 0.0f, 0.0f, 0.0f}).SetRaycastTarget(true);
    EquipmentSlot& listHandle = viewport.AddComponent<EquipmentSlot>();  // a drop on the list takes the pet down
    listHandle.Init(-1, 0);
    engine::GameObject& content = ui_parts::Node(viewport, "Content", {0.5f, 1.0f}, {0.0f, 0.0f}, {160.0f, 320.0f});
    // With anchor and pivot at the top, the content hangs from the viewport's upper edge and grows
    // downwards when its height changes.
    if (engine::RectTransform* rect = content.rectTransform()) rect->SetPivot({0.5f, 1.0f});
    engine::ScrollRect& scroll = choice.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    // Sideways movement is left to the drag that carries a pet to a place. It is the counterpart
    // of forbidY in BuildChoiceRow.
    scroll.SetHorizontal(false);
    PetChoiceUIRefs refs;
    refs.petPlaceContent = places;
    refs.petChoiceContent = content;
    refs.listHandle = listHandle;
    // Only the function is handed over; no row is made while the bar is built.
    refs.makeRow = BuildChoiceRow;
    // The upper edges of the rows fall at -10, -160, -310 and so on. Rows are 140 high, so a step
    // of 150 leaves a gap of 10.
    refs.rowStart = {0.0f, -10.0f};
    refs.rowStep = {0.0f, -150.0f};
    // Added after the places and the list, so the picture of the selected pet is drawn over both.
    engine::GameObject& picture = Part(bar, "SelectPet", {0.0f, 0.0f}, {140.0f, 140.0f});
    refs.selectMask = ui_parts::AddImage(picture, kWhite);
    refs.selectPetIcon = Picture(picture, "Icon", {0.0f, 0.0f}, {100.0f, 100.0f});
    refs.selectStars = StarMarks(picture, {0.0f, 60.0f}, 22.0f);
    refs.selectPetTr = picture;
    // Hidden at first; PetChoiceUI holds it as selectPetTr.
    picture.SetActive(false);
    return bar.AddComponent<PetChoiceUI>(std::move(refs));
}

namespace {

PetSkillItem& BuildSkillRow(engine::GameObject& parent, std::size_t index) {
    // Uses the same x steps as BuildPlaceCard, -425 to 425 by 170, so the bonuses line up with the
    // place cards below them. Change both formulas together.
    engine::GameObject& row = Part(parent, "Skill" + std::to_string(index + 1),
                                   {-425.0f + 170.0f * static_cast<float>(index % 6), 0.0f}, {160.0f, 60.0f});
    engine::Image& icon = Picture(row, "Icon", {-50.0f, 0.0f}, {50.0f, 50.0f});
    engine::Text& value = AddLabel(row, "Value", {25.0f, 0.0f}, {110.0f, 50.0f}, "", 28);
    return row.AddComponent<PetSkillItem>(engine::Ref<engine::Image>(&icon), engine::Ref<engine::Text>(&value));
}

std::shared_ptr<const engine::AnimatorController> ShowBulletController() {
    // Built on the first call and shared by the projectiles spawned later. The trigger must stay
    // spelled "play", as PetShow::PreviewLoop fires it; the clip and its state are "Play".
    // Starting from any state lets a new round restart a clip that is still running, and after 0.5
    // seconds the state falls back to Idle.
    static const auto controller = engine::AnimatorControllerBuilder("PetShotShow")
                                       .Clip("Play", 0.5f)
                                       .Trigger("play")
                                       .State("Idle")
                                       .State("Play", "Play")
                                       .OnTrigger(engine::kAnyState, "Play", "play")
                                       .AfterClip("Play", "Idle")
                                       .Build();
    return controller;
}

}  // namespace

void BuildPetNewWindow(engine::GameObject& root) {
    // This screen fills its parent and has an opaque backdrop, unlike the popups below, which use
    // AddPopupFrame. Its bands run from top to bottom without overlapping: skills 755 to 685,
    // places 680 to 500, list 500 to -500 and drag bar -555 to -885.
    StretchFull(root);
    ui_parts::AddWindowAnimator(root, "Animators\\WindowNormal");
    AddBackdrop(root, kScreen);
    AddLabel(root, "Title", {0.0f, 890.0f}, {600.0f, 90.0f}, "Pets", 64);
    PetNewWindowRefs refs;
    refs.btnClose = AddButton(root, "BtnClose", {470.0f, 880.0f}, {110.0f, 110.0f}, "X");
    refs.textDPSTotal = AddLabel(root, "DpsTotal", {-200.0f, 800.0f}, {500.0f, 70.0f}, "", 48);
    // Shares its spot with DpsDown, so only one of the two should be visible. Each text is a child
    // of its object and is switched with it.
    engine::GameObject& up = Part(root, "DpsUp", {200.0f, 800.0f}, {300.0f, 70.0f});
    refs.textDpsUP = AddLabel(up, "Text", {0.0f, 0.0f}, {300.0f, 70.0f}, "", 40);
    refs.objDpsUP = up;
    engine::GameObject& down = Part(root, "DpsDown", {200.0f, 800.0f}, {300.0f, 70.0f});
    refs.textDpsDown = AddLabel(down, "Text", {0.0f, 0.0f}, {300.0f, 70.0f}, "", 40);
    refs.objDpsDown = down;
    refs.PrefabPetSkillParent = Part(root, "Skills", {0.0f, 720.0f}, {1080.0f, 70.0f});
    refs.makeSkillRow = BuildSkillRow;
    engine::GameObject& slots = Part(root, "Slots", {0.0f, 590.0f}, {1080.0f, 180.0f});
    // Slots count from 1 but the vector from 0, so PetArrangePos[0] is slot 1.
    for (std::int32_t slot = 1; slot <= 6; ++slot) refs.PetArrangePos.emplace_back(&BuildPlaceCard(slots, slot));
    refs.PrefabPetViewParent = Part(root, "List", {0.0f, 0.0f}, {1080.0f, 1000.0f});
    refs.makeView = BuildPetView;
    // One view per pet row is made up front. The index is a position in the grid, not a pet id.
    // PrefabPetViewParent must be set before this loop, which reads it.
    for (std::size_t i = 0; i < ConfigTables::Get().petInfos.Size(); ++i)
        refs.views.emplace_back(&BuildPetView(*refs.PrefabPetViewParent.Get(), i));
    refs.choice = BuildPetDragBar(root);
    root.AddComponent<PetNewWindow>(std::move(refs));
}

void BuildPetDetailWindow(engine::GameObject& root) {
    engine::GameObject& panel = AddPopupFrame(root, kShade, {960.0f, 1400.0f}, kPanel);
    PetDetailWindowRefs refs;
    refs.textPetName = AddLabel(panel, "Name", {0.0f, 640.0f}, {800.0f, 90.0f}, "", 60);
    refs.btnClose = AddButton(panel, "BtnClose", {420.0f, 640.0f}, {100.0f, 100.0f}, "X");
    // Three pictures on one centre, 300, 280 and 240 wide, added from back to front. The star row
    // below them starts at y 285, just under the border's lower edge at 290.
    refs.starBorder = Picture(panel, "StarBorder", {-260.0f, 440.0f}, {300.0f, 300.0f});
    refs.starMask = Picture(panel, "StarMask", {-260.0f, 440.0f}, {280.0f, 280.0f});
    refs.icon = Picture(panel, "Icon", {-260.0f, 440.0f}, {240.0f, 240.0f});
    refs.starMark = StarMarks(panel, {-260.0f, 260.0f}, 50.0f);
    refs.petDes = AddLabel(panel, "Description", {200.0f, 440.0f}, {520.0f, 280.0f}, "", 30);
    refs.baseAttackTxt = AddLabel(panel, "LevelLine", {0.0f, 190.0f}, {800.0f, 60.0f}, "", 40);
    // Pointers to the differently named fields let one loop fill all three skill lines. They point
    // into refs and are of no use once it has been moved.
    engine::Ref<engine::Image>* skillIcons[] = {&refs.iconSkill1, &refs.iconSkill2, &refs.iconSkill3};
    engine::Ref<engine::Text>* skillNotes[] = {&refs.skill1Des, &refs.Skill2Des, &refs.Skill3Des};
    for (int i = 0; i < 3; ++i) {
        // Lines at y 90, -20 and -130, each 90 high with a gap of 20.
        const float y = 90.0f - 110.0f * static_cast<float>(i);
        *skillIcons[i] = Picture(panel, "Skill" + std::to_string(i + 1), {-360.0f, y}, {90.0f, 90.0f});
        *skillNotes[i] = AddLabel(panel, "SkillNote" + std::to_string(i + 1), {80.0f, y}, {700.0f, 90.0f}, "", 30);
    }
    refs.objEffectSkill = Picture(panel, "SkillGlow", {0.0f, 0.0f}, {110.0f, 110.0f}, {1.0f, 0.9f, 0.3f, 0.5f}).gameObject();
    // Starts hidden at the panel's centre, so whoever shows it has to place it first.
    refs.objEffectSkill->SetActive(false);
    engine::GameObject& show = Part(panel, "Show", {0.0f, -380.0f}, {800.0f, 320.0f});
    // Pet and Bullet must stay empty here. PetShow spawns into them and later destroys their first
    // child, so a fixed child would be removed in place of the figure. The zombie therefore stands
    // beside them.
    engine::GameObject& petAt = Part(show, "Pet", {-220.0f, 0.0f}, {200.0f, 200.0f});
    engine::GameObject& bulletAt = Part(show, "Bullet", {0.0f, 0.0f}, {100.0f, 100.0f});
    engine::GameObject& zombie = Part(show, "Zombie", {240.0f, 0.0f}, {200.0f, 200.0f});
    ui_parts::AddImage(zombie, {0.45f, 0.55f, 0.3f, 1.0f});
    // One skeleton shared by every build of this window. The names "walk" and "hurt" must match
    // WalkAniStr and HurtAniStr in PetShow.
    static const auto zombieSkeleton =
        engine::SkeletonDataBuilder("PracticeZombie").Animation("walk", 1.0f).Animation("hurt", 0.4f).Build();
    engine::SkeletonAnimation& zombieAni = zombie.AddComponent<engine::SkeletonAnimation>(zombieSkeleton);
    // The preview waits on real time while the popup pauses the game, so on scaled time the zombie
    // would stand still.
    zombieAni.SetUpdateMode(engine::TimeMode::Unscaled);
    // PetShow sets "walk" only after a "hurt" has completed, so the first walk has to be started
    // here.
    zombieAni.SetAnimation(0, "walk", true);
    PetShowRefs showRefs;
    showRefs.EnemySkeletonAni = zombieAni;
    showRefs.petParentPos = petAt;
    showRefs.petBulletParentPos = bulletAt;
    refs.mPetShow = show.AddComponent<PetShow>(std::move(showRefs));
    // Lies exactly over the portrait, with the border's centre and size.
    refs.parentLevelUP = Part(panel, "LevelUp", {-260.0f, 440.0f}, {300.0f, 300.0f});
    const engine::Vec2 at{0.0f, -620.0f};
    const engine::Vec2 size{500.0f, 120.0f};
    // As in the list view, four buttons share one spot and exclude one another. BtnSource has no
    // caption, so its only text is the value label.
    refs.btnUpgrade = ValueButton(panel, "BtnUpgrade", at, size, "Upgrade", refs.textUpgradeCost, 36);
    refs.btnWatchVideo = ValueButton(panel, "BtnWatchVideo", at, size, "Free (video)", refs.textWatchVieo, 36);
    refs.btnBuy = ValueButton(panel, "BtnBuy", at, size, "Buy", refs.textBuyPrice, 36);
    refs.btnSource = ValueButton(panel, "BtnSource", at, size, "", refs.textSource, 28);
    root.AddComponent<PetDetailWindow>(std::move(refs));
}

void BuildPetDetailEnsureWindow(engine::GameObject& root) {
    engine::GameObject& panel = AddPopupFrame(root, kShade, {860.0f, 900.0f}, kPanel);
    PetDetailEnsureWindowRefs refs;
    refs.textTitle = AddLabel(panel, "Title", {0.0f, 370.0f}, {760.0f, 90.0f}, "", 56);
    refs.btnClose = AddButton(panel, "BtnClose", {360.0f, 380.0f}, {100.0f, 100.0f}, "X");
    // Pet and Grid are two bodies of the same size in the same place, for buying a pet or a place.
    // Only one should be shown; title, close and buy button serve both.
    engine::GameObject& pet = Part(panel, "Pet", {0.0f, 60.0f}, {860.0f, 500.0f});
    // The same card as in the list, enlarged to 300 x 300; only the background and the edge
    // offsets grow with it.
    refs.mPetCard = BuildPetCard(pet, {0.0f, 40.0f}, {300.0f, 300.0f});
    refs.textPetPrice = AddLabel(pet, "Price", {0.0f, -190.0f}, {600.0f, 80.0f}, "", 52);
    refs.objPet = pet;
    engine::GameObject& grid = Part(panel, "Grid", {0.0f, 60.0f}, {860.0f, 500.0f});
    Picture(grid, "Place", {0.0f, 40.0f}, {260.0f, 260.0f}, kTarget);
    refs.textGridCost = AddLabel(grid, "Price", {0.0f, -190.0f}, {600.0f, 80.0f}, "", 52);
    refs.objGrid = grid;
    refs.btnBuy = AddButton(panel, "BtnBuy", {0.0f, -340.0f}, {500.0f, 130.0f}, "Buy");
    root.AddComponent<PetDetailEnsureWindow>(std::move(refs));
}

void RegisterPetShowTemplates() {
    std::set<std::string> done;
    for (const auto& [id, row] : ConfigTables::Get().petInfos) {
        // Pets may share a template name. insert reports false for a name already seen, so each
        // name is registered once, by the first row that carries it. The set also spans both kinds
        // of template, so a figure's name is not registered again for a projectile.
        if (!row.newUnlockPrefabName.empty() && done.insert(row.newUnlockPrefabName).second) {
            const std::string sprite = row.spriteName;
            const std::string atlas = row.atlasName;
            // The function runs when PetShow spawns the template, long after this loop, so it must
            // not refer to row; what it captures is copied.
            engine::Templates::Register(row.newUnlockPrefabName, [sprite, atlas](engine::GameObject& root) {
                root.AddRectTransform().SetSizeDelta({200.0f, 200.0f});
                // Shared by the figures of all pets. "idle" and "attack" are the names PetShow
                // plays; the return to idle depends on "attack" completing after its 0.5 seconds.
                static const auto skeleton = engine::SkeletonDataBuilder("PetShowFigure")
                                                 .Animation("idle", 1.0f)
                                                 .Animation("attack", 0.5f)
                                                 .Build();
                ui_parts::AddImage(root, kWhite);
                engine::SkeletonAnimation& figure = root.AddComponent<engine::SkeletonAnimation>(skeleton);
                figure.SetUpdateMode(engine::TimeMode::Unscaled);
            });
        }
        if (!row.bulletShowPrefabName.empty() && done.insert(row.bulletShowPrefabName).second) {
            engine::Templates::Register(row.bulletShowPrefabName, [](engine::GameObject& root) {
                root.AddRectTransform().SetSizeDelta({80.0f, 80.0f});
                ui_parts::AddImage(root, {1.0f, 0.8f, 0.3f, 1.0f});
                // PetShow searches the spawned projectile for both the Animator and the
                // PetShowConst, so the two belong on this template and not on the pet's figure.
                engine::Animator& animator = root.AddComponent<engine::Animator>(ShowBulletController());
                animator.SetUpdateMode(engine::TimeMode::Unscaled);
                // In order: attack, hurt and total time, which satisfy PetShow::CheckTimes. The
                // attack starts at 0.5, as the projectile's clip ends, and is over at 1.0; the
                // zombie's 0.4 second hurt runs from 0.8 to 1.2, so both are back at rest before
                // the next round at 2.0.
                root.AddComponent<PetShowConst>(PetShowTimes{0.5f, 0.8f, 2.0f});
            });
        }
    }
}

void RegisterPetWindows() {
    // Needed before the detail popup shows a pet: PetShow logs a template that is not registered
    // and leaves that figure out.
    RegisterPetShowTemplates();
    SetWindowBuilder(WindowName::PetWindow, BuildPetNewWindow);
    SetWindowBuilder(WindowName::PetDetailWindow, BuildPetDetailWindow);
    SetWindowBuilder(WindowName::PetDetailEnsureWindow, BuildPetDetailEnsureWindow);
    // This builder and the next come from PetSaleTemplates.cpp and are registered here, so one
    // call covers the five pet windows.
    SetWindowBuilder(WindowName::PetOnSaleWindow, BuildPetOnSaleWindow);
    SetWindowBuilder(WindowName::PetCageOpenWindow, BuildPetCageOpenWindow);
}

}  // namespace bloomhold
