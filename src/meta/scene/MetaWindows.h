#pragma once
// The meta-game windows' templates and their place in the UI scene: RegisterMetaWindows hands
// the builders to the UI scene (call it before BuildUiScene), so the reward popup, the three
// rebirth screens and the bestiary's reminder replace their stand-ins. Their buttons are
// named for the player: "BtnClaim", "BtnReborn", "BtnWatchVideo", "BtnClose", "BtnConfirm",
// "BtnUnlock".

#include <functional>

namespace engine {
class GameObject;
}

namespace bloomhold {

void RegisterMetaWindows();

void BuildRewardWindow(engine::GameObject& root);
// `startReborn` empty: the scene's game controller.
void BuildNewLiveInfoWindow(engine::GameObject& root, std::function<void()> startReborn = {});
void BuildNewLiveRewardWindow(engine::GameObject& root);
void BuildWatchVideoRebornWindow(engine::GameObject& root);
// `checkClear` empty: the scene's game controller.
void BuildNewChartWindow(engine::GameObject& root, std::function<void()> checkClear = {});

}  // namespace bloomhold
