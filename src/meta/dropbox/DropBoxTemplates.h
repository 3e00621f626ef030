#pragma once
// The drop-box popups' object templates. Their buttons are named for the player:
// DropBoxWindow "BtnClaimSingle", "BtnClaimVideo" (the video), "BtnClose";
// DropBoxSpecialWindow "BtnClaimVideo" (the video), "BtnClose".

namespace engine {
class GameObject;
}

namespace bloomhold {

void BuildDropBoxWindow(engine::GameObject& root);
void BuildDropBoxSpecialWindow(engine::GameObject& root);

}  // namespace bloomhold
