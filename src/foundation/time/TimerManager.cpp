/*
 * Runs callbacks at set intervals by comparing due times with the UTC clock in Update. Adding a
 * timer, or removing one already in the table, only fills a queue that the next Update empties
 * before it fires anything. The caller and the manager share ownership of a TimerTask.
 */
#include "foundation/time/TimerManager.h"

#include <algorithm>
#include <cmath>

#include "engine/time/WallClock.h"

namespace bloomhold {
namespace {

engine::DateTime AfterSeconds(engine::DateTime from, float seconds) {
    // Rounds to whole milliseconds: 1.5 seconds becomes 1500, and 0.0004 becomes 0.
    return from.AddMilliseconds(static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * 1000.0)));
}

}  // namespace

TimerTask::TimerTask(int id, float interval_, std::function<void()> callback_, int repeatCount_)
    : timerId(id),
      interval(interval_),
      nextTime(AfterSeconds(engine::WallClock::NowUtc(), interval_)),
      callback(std::move(callback_)),
      repeatCount(repeatCount_) {}

void TimerTask::Fire() {
    // Done before the callback runs, so a nextTime that the callback sets is kept.
    nextTime = AfterSeconds(nextTime, interval);
    if (callback) callback();
}

std::shared_ptr<TimerTask> TimerManager::AddTimer(float interval, std::function<void()> callback, int repeatCount) {
    auto task = std::make_shared<TimerTask>(MakeTimerID(), interval, std::move(callback), repeatCount);
    pendingAdditions_.push_back(task);
    return task;
}

void TimerManager::RemoveTimerTask(int id) {
    auto pending = std::find_if(pendingAdditions_.begin(), pendingAdditions_.end(),
                                [id](const auto& task) { return task->timerId == id; });
    if (pending != pendingAdditions_.end()) {
        pendingAdditions_.erase(pending);
        return;
    }
    // An unknown id is ignored, and an id already queued is not queued twice.
    if (tasks_.contains(id) && std::find(pendingRemovals_.begin(), pendingRemovals_.end(), id) == pendingRemovals_.end())
        pendingRemovals_.push_back(id);
}

bool TimerManager::HasTimerTask(int id) const {
    // False while a timer still waits to join, and again as soon as its removal is queued.
    return tasks_.contains(id) && std::find(pendingRemovals_.begin(), pendingRemovals_.end(), id) == pendingRemovals_.end();
}

void TimerManager::Update() {
    for (auto& task : pendingAdditions_) tasks_.insert_or_assign(task->timerId, std::move(task));
    pendingAdditions_.clear();
    for (int id : pendingRemovals_) tasks_.erase(id);
    pendingRemovals_.clear();

    // Read once, so all timers of a frame are compared with the same moment.
    const engine::DateTime now = engine::WallClock::NowUtc();
    // Callbacks only queue additions and removals, so the table stays as it is during the walk.
    for (auto& [id, task] : tasks_) {
        if (now < task->nextTime) continue;
        task->Fire();
        // A count of 2 drops to 1, then to 0 on the second firing, which queues the removal.
        if (task->repeatCount >= 1) {
            --task->repeatCount;
            if (task->repeatCount == 0) RemoveTimerTask(id);
        }
    }
}

}  // namespace bloomhold
