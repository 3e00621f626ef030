#pragma once
// The offline earnings popup's object template: "BtnClaim", "BtnMultiClaim" (the video),
// "BtnClose".

namespace engine {
class GameObject;
}

namespace bloomhold {

void BuildOfflineWindow(engine::GameObject& root);

}  // namespace bloomhold
