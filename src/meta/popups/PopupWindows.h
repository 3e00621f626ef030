#pragma once
// The meta-game's small popups and overlays in the UI scene: the drop boxes, the auto-refill
// offer, the video wait, the rating prompt, the offline earnings, the endless overlay and the
// video boosts. RegisterPopupWindows hands their builders to the UI scene (RegisterMetaWindows
// calls it), so they replace their stand-ins.

namespace bloomhold {

void RegisterPopupWindows();

}  // namespace bloomhold
