#pragma once
// DelayDestroy: removes a one-shot effect after a delay of game time and reports the end.
// Init(delay, callback) remembers the callback and schedules Destroy after `delay` seconds of
// game time (the wait stands still while the game-time scale is 0). Destroy runs the callback
// when set, then destroys the component's scene object. Init called again schedules a second
// call (and replaces the callback); the first Destroy ends the object and every call still
// pending, so the callback runs once.

#include <functional>

#include "foundation/core/CachedComponent.h"

namespace bloomhold {

class DelayDestroy : public CachedComponent {
public:
    void Init(float delay, std::function<void()> callback);
    void Destroy();

private:
    std::function<void()> callback_;
};

}  // namespace bloomhold
