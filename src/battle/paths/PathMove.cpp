#include "battle/paths/PathMove.h"

#include "battle/paths/MoverFreeze.h"
#include "battle/paths/PathInfoLoader.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace bloomhold {

namespace {

// The smallest turn of direction `from` onto `to` (none when either is zero). Exactly opposite
// directions take the half turn about the path's own upright in the plane, which mirrors the
// path instead of turning it upside down: an arc thrown to the left still bulges upwards.
engine::Quat TurnOnto(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 a = from.Normalized();
    const engine::Vec3 b = to.Normalized();
    if (a.SqrLength() > 0.0f && b.SqrLength() > 0.0f && engine::Dot(a, b) < -0.999999f) {
        engine::Vec3 upright{-a.y, a.x, 0.0f};
        if (upright.SqrLength() < 1e-6f) upright = {0.0f, 1.0f, 0.0f};  // a path straight along z
        return engine::Quat::AngleAxis(180.0f, upright.Normalized());
    }
    return engine::Quat::FromToRotation(from, to);
}

}  // namespace

void PathMove::Move(Callback onArrive, engine::Vec3 target, std::string_view pathName, float speed, float acceleration,
                    bool autoRotate, bool loop) {
    if (!LoadPath(std::move(onArrive), pathName, speed, acceleration, autoRotate, loop)) return;
    const engine::Vec3 d = target - transform().Position();
    const engine::Vec3 p = pathInfo_.targetPoint - pathInfo_.waypoints.front().pos;
    // A path whose target point is its first point cannot be scaled onto anything: run it as drawn.
    const float pLength = p.Length();
    pathScale_ = pLength > 0.0f ? d.Length() / pLength : 1.0f;
    pathRotation_ = TurnOnto(p, d);
    StartRun(speed, acceleration);
}

void PathMove::Move(Callback onArrive, std::string_view pathName, float speed, float acceleration, bool autoRotate,
                    bool loop) {
    if (!LoadPath(std::move(onArrive), pathName, speed, acceleration, autoRotate, loop)) return;
    pathScale_ = 1.0f;
    pathRotation_ = engine::Quat::Identity();
    StartRun(speed, acceleration);
}

bool PathMove::LoadPath(Callback onArrive, std::string_view name, float speed, float acceleration, bool autoRotate,
                        bool loop) {
    onArrive_ = std::move(onArrive);
    speed_ = speed;
    acceleration_ = acceleration;
    autoRotate_ = autoRotate;
    loop_ = loop;
    waypointsByIndex_.clear();
    const PathMaker::PathInfo* loaded = PathInfoLoader::Load(name);  // logs what is wrong
    if (loaded == nullptr) {
        pathInfo_ = {};
        // Nothing to run: the object stays put and its owner hears that the move is over.
        Callback arrived = onArrive_;
        if (arrived) arrived();
        return false;
    }
    pathInfo_ = *loaded;
    waypointsByIndex_ = pathInfo_.waypoints;
    return true;
}

void PathMove::StartRun(float speed, float acceleration) { StartRoutine(MoveRoutine(speed, acceleration)); }

engine::Routine PathMove::MoveRoutine(float speed, float acceleration) {
    startPos_ = transform().Position();
    const float total = pathInfo_.totalDist;
    if (!(total > 0.0f)) {  // a path of no length is over as soon as it starts
        SetProgress(1.0f);
        co_return;
    }
    float travelled = 0.0f;
    float running = speed;
    while (true) {
        if (travelled >= total) {
            if (loop_) StartRun(running, acceleration);  // the next run starts where this one ended
            co_return;
        }
        if (!MoversFrozen()) {
            const float dt = engine::Time::DeltaTime();
            travelled += dt * running;
            running += dt * acceleration;
            SetProgress(travelled / total);
        }
        co_await engine::EndOfFrame();
    }
}

void PathMove::SetProgress(float t) {
    engine::Transform& tr = transform();
    if (t <= 0.0f) {
        tr.SetPosition(startPos_);
        return;
    }
    if (t >= 1.0f) {
        tr.SetPosition(startPos_ + pathRotation_.Rotate(pathInfo_.endpoint * pathScale_));
        Callback arrived = onArrive_;  // the callback may start another move on this mover
        if (arrived) arrived();
        return;
    }
    const std::vector<PathMaker::Waypoint>& points = waypointsByIndex_;
    if (points.empty()) return;
    std::size_t k = points.size() - 1;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (points[i].progress <= t && t < points[i + 1].progress) {
            k = i;
            break;
        }
    }
    engine::Vec3 local = points[k].pos;
    if (k + 1 < points.size()) {
        const float from = points[k].progress;
        const float to = points[k + 1].progress;
        local = engine::Lerp(points[k].pos, points[k + 1].pos, (t - from) / (to - from));
    }
    const engine::Vec3 world = startPos_ + pathRotation_.Rotate(local * pathScale_);
    if (autoRotate_) {
        const engine::Vec2 heading = (world - tr.Position()).xy().Normalized();
        if (heading.SqrLength() > 0.0f) tr.SetRight(heading);  // standing still keeps the facing
    }
    tr.SetPosition(world);
}

}  // namespace bloomhold
