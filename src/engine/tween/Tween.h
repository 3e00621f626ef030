#pragma once
// Handles to running tweens (see Tweens.h for making them).
//
// Contract:
// - A tween starts counting in the frame after the one it was made in, at frame step 7, on game
//   time (stands still at time scale 0) unless SetTimeMode(Unscaled) is chosen. Its start value is
//   read when its delay is over; it ends on the exact end value and then calls OnComplete once.
// - It dies with its target, and with any object given to SetLink: from the moment one of them is
//   destroyed it neither moves nor calls back. Kill() stops it silently; Kill(true) jumps to the
//   end and calls back first.
// - Settings made after the tween started apply from then on (a later delay is ignored).
// - An empty handle, or one whose tween is over, accepts every call and does nothing.
// - A tween put in a sequence belongs to it: the sequence's clock drives it and Kill on the
//   tween itself is refused (kill the sequence).

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/time/TimeMode.h"
#include "engine/tween/Ease.h"

namespace engine {

namespace detail {
class TweenCore;
class SequenceCore;
}  // namespace detail

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    explicit operator bool() const { return core_ != nullptr; }

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetTimeMode(TimeMode mode);
    Tween& SetIgnoreTimeScale(bool ignore = true) { return SetTimeMode(ignore ? TimeMode::Unscaled : TimeMode::Game); }
    // Replaces the completion callback.
    Tween& OnComplete(std::function<void()> callback);
    // Ties the tween to one more object or component: it dies with that one too.
    Tween& SetLink(const Tracked& owner);

    void Kill(bool complete = false);

    // Neither finished nor killed, and every target still alive.
    bool IsActive() const;
    // Reached its end (whether by time or by Kill(true)).
    bool IsComplete() const;
    // Delay plus duration, in seconds.
    float Duration() const;
    // Seconds counted so far, delay included.
    float Elapsed() const;

protected:
    friend class Sequence;
    std::shared_ptr<detail::TweenCore> core_;
};

// Tweens and callbacks on one timeline (make one with Tweens::NewSequence()). Items are placed
// while the sequence has not started; later placements are refused with a warning. The sequence
// ignores the time modes of its tweens and its own ease; its delay moves the whole timeline.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

    // At the current end of the timeline.
    Sequence& Append(Tween tween);
    // At the start of the item placed last.
    Sequence& Join(Tween tween);
    // At `seconds` from the start of the timeline.
    Sequence& Insert(float seconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    detail::SequenceCore* Editable(const char* what) const;
    bool Adopt(const Tween& tween, const char* what) const;
};

}  // namespace engine
