#pragma once
// The quest window's template: two tab pages ("NormalParent", "DailyParent") with their row
// lists, the tab buttons "BtnNormal" and "BtnDaily", "BtnClose" and the daily notice
// ("DailyParent/DailyCompleteRemind" with its countdown text). Each row ("Row<n>") has its
// texts, the reward views and the claim button "BtnClaim".

namespace engine {
class GameObject;
}

namespace bloomhold {

void BuildQuestWindow(engine::GameObject& root);
// Hands the quest window's builder to the UI scene (before BuildUiScene).
void RegisterQuestWindows();

}  // namespace bloomhold
