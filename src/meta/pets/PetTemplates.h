#pragma once
// The pet screens' window templates (in canvas units, like the other windows) and the pet
// preview's figures, and RegisterPetWindows(), which hands their builders to the UI scene.
//
//   PetWindow (PetNewWindow)
//     BtnClose, DpsTotal, DpsUp, DpsDown, Skills/<row>
//     Slots/Slot1..6          place cards: Lock, Add, New, Price, Card, Down/BtnDown
//     List/Viewport/Content   the grid; each view is also reachable as List/Pet<n>:
//       Pet<n>                Card (the card's button), BtnUpgrade, BtnWatchVideo, BtnBuy,
//                             BtnSource, BtnSelect (covers the view in select mode)
//     Bar                     the drag bar: Choice/Viewport (the list; Content/<row>), Places/Place1..6
//   PetDetailWindow           BtnClose, BtnUpgrade, BtnWatchVideo, BtnBuy, BtnSource, Show
//   PetDetailEnsureWindow     BtnClose, BtnBuy, Pet (card), Grid (price)

#include <functional>

namespace engine {
class GameObject;
}

namespace bloomhold {

class PetChoiceUI;

void BuildPetNewWindow(engine::GameObject& root);
void BuildPetDetailWindow(engine::GameObject& root);
void BuildPetDetailEnsureWindow(engine::GameObject& root);
void BuildPetOnSaleWindow(engine::GameObject& root);
void BuildPetCageOpenWindow(engine::GameObject& root);
// The drag bar ("Bar": Choice/Viewport/Content/<row>, Places/Place1..6) under `parent`.
PetChoiceUI& BuildPetDragBar(engine::GameObject& parent);
// The older list form of the pet screen (same id as PetNewWindow; not registered by the game).
void BuildPetListWindow(engine::GameObject& root);

// The preview figures of every PetInfo row (newUnlockPrefabName, bulletShowPrefabName).
void RegisterPetShowTemplates();

// Builders of the pet windows for the UI scene (the grid screen as PetWindow).
void RegisterPetWindows();

}  // namespace bloomhold
