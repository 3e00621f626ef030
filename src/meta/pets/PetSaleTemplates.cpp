// The templates of the sale and cage popups (declared in PetTemplates.h).
#include "UIFrameWork/scene/PopupParts.h"
#include "UIFrameWork/scene/TemplateParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/pets/PetCageOpenWindow.h"
#include "meta/pets/PetOnSaleWindow.h"
#include "meta/pets/PetTemplates.h"
#include "UIFrameWork/scene/UiRoot.h"

namespace bloomhold {

namespace {

using namespace popup_parts;

// Black at 0.6 alpha, so the scene behind the popup stays visible but dimmed. kShade and kPanel
// repeat the values in PetTemplates.cpp; change them in both files to keep the pet popups alike.
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kPanel{0.14f, 0.22f, 0.14f, 0.95f};

// Positions here and in the builders below are offsets from the parent's centre, with y growing
// upwards.
engine::Image& Picture(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size) {
    return ui_parts::AddImage(ui_parts::Node(parent, std::move(name), kCentre, position, size), {1.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace

void BuildPetOnSaleWindow(engine::GameObject& root) {
    // The panel is 1000 high, so y runs from -500 to 500; the lowest button, centred at -400,
    // spans -455 to -345.
    engine::GameObject& panel = AddPopupFrame(root, kShade, {860.0f, 1000.0f}, kPanel);
    AddLabel(panel, "Title", {0.0f, 420.0f}, {700.0f, 90.0f}, "Pet on sale", 60);
    PetOnSaleWindowRefs refs;
    refs.btnClose = AddButton(panel, "BtnClose", {360.0f, 430.0f}, {100.0f, 100.0f}, "X");
    refs.iconPet = Picture(panel, "Icon", {0.0f, 180.0f}, {300.0f, 300.0f});
    // Built with empty text, so the window component has to write it. The labels at -180 and 180
    // are both 300 wide, which leaves a gap of 60 between them.
    refs.textBefore = AddLabel(panel, "Before", {-180.0f, -40.0f}, {300.0f, 70.0f}, "", 44);
    refs.textNow = AddLabel(panel, "Now", {180.0f, -40.0f}, {300.0f, 70.0f}, "", 56);
    refs.textPetOnSaleTime = AddLabel(panel, "Time", {0.0f, -130.0f}, {600.0f, 60.0f}, "", 40);
    refs.btnBuy = AddButton(panel, "BtnBuy", {0.0f, -260.0f}, {500.0f, 120.0f}, "Buy");
    refs.btnOnceAgain = AddButton(panel, "BtnOnceAgain", {0.0f, -400.0f}, {500.0f, 110.0f}, "Try again (video)");
    // The component comes last, because refs is moved into it and must not be used afterwards.
    root.AddComponent<PetOnSaleWindow>(std::move(refs));
}

void BuildPetCageOpenWindow(engine::GameObject& root) {
    engine::GameObject& panel = AddPopupFrame(root, kShade, {860.0f, 900.0f}, kPanel);
    AddLabel(panel, "Title", {0.0f, 370.0f}, {700.0f, 90.0f}, "A pet in a cage!", 56);
    PetCageOpenWindowRefs refs;
    refs.btnClose = AddButton(panel, "BtnClose", {360.0f, 380.0f}, {100.0f, 100.0f}, "X");
    refs.imagePet = Picture(panel, "Icon", {0.0f, 80.0f}, {320.0f, 320.0f});
    refs.btnUnLock = AddButton(panel, "BtnUnLock", {0.0f, -300.0f}, {520.0f, 130.0f}, "Try it (video)");
    root.AddComponent<PetCageOpenWindow>(std::move(refs));
}

}  // namespace bloomhold
