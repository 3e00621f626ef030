#pragma once
// The video boost window's object template: "BtnWatchAddCoin" (the coin-rate boost), "BtnWatch"
// (the speed-up, with its faces "Free" and "Video"), "BtnClose"; each boost's time label and
// bar.

namespace engine {
class GameObject;
}

namespace bloomhold {

void BuildWatchVideoAddCoinWindow(engine::GameObject& root);

}  // namespace bloomhold
