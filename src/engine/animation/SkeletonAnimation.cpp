/*
 * Plays named animations on numbered tracks and turns what they pass into notices for listeners.
 * FrameStep and Advance both scale their time, run MoveTrack over the tracks and only then hand
 * the collected notices to Deliver, so no listener runs while a track is being moved. MoveTrack
 * splits the step between waiting, the current entry and the queued ones. A listener may change
 * anything, so Deliver checks the object and generation_ before each notice.
 */
#include "engine/animation/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/AnimationRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/FrameClock.h"

namespace engine {
namespace {

// Without a current engine the stamp is 0, so entries can also be made outside a running engine.
std::uint64_t FrameNow() {
    Engine* engine = Engine::CurrentOrNull();
    return engine != nullptr ? engine->clock().FrameCount() : 0;
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // Entries hold raw pointers into the old data, so they must go together with it.
    tracks_.clear();
    ++generation_;
}

std::string SkeletonAnimation::Who() const {
    return "SkeletonAnimation (" + (data_ ? data_->Name() : std::string("no data")) + ") on '" +
           gameObject().Name() + "'";
}

// The shared gate of SetAnimation and AddAnimation. It runs before either touches tracks_, so a
// refused call changes nothing and a huge index can't make the vector grow. With no data set,
// every name counts as unknown.
const SkeletonAnimationSpec* SkeletonAnimation::Find(int track, std::string_view animation, const char* call) const {
    if (track < 0 || track >= kMaxTracks) {
        Log::Error(Who() + ": " + call + " on track " + std::to_string(track) + ", which is outside 0.." +
                   std::to_string(kMaxTracks - 1));
        return nullptr;
    }
    const SkeletonAnimationSpec* spec = data_ ? data_->FindAnimation(animation) : nullptr;
    if (spec == nullptr) Log::Error(Who() + ": " + call + " found no animation '" + std::string(animation) + "'");
    return spec;
}

SkeletonAnimation::Entry SkeletonAnimation::NewEntry(const SkeletonAnimationSpec& animation, bool loop) const {
    Entry e;
    e.animation = &animation;
    e.loop = loop;
    // FrameStep compares this stamp with its own frame to leave a fresh entry alone until the next
    // one.
    e.bornFrame = FrameNow();
    return e;
}

bool SkeletonAnimation::SetAnimation(int track, std::string_view animation, bool loop) {
    const SkeletonAnimationSpec* spec = Find(track, animation, "SetAnimation");
    if (spec == nullptr) return false;
    // Setting track 3 first creates tracks 0 to 3; the lower ones stay without a current entry and
    // are passed over.
    if (tracks_.size() <= static_cast<std::size_t>(track)) tracks_.resize(static_cast<std::size_t>(track) + 1);
    Track& t = tracks_[static_cast<std::size_t>(track)];
    t.queue.clear();
    t.current = NewEntry(*spec, loop);
    return true;
}

bool SkeletonAnimation::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
    const SkeletonAnimationSpec* spec = Find(track, animation, "AddAnimation");
    if (spec == nullptr) return false;
    if (tracks_.size() <= static_cast<std::size_t>(track)) tracks_.resize(static_cast<std::size_t>(track) + 1);
    Track& t = tracks_[static_cast<std::size_t>(track)];
    // An infinite or NaN delay counts as 0, which means "when the previous entry ends".
    const double wait = std::isfinite(delay) ? delay : 0.0;
    Entry e = NewEntry(*spec, loop);
    if (!t.current) {
        // With nothing before it there is no end to shift from, so a negative delay starts the
        // entry at once.
        e.delay = std::max(0.0, wait);
        t.current = std::move(e);
        return true;
    }
    const Entry& last = t.queue.empty() ? *t.current : t.queue.back();
    const double length = last.animation->duration;
    // A queued entry hasn't started, so its time is 0; the current one may be well into its play.
    const double lastTime = t.queue.empty() ? last.head.Time(length) : 0.0;
    if (wait > 0.0) {
        e.startAt = wait;
    } else {
        double end = lastTime;
        // A loop ends at the next multiple of its length: length 2 at time 5 gives 2 * (1 + 2) =
        // 6, and a delay of -0.5 then sets startAt to 5.5. A one-shot already held past its end
        // uses its present time, so the new entry is due at once.
        if (length > 0.0) end = last.loop ? length * (1.0 + std::floor(lastTime / length)) : std::max(length, lastTime);
        e.startAt = end + wait;
    }
    t.queue.push_back(std::move(e));
    return true;
}

void SkeletonAnimation::SetEmptyAnimation(int track, float mixDuration) {
    (void)mixDuration;
    ClearTrack(track);
}

void SkeletonAnimation::ClearTrack(int track) {
    // A fresh Track drops the current entry and the queue together; an index outside the vector is
    // ignored without a log.
    if (track >= 0 && static_cast<std::size_t>(track) < tracks_.size()) tracks_[static_cast<std::size_t>(track)] = {};
}

void SkeletonAnimation::ClearTracks() { tracks_.clear(); }

// Copies the name out of the data, so a waiting notice stays valid when a listener replaces the
// data or clears the track.
TrackEntry SkeletonAnimation::Describe(int index, const Entry& entry, double time) {
    return TrackEntry{index, entry.animation->name, entry.loop, entry.animation->duration, time};
}

std::optional<TrackEntry> SkeletonAnimation::Current(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return std::nullopt;
    const auto& current = tracks_[static_cast<std::size_t>(track)].current;
    if (!current) return std::nullopt;
    // The time counts whole cycles of a loop: duration 2, cycle 3 and local 0.5 give 6.5.
    return Describe(track, *current, current->head.Time(current->animation->duration));
}

std::string_view SkeletonAnimation::CurrentAnimation(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return {};
    const auto& current = tracks_[static_cast<std::size_t>(track)].current;
    // The view points at the name inside the skeleton data and must not be kept longer than that
    // data.
    return current ? std::string_view(current->animation->name) : std::string_view{};
}

void SkeletonAnimation::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) throw std::invalid_argument("skeleton time scale must be 0 or more");
    timeScale_ = scale;
}

