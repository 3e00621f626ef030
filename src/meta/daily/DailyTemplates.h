#pragma once
// The daily reward's template: seven cells "Cells/Day1".."Day7" (each with its highlight
// "Effect"), the buttons "BtnClaim" and "BtnClaimDouble" (its "StarDoubleTxt" shows the
// doubled stars) and the star, pet and claimed-mark templates placed into the cells.

namespace engine {
class GameObject;
}

namespace bloomhold {

void BuildDailyWindow(engine::GameObject& root);
// Hands the daily reward's builder to the UI scene (before BuildUiScene).
void RegisterDailyWindows();

}  // namespace bloomhold
