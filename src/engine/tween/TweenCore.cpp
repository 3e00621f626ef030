/*
 * Advances single tweens and whole sequences. Step adds time, starts the tween once its delay is
 * over, and then either reports progress or completes it. A sequence plugs into the same path: its
 * progress and end hooks sweep a cursor along the timeline and step the children. Game code can
 * run inside the hooks and kill the tween or destroy its target, so Running is checked again after
 * them.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/time/FrameClock.h"

namespace engine::detail {

bool TweenCore::LinksAlive() const {
    if (target && !target->alive) return false;
    return std::all_of(links.begin(), links.end(), [](const auto& l) { return l->alive; });
}

bool TweenCore::DiesWith(const Liveness* owner) const {
    if (target.get() == owner) return true;
    return std::any_of(links.begin(), links.end(), [&](const auto& l) { return l.get() == owner; });
}

// Elapsed time includes the delay: with delay 1 and elapsed 1.5 the hooks see a local time of 0.5.
void TweenCore::Step(double dt) {
    if (!Running()) return;
    elapsed += std::max(0.0, dt);
    if (!FrameClock::Reached(elapsed, delay)) return;
    if (!started) {
        started = true;
        OnStart();
        if (!Running()) return;
    }
    const double local = elapsed - delay;
    if (FrameClock::Reached(local, duration)) Complete(true);
    else OnProgress(std::max(0.0, local));
}

void TweenCore::Finish(bool callBack) {
    if (!Running()) return;
    if (!started) {
        started = true;
        OnStart();
        if (!Running()) return;
    }
    // Raised to the full span, so Elapsed agrees with Duration after a jump to the end.
    elapsed = std::max(elapsed, Span());
    Complete(callBack);
}

void TweenCore::Complete(bool callBack) {
    // Has to run before finished is set: a sequence's final sweep stops as soon as Running turns
    // false.
    OnEnd();
    if (killed || !LinksAlive()) return;  // killed or target gone from inside the end step
    finished = true;
    if (callBack && onComplete) {
        std::function<void()> fn = onComplete;  // the callback may replace itself
        CallGuarded(CallSite{"tween completion", nullptr, nullptr, label}, fn);
    }
}

void SequenceCore::Add(double at, std::shared_ptr<TweenCore> tween) {
    // Read before the pointer is moved into the item below.
    const double end = at + tween->Span();
    tween->nested = true;
    items_.push_back(Item{at, std::move(tween), {}, false});
    lastStart = at;
    Extend(end);
}

void SequenceCore::AddCallback(double at, std::function<void()> callback) {
    items_.push_back(Item{at, nullptr, std::move(callback), false});
    Extend(at);
}

// The cursor starts below 0, so items at time 0 are met by the first sweep. With A over 0 to 1 and
// B over 1 to 2, a step from 0.5 to 1.5 visits 1 and then 1.5: A reaches its end value before B
// reads its start.
void SequenceCore::SweepTo(double t) {
    if (t <= cursor_) return;
    // Every moment in (cursor, t] where an item starts or ends, then t itself.
    std::vector<double> moments;
    for (const Item& item : items_) {
        if (item.done) continue;
        const double start = item.at;
        const double end = item.tween ? item.at + item.tween->Span() : item.at;
        for (double m : {start, end})
            if (m > cursor_ && m < t) moments.push_back(m);
    }
    moments.push_back(t);
    std::sort(moments.begin(), moments.end());
    moments.erase(std::unique(moments.begin(), moments.end()), moments.end());

    for (double moment : moments) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            Visit(items_[i], moment);
            if (!Running()) return;  // a callback killed the sequence or destroyed its target
        }
        cursor_ = moment;
    }
}

void SequenceCore::Visit(Item& item, double moment) {
    if (item.done || !FrameClock::Reached(moment, item.at)) return;
    if (item.callback) {
        // Marked before the call, so a callback that fails is not run again.
        item.done = true;
        std::function<void()> fn = item.callback;
        CallGuarded(CallSite{"sequence callback", nullptr, nullptr, label}, fn);
        return;
    }
    TweenCore& child = *item.tween;
    const double local = std::max(0.0, moment - item.at);
    const bool ok = CallGuarded(CallSite{"tween step", nullptr, nullptr, child.label},
                                [&] { child.Step(local - child.elapsed); });
    if (!ok) child.killed = true;
    if (!child.Running()) item.done = true;  // finished, or its target is gone: it stays silent
}

}  // namespace engine::detail
