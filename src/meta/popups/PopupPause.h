#pragma once
// PopupPause: the one game-time pause a popup holds while it is open. Take opens a pause of
// the time controller unless this holder already has one; Release closes it only when held.
// So a second Show, or a late Hide (a video completing after the popup closed), never leaves
// the controller's count uneven. Without a time controller nothing happens.

namespace bloomhold {

class PopupPause {
public:
    void Take();
    void Release();
    bool Held() const { return held_; }

private:
    bool held_ = false;
};

}  // namespace bloomhold
