#pragma once
// Inside of a tween (engine use only: game code holds engine::Tween handles). A tween has a
// delay, a duration and an ease; it captures its start value when its delay is over, moves the
// value on each step and sets the exact end value when it finishes, then calls back.
// It is tied to its target (and any linked owners): once one of them is destroyed it stops at
// once and never calls back. A sequence is a tween whose steps drive other tweens and callbacks
// placed on its own timeline.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/TimeMode.h"
#include "engine/tween/Ease.h"

namespace engine::detail {

class TweenCore {
public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // --- settings ---
    double delay = 0.0;
    double duration = 0.0;
    Ease ease = kDefaultEase;
    TimeMode timeMode = TimeMode::Game;
    std::function<void()> onComplete;
    std::shared_ptr<const Liveness> target;              // may be null (value tweens)
    std::vector<std::shared_ptr<const Liveness>> links;  // extra owners it dies with
    std::string label;                                   // "Move on 'Marker'", for log lines

    // --- state ---
    double elapsed = 0.0;  // delay included
    bool started = false;
    bool finished = false;
    bool killed = false;
    bool nested = false;  // owned by a sequence; the runner no longer steps it
    std::uint64_t bornFrame = 0;

    bool LinksAlive() const;
    bool Running() const { return !killed && !finished && LinksAlive(); }
    double Span() const { return delay + duration; }
    bool DiesWith(const Liveness* owner) const;

    // Moves the tween on by dt seconds of its clock (dt 0 still starts a tween whose delay is
    // over). Calls game code: setters, getters, callbacks.
    void Step(double dt);
    // Jumps to the end (capturing the start first if needed) and calls back when `callBack`.
    void Finish(bool callBack);

protected:
    virtual void OnStart() {}
    virtual void OnProgress(double localTime) = 0;  // 0 <= localTime < duration
    virtual void OnEnd() = 0;                        // the exact end state

private:
    void Complete(bool callBack);
};

// A tween of one value reached through a getter and a setter.
template <class T>
class PropertyTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Mix = T (*)(const T& from, const T& to, float t);
    // The point the path heads for, given the captured start (rotations take the short way).
    using PathEnd = T (*)(const T& from, const T& to);

    PropertyTween(Getter get, Setter set, T to, Mix mix, PathEnd pathEnd = nullptr)
        : get_(std::move(get)), set_(std::move(set)), to_(to), mix_(mix), pathEnd_(pathEnd) {}

    void SetFrom(T from) {
        from_ = from;
        fromFixed_ = true;
    }

protected:
    void OnStart() override {
        if (!fromFixed_) from_ = get_();
        pathTo_ = pathEnd_ != nullptr ? pathEnd_(from_, to_) : to_;
    }
    void OnProgress(double localTime) override {
        const float t = duration > 0.0 ? static_cast<float>(localTime / duration) : 1.0f;
        set_(mix_(from_, pathTo_, EaseValue(ease, t)));
    }
    void OnEnd() override { set_(to_); }

private:
    Getter get_;
    Setter set_;
    T from_{};
    T to_{};
    T pathTo_{};
    Mix mix_;
    PathEnd pathEnd_;
    bool fromFixed_ = false;
};

// Tweens and callbacks on one timeline. Items at the same moment run in the order they were
// added; a big step passes every moment in between in time order, so chained moves of one
// value start from where the previous one ended.
class SequenceCore final : public TweenCore {
public:
    struct Item {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;  // either a tween...
        std::function<void()> callback;    // ...or a callback
        bool done = false;
    };

    void Add(double at, std::shared_ptr<TweenCore> tween);
    void AddCallback(double at, std::function<void()> callback);
    void Extend(double to) { if (to > duration) duration = to; }
    double lastStart = 0.0;  // where Join places the next tween

protected:
    void OnProgress(double localTime) override { SweepTo(localTime); }
    void OnEnd() override { SweepTo(duration); }

private:
    void SweepTo(double t);
    void Visit(Item& item, double moment);

    std::vector<Item> items_;
    double cursor_ = -1.0;  // local time swept so far; below 0 before the first step
};

}  // namespace engine::detail
