#include "foundation/effects/DelayDestroy.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace bloomhold {

void DelayDestroy::Init(float delay, std::function<void()> callback) {
    callback_ = std::move(callback);
    Invoke("Destroy", [this] { Destroy(); }, delay);
}

void DelayDestroy::Destroy() {
    // Keep the callback alive while it runs, even if it calls Init again.
    const std::function<void()> callback = callback_;
    if (callback) callback();
    engine::Destroy(&gameObject());
}

}  // namespace bloomhold