std::optional<Vec2> SkeletonAnimation::BonePosition(std::string_view bone) const {
    const SkeletonBone* b = data_ ? data_->FindBone(bone) : nullptr;
    if (b == nullptr) return std::nullopt;
    return b->position;
}

void SkeletonAnimation::Rebuild() {
    tracks_.clear();
    OnComplete.Clear();
    OnEvent.Clear();
    // Tells a Deliver that is still running, when a listener called this, to drop its remaining
    // notices.
    ++generation_;
}

void SkeletonAnimation::SetGlobalPause(bool paused) {
    if (Engine* engine = Engine::CurrentOrNull()) AnimationRunner::Of(*engine).SetSkeletonsPaused(paused);
}

bool SkeletonAnimation::GlobalPause() {
    Engine* engine = Engine::CurrentOrNull();
    return engine != nullptr && AnimationRunner::Of(*engine).SkeletonsPaused();
}

void SkeletonAnimation::MoveEntry(int index, Entry& entry, double seconds, std::vector<Notice>& out) {
    std::vector<detail::PlayheadMark> marks;
    detail::AdvancePlayhead(entry.head, seconds, entry.animation->duration, entry.loop, entry.animation->events, marks);
    for (const auto& m : marks) {
        Notice n{Describe(index, entry, m.time), std::nullopt};
        // A mark without an event is the end of a cycle; the notice then stays without one and
        // Deliver raises OnComplete.
        if (m.event != nullptr) n.event = *m.event;
        out.push_back(std::move(n));
    }
}

// Uses up the step piece by piece. With the current entry at 1.5, the next due at 2 and a step of
// 0.8, the current one moves 0.5 and the next one gets the remaining 0.3.
void SkeletonAnimation::MoveTrack(int index, double seconds, std::vector<Notice>& out) {
    Track& track = tracks_[static_cast<std::size_t>(index)];
    double remaining = std::max(0.0, seconds);
    // Bounded: each pass either ends or starts the next queued entry.
    for (int pass = 0; pass < 1024 && track.current; ++pass) {
        Entry& entry = *track.current;
        if (entry.delay > 0.0) {
            if (!FrameClock::Reached(remaining, entry.delay)) {
                // The whole step went into waiting: a delay of 0.5 after a step of 0.2 leaves 0.3,
                // and the playhead hasn't moved.
                entry.delay -= remaining;
                return;
            }
            remaining = std::max(0.0, remaining - entry.delay);
            entry.delay = 0.0;
        }
        if (!track.queue.empty()) {
            const double now = entry.head.Time(entry.animation->duration);
            const double startAt = track.queue.front().startAt;
            if (FrameClock::Reached(now + remaining, startAt)) {
                // If startAt already lies behind, the step is 0 and the next entry takes all the
                // remaining time.
                const double step = std::max(0.0, startAt - now);
                // The old entry moves up to the handover first, so its last events and completion
                // come before the notices of the next one.
                MoveEntry(index, entry, step, out);
                remaining = std::max(0.0, remaining - step);
                Entry next = std::move(track.queue.front());
                track.queue.pop_front();
                next.bornFrame = 0;  // it starts inside this step, with the time left over
                track.current = std::move(next);
                continue;
            }
        }
        MoveEntry(index, entry, remaining, out);
        return;
    }
}

void SkeletonAnimation::Deliver(std::vector<Notice>& notices) {
    const std::shared_ptr<const detail::Liveness> life = LivenessToken();
    const std::uint64_t generation = generation_;
    for (const Notice& n : notices) {
        // The token is tested first because generation_ is a member and can't be read once a
        // listener has destroyed this object.
        if (!life->alive || generation != generation_) return;
        if (n.event) OnEvent.Raise(n.entry, *n.event);
        else OnComplete.Raise(n.entry);
    }
}

// Ignores bornFrame, so an entry set in this very frame moves too. Negative time counts as 0.
void SkeletonAnimation::Advance(float seconds) {
    if (!data_ || !std::isfinite(seconds)) return;
    std::vector<Notice> notices;
    const double scaled = std::max(0.0f, seconds) * static_cast<double>(timeScale_);
    for (std::size_t i = 0; i < tracks_.size(); ++i) MoveTrack(static_cast<int>(i), scaled, notices);
    Deliver(notices);
}

void SkeletonAnimation::FrameStep(double seconds, std::uint64_t frame) {
    const double scaled = seconds * static_cast<double>(timeScale_);
    if (!data_ || scaled <= 0.0) return;
    std::vector<Notice> notices;
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const auto& current = tracks_[i].current;
        if (current && current->bornFrame == frame) continue;  // set this frame: counts from the next
        MoveTrack(static_cast<int>(i), scaled, notices);
    }
    // Has to stay the last step: a listener may have destroyed this object by the time it returns.
    Deliver(notices);
}

void SkeletonAnimation::OnEnable() { AnimationRunner::Of(scene().engine()).Join(*this); }

}  // namespace engine
