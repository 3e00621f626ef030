#pragma once
// The wheel screen's template: "Wheel" (the disc "Wheel/Disc" with its eight slots "Slot1".."Slot8",
// the highlight and "LeftCountTxt"), the spin button "BtnRotate" (its "CdTimeTxt", "FreeSign" and
// "AdSign"), "BtnClose", and the ad store "AdStore" with its boxes "Box0".."Box2" (each with
// "BtnWatch") and the free tutorial box's claim "AdStore/BtnBox0".

namespace engine {
class GameObject;
}

namespace bloomhold {

void BuildWheelWindow(engine::GameObject& root);
// Hands the wheel screen's builder to the UI scene (before BuildUiScene).
void RegisterWheelWindows();

}  // namespace bloomhold
