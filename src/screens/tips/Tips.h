#pragma once
// Tips: a floating tip made from a template. Show() activates it and removes the copy after
// its clip's length in game time.

#include <string>

#include "foundation/core/CachedComponent.h"

namespace bloomhold {

class Tips : public CachedComponent {
public:
    explicit Tips(float animationClip = 1.5f) : animationClip_(animationClip) {}

    void Show();
    float AnimationClip() const { return animationClip_; }

    std::string text;  // shown by the template, not read by code

private:
    float animationClip_;
};

}  // namespace bloomhold
