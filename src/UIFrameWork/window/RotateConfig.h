#pragma once
// The rotate settings every window carries from its creation. Nothing in the game reads them.

namespace bloomhold {

struct RotateConfig {
    bool enabled = true;
    float factorX = 1.0f;
    float factorY = 1.0f;
    float limitX = 180.0f;
    float limitY = 180.0f;
};

}  // namespace bloomhold
