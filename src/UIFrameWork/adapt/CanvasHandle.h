#pragma once
// CanvasHandle: on the UI canvas, chooses how the canvas scales. Refresh compares the screen's
// aspect with the 1080 x 1920 design: a screen wider than 9:16 matches height (1), any other
// width (0), and logs both aspects. Nothing in the game calls it: the canvas matches width.

#include "foundation/core/SingletonComponent.h"

namespace bloomhold {

class CanvasHandle : public SingletonComponent<CanvasHandle> {
public:
    void Refresh();

    float standard_width = 1080.0f;
    float standard_height = 1920.0f;
    float standard_aspect = -1.0f;
    float device_aspect = -1.0f;
};

}  // namespace bloomhold
