#pragma once
// TimerManager: interval timers on the UTC wall clock (neither the game-time scale nor pauses
// touch them). A SingletonComponent; every frame, in this order:
//   1. timers added since the last frame join the table (a new timer is first ticked the frame
//      after AddTimer);
//   2. timers removed since the last frame leave it;
//   3. every timer whose due time has come fires once: its due time moves on by its interval
//      (from the previous due time, so a timer that fell behind fires once per frame until it
//      has caught up), then its callback runs; a repeat count of 1 or more is lowered, and the
//      timer is removed when it was 1. A count of 0 or below repeats until removed.
// Additions and removals made inside a callback take effect the next frame. Removing a timer
// still waiting to join the table cancels it: it never fires.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/time/DateTime.h"
#include "foundation/core/SingletonComponent.h"

namespace bloomhold {

class TimerTask {
public:
    // Due first at UTC now + interval seconds.
    TimerTask(int timerId, float interval, std::function<void()> callback, int repeatCount);

    int timerId;
    float interval;
    engine::DateTime nextTime;
    std::function<void()> callback;
    int repeatCount;

    // Moves nextTime on by interval seconds, then runs the callback when set.
    void Fire();
};

class TimerManager : public SingletonComponent<TimerManager> {
public:
    std::shared_ptr<TimerTask> AddTimer(float interval, std::function<void()> callback, int repeatCount);
    int MakeTimerID() { return timerId_++; }
    void RemoveTimerTask(int id);
    bool HasTimerTask(int id) const;

protected:
    void Update() override;

private:
    int timerId_ = 0;
    std::vector<std::shared_ptr<TimerTask>> pendingAdditions_;
    std::map<int, std::shared_ptr<TimerTask>> tasks_;  // ids rise, so this is creation order
    std::vector<int> pendingRemovals_;
};

}  // namespace bloomhold
