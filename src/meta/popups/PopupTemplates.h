#pragma once
// The object templates of the refill offer ("BtnClaim", "BtnClose"), the video wait (no
// buttons: the ad service opens and closes it) and the rating prompt ("Stars/BtnStar1".."5",
// "BtnSubmit").

namespace engine {
class GameObject;
}

namespace bloomhold {

void BuildAutoRefillWindow(engine::GameObject& root);
void BuildLoadingVideoWindow(engine::GameObject& root);
void BuildRateWindow(engine::GameObject& root);

}  // namespace bloomhold
