/*
 * Implements the handles game code holds: each call goes to the shared core, and an empty handle
 * turns it into a no-op. Copies of a handle steer the same tween, because they share that core.
 * Placing something in a sequence first asks Editable whether the timeline is still open, then
 * Adopt whether the tween is free, and only then changes the core. A refused placement logs a
 * warning and leaves both sides as they were, so chained calls go on working.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {

// Negative, infinite and NaN times all become 0, so they never reach the timeline arithmetic.
double Seconds(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0; }

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

// The sequence works out a tween's end from its delay at the moment of placing, so a later change
// would no longer fit the timeline.
Tween& Tween::SetDelay(float seconds) {
    if (!core_ || core_->started) return *this;
    if (core_->nested) {
        Log::Warning("SetDelay on a tween already placed in a sequence is ignored (" + core_->label + ")");
        return *this;
    }
    core_->delay = Seconds(seconds);
    return *this;
}

Tween& Tween::SetTimeMode(TimeMode mode) {
    if (core_) core_->timeMode = mode;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

// Links add up over several calls; the core keeps the liveness token, not the owner itself.
Tween& Tween::SetLink(const Tracked& owner) {
    if (core_) core_->links.push_back(owner.LivenessToken());
    return *this;
}

void Tween::Kill(bool complete) {
    if (!core_ || !core_->Running()) return;
    if (core_->nested) {
        Log::Warning("a tween inside a sequence cannot be killed on its own; kill the sequence (" + core_->label + ")");
        return;
    }
    // Finish must come before the killed flag, since it does nothing on a tween that is no longer
    // running.
    if (complete) core_->Finish(true);
    core_->killed = true;
}

bool Tween::IsActive() const { return core_ && core_->Running(); }
bool Tween::IsComplete() const { return core_ && core_->finished; }
float Tween::Duration() const { return core_ ? static_cast<float>(core_->Span()) : 0.0f; }
float Tween::Elapsed() const { return core_ ? static_cast<float>(core_->elapsed) : 0.0f; }

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

// The downcast holds because a Sequence can only be built from a SequenceCore or be empty.
detail::SequenceCore* Sequence::Editable(const char* what) const {
    if (!core_) return nullptr;
    auto* seq = static_cast<detail::SequenceCore*>(core_.get());
    if (seq->started || !seq->Running()) {
        Log::Warning(std::string("Sequence.") + what + ": the sequence has already started or ended; nothing placed");
        return nullptr;
    }
    return seq;
}

bool Sequence::Adopt(const Tween& tween, const char* what) const {
    const auto& child = tween.core_;
    if (!child) {
        Log::Warning(std::string("Sequence.") + what + ": empty tween handle; nothing placed");
        return false;
    }
    // A tween may sit in one place only, or two clocks would drive it; a sequence inside itself
    // would step itself without end.
    if (child.get() == core_.get() || child->nested || child->started || !child->Running()) {
        Log::Warning(std::string("Sequence.") + what + ": the tween " + child->label +
                     " is already placed, started, ended or is this sequence; nothing placed");
        return false;
    }
    return true;
}

Sequence& Sequence::Append(Tween tween) {
    if (auto* seq = Editable("Append"); seq && Adopt(tween, "Append")) seq->Add(seq->duration, tween.core_);
    return *this;
}

// After Append of 2 s and Append of 1 s, a joined 3 s tween starts at 2 and moves the end from 3
// to 5.
Sequence& Sequence::Join(Tween tween) {
    if (auto* seq = Editable("Join"); seq && Adopt(tween, "Join")) seq->Add(seq->lastStart, tween.core_);
    return *this;
}

Sequence& Sequence::Insert(float seconds, Tween tween) {
    if (auto* seq = Editable("Insert"); seq && Adopt(tween, "Insert")) seq->Add(Seconds(seconds), tween.core_);
    return *this;
}

// Stores no item, only a later end: with 2 s placed, an interval of 0.5 makes the next Append
// start at 2.5.
Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* seq = Editable("AppendInterval")) seq->Extend(seq->duration + Seconds(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* seq = Editable("AppendCallback")) seq->AddCallback(seq->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (auto* seq = Editable("InsertCallback")) seq->AddCallback(Seconds(seconds), std::move(callback));
    return *this;
}

}  // namespace engine
