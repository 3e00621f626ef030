#pragma once
// PathMove: carries its object along a named path file (PathInfoLoader), from where the object
// stands. The targeted form scales and turns the whole path so that the path's targetPoint lands
// on the target; the plain form runs it as stored. A run advances once per end of frame by the
// game-time frame delta × its running speed (which grows by the acceleration), holds while a
// tutorial step runs, and calls onArrive when it reaches the path's end; with `loop` the next run
// starts from there with the speed reached.
// A path that cannot be loaded is logged by the loader; the object then stays where it is and
// onArrive is called at once, so callers waiting for the arrival (a falling box, a bullet that
// removes itself) go on. A path of length 0 arrives at once.
// Like every routine, a run ends when the object is deactivated. A second Move does not stop a
// run that is still going.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/paths/PathInfo.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "foundation/core/CachedComponent.h"

namespace bloomhold {

class PathMove : public CachedComponent {
public:
    using Callback = std::function<void()>;

    // Runs `pathName` from the current position, scaled and turned so it ends its mapping at `target`.
    void Move(Callback onArrive, engine::Vec3 target, std::string_view pathName, float speed, float acceleration,
              bool autoRotate, bool loop);
    // Runs `pathName` from the current position as stored (scale 1, no turn).
    void Move(Callback onArrive, std::string_view pathName, float speed, float acceleration, bool autoRotate, bool loop);

    // Places the object at share t of the current path (0 the start, 1 the end, which also
    // calls onArrive); with autoRotate it faces the way it moved.
    void SetProgress(float t);

    const PathMaker::PathInfo& pathInfo() const { return pathInfo_; }
    float PathScale() const { return pathScale_; }
    engine::Quat PathRotation() const { return pathRotation_; }
    engine::Vec3 StartPos() const { return startPos_; }
    bool AutoRotate() const { return autoRotate_; }
    bool Loop() const { return loop_; }
    float Speed() const { return speed_; }
    float Acceleration() const { return acceleration_; }

private:
    // False when the path could not be loaded.
    bool LoadPath(Callback onArrive, std::string_view name, float speed, float acceleration, bool autoRotate, bool loop);
    void StartRun(float speed, float acceleration);
    engine::Routine MoveRoutine(float speed, float acceleration);

    Callback onArrive_;
    PathMaker::PathInfo pathInfo_;
    std::vector<PathMaker::Waypoint> waypointsByIndex_;
    engine::Vec3 startPos_;
    float pathScale_ = 1.0f;
    engine::Quat pathRotation_ = engine::Quat::Identity();
    bool autoRotate_ = false;
    float speed_ = 0.0f;
    float acceleration_ = 0.0f;
    bool loop_ = false;
};

}  // namespace bloomhold
