#pragma once
// What the automatic player does with its pets, read off the screens and the stored pets as a
// player sees them:
// - from the bare main screen (no popup, no other screen, no tutorial step) it opens the pet
//   tab when the tab takes presses and its red point is up, or an owned pet stands on no place
//   while an unlocked place is free; the tab is tried again only `tabPause` real seconds after
//   the pet screen closed;
// - on the open pet screen (nothing over it) it drags its best unplaced pet (highest level,
//   then lowest id) from the drag bar's list onto the first free unlocked place, finger down,
//   a few moves and up over frames (at most six drags per visit); then it presses the first pet upgrade that takes presses,
//   placed pets first; with nothing left to do it leaves the screen to AutoPlayer's general
//   "close";
// - with stars enough (as the stored stars and prices say), it buys on the pet screen the
//   first locked place, else a pet of the star store, and presses the confirmation's buy (for at most three seconds);
// - every third visit it taps the first pet card shown to look at its details (the popup's close
//   is a go-on button). Videos are never among its choices.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
class InputFeed;
}  // namespace engine

namespace bloomhold {

class PetKeeper {
public:
    explicit PetKeeper(engine::Engine& engine, double tabPause = 20.0) : engine_(&engine), tabPause_(tabPause) {}

    // Feeds this frame's part of a drag under way (down, moves, up); false when none is.
    bool DriveDrag(engine::InputFeed& feed, int finger);
    // The button to tap now (its rectangle's centre), or null. May start a drag instead, which
    // DriveDrag then carries out from the next frame on.
    engine::GameObject* Next(double now);
    // A drag was started or is settling: the player should do nothing else this frame.
    bool Busy(double now) const { return step_ >= 0 || now + 1e-9 < settleUntil_; }

private:
    // The stored pet places, read at most once per look.
    class Placements;

    engine::GameObject* OnPetScreen(double now);
    bool StartDrag(double now, Placements& placed);
    // The buy of a locked place or a store pet the stars pay for, or null.
    engine::GameObject* StarPurchase(engine::GameObject& screen);

    static constexpr int kMoves = 8;
    static constexpr int kDetailEvery = 3;
    static constexpr int kBuysPerVisit = 3;
    static constexpr double kBuyTries = 3.0;  // real seconds the confirmation's buy is tried

    engine::Engine* engine_;
    double tabPause_;
    double nextTabAt_ = 0.0;
    double settleUntil_ = 0.0;
    int dragsThisVisit_ = 0;  // a drop that does not take is not tried forever
    int buysThisVisit_ = 0;
    int visits_ = 0;          // of the pet screen, counted as each ends
    bool visitStarted_ = false;
    bool detailSeen_ = false;
    double ensureSince_ = -1.0;  // since when the purchase's confirmation stands open
    int step_ = -1;  // of the drag under way: 0 the press, 1..kMoves the moves, kMoves + 1 the release
    engine::Vec2 from_{}, to_{};
};

}  // namespace bloomhold
