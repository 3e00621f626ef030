#pragma once
// A skeletal figure's animation state, standing in for a skeletal-animation runtime: tracks
// that each play one named animation of the figure's data, looping or once, with a queue.
//
// Contract:
// - SetAnimation(track, name, loop) starts `name` on the track from its beginning (also when it
//   is already playing) and drops what was queued there. AddAnimation queues one: with a delay
//   above 0 it starts that many seconds after the entry before it started; with 0 or less it
//   starts when the entry before it completes (a looping one: at the end of its current cycle),
//   shifted by the delay.
// - Tracks move at frame step 7 by the frame delta (game time unless SetUpdateMode(Unscaled))
//   times TimeScale(); an animation set in a frame starts counting in the next one. The global
//   pause (SetGlobalPause) freezes every skeleton; Advance(seconds) moves one on at once anyway.
// - OnEvent fires when an animation passes one of its named events; OnComplete fires, with the
//   finished entry, when a one-shot reaches its end and at the end of every cycle of a loop. Both
//   are raised after the step that produced them, in time order per track, tracks in index order.
// - Listeners may set animations, clear tracks, Rebuild() or destroy the object from inside a
//   notice. After Rebuild or destroy, the notices still waiting from that step are dropped.
// - The state survives deactivation: an inactive or disabled skeleton just does not move.
// - Unknown animations and bad track indices are logged as errors and change nothing.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Playhead.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/TimeMode.h"

namespace engine {

class AnimationRunner;

// What a notice or a query tells about one track's entry.
struct TrackEntry {
    int track = 0;
    std::string animation;
    bool loop = false;
    float duration = 0.0f;
    double trackTime = 0.0;  // seconds played (for a notice: the moment it happened)
};

class SkeletonAnimation : public Component {
public:
    static constexpr int kMaxTracks = 16;

    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data = nullptr);

    // Replaces the figure's data; every track is cleared.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }

    // False (with an error logged) for an unknown animation or a track outside [0, kMaxTracks).
    bool SetAnimation(int track, std::string_view animation, bool loop);
    bool AddAnimation(int track, std::string_view animation, bool loop, float delay);
    // Empties the track at once (mixing is not modelled).
    void SetEmptyAnimation(int track, float mixDuration = 0.0f);
    void ClearTrack(int track);
    void ClearTracks();

    std::optional<TrackEntry> Current(int track) const;
    // The name playing on the track, or empty.
    std::string_view CurrentAnimation(int track) const;

    // Moves every track on by `seconds` × TimeScale() now and raises the notices.
    void Advance(float seconds);

    float TimeScale() const { return timeScale_; }
    // Throws std::invalid_argument for a negative or non-finite scale.
    void SetTimeScale(float scale);
    TimeMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(TimeMode mode) { updateMode_ = mode; }

    // A bone's position in skeleton space, or nothing for an unknown bone.
    std::optional<Vec2> BonePosition(std::string_view bone) const;

    // Back to the freshly built figure: tracks cleared, every listener dropped. Data and time
    // scale stay.
    void Rebuild();

    // Freezes (or releases) every skeleton of the current engine.
    static void SetGlobalPause(bool paused);
    static bool GlobalPause();

    Event<const TrackEntry&> OnComplete;
    Event<const TrackEntry&, const AnimationEventMark&> OnEvent;

protected:
    void OnEnable() override;

private:
    friend class AnimationRunner;

    struct Entry {
        const SkeletonAnimationSpec* animation = nullptr;
        bool loop = false;
        double delay = 0.0;    // a first entry of an empty track: seconds before it starts
        double startAt = 0.0;  // a queued entry: the previous entry's time at which it starts
        detail::Playhead head;
        std::uint64_t bornFrame = 0;
    };
    struct Track {
        std::optional<Entry> current;
        std::deque<Entry> queue;
    };
    struct Notice {
        TrackEntry entry;
        std::optional<AnimationEventMark> event;  // none: a completion
    };

    void FrameStep(double seconds, std::uint64_t frame);
    void MoveTrack(int index, double seconds, std::vector<Notice>& out);
    void MoveEntry(int index, Entry& entry, double seconds, std::vector<Notice>& out);
    void Deliver(std::vector<Notice>& notices);
    const SkeletonAnimationSpec* Find(int track, std::string_view animation, const char* call) const;
    Entry NewEntry(const SkeletonAnimationSpec& animation, bool loop) const;
    static TrackEntry Describe(int index, const Entry& entry, double time);
    std::string Who() const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    float timeScale_ = 1.0f;
    TimeMode updateMode_ = TimeMode::Game;
    std::uint64_t generation_ = 0;  // counts rebuilds and data changes
    bool listed_ = false;           // in the runner's roster
};

}  // namespace engine
