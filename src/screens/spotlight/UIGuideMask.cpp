/*
 * Works out the clear circle in the mask's local space, writes it to the material and runs the
 * shrinking as a routine. Show sets both radii before the routine starts, since Shrink only
 * interpolates between them.
 */
#include "screens/spotlight/UIGuideMask.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace bloomhold {

namespace {

float PlaneDistance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void UIGuideMask::Show(const engine::RectTransform& target, std::function<void()> onDone) {
    onDone_ = std::move(onDone);
    const engine::Transform& self = transform();
    const std::array<engine::Vec3, 4> world = target.WorldCorners();  // bottom-left, top-left, top-right, bottom-right
    std::array<engine::Vec3, 4> local{};
    for (std::size_t i = 0; i < 4; ++i) local[i] = self.InverseTransformPoint(world[i]);
    // Corners 0 and 2 are opposite, so this is half the diagonal: a target of 300 by 400 local
    // units gives 500 * 0.5 = 250, and the circle passes through its corners.
    targetRadius_ = PlaneDistance(local[0], local[2]) * 0.5f;
    const engine::Vec3 centreWorld{(world[0].x + world[2].x) * 0.5f, (world[0].y + world[2].y) * 0.5f, world[0].z};
    const engine::Vec3 centre = self.InverseTransformPoint(centreWorld);
    engine::Image* image = maskImg_.Get();
    if (image != nullptr) image->Material().SetVector("_Center", {centre.x, centre.y, 0.0f, 0.0f});
    if (const engine::RectTransform* own = rectTransform()) {
        const engine::Rect r = own->LocalRect();
        // The start must reach the farthest corner, or part of the screen would be dark from the
        // first frame.
        for (engine::Vec3 corner : {engine::Vec3{r.x, r.y, 0.0f}, engine::Vec3{r.x, r.y + r.height, 0.0f},
                                    engine::Vec3{r.x + r.width, r.y + r.height, 0.0f}, engine::Vec3{r.x + r.width, r.y, 0.0f}})
            startRadius_ = std::max(startRadius_, PlaneDistance(centre, corner));
    }
    currentRadius_ = startRadius_;
    if (image != nullptr) image->Material().SetFloat("_Silder", startRadius_);
    // Two routines at once would both write the radius; the stopped one no longer reaches its
    // callback.
    shrink_.Stop();
    shrink_ = StartRoutine(Shrink());
}

engine::Routine UIGuideMask::Shrink() {
    elapsed_ = 0.0f;
    while (true) {
        co_await engine::EndOfFrame();
        elapsed_ += engine::Time::UnscaledDeltaTime();
        // Capped at 1 so that a long last frame ends exactly on the target radius. From 1100 to
        // 250, 0.25 s gives t = 0.5 and a radius of 675.
        const float t = std::min(elapsed_ / kShrinkTime, 1.0f);
        currentRadius_ = startRadius_ + (targetRadius_ - startRadius_) * t;
        if (engine::Image* image = maskImg_.Get()) image->Material().SetFloat("_Silder", currentRadius_);
        if (elapsed_ >= kShrinkTime) break;
    }
    // Called through a copy, since the callback may call Show again and replace onDone_ while it
    // runs.
    if (auto done = onDone_) done();
}

}  // namespace bloomhold
