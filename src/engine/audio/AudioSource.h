#pragma once
// A component that plays one audio clip at a time: clip, loop, volume, mute, pitch, play (now
// or after a delay), pause, stop, and where it is in the clip.
//
// Contract:
// - Sound runs on real time: the game-time scale never slows, speeds or stops it. Positions
//   move at frame step 1 (AudioSystem), by the frame's real time × pitch; a source started
//   during a frame starts moving in the next one. Time spent in the background does not count.
// - A non-looping source stops by itself once its clip has played to the end; a looping one
//   wraps and plays until stopped.
// - IsPlaying is true from Play/PlayDelayed (the start delay included) until the source ends,
//   is stopped or paused. Play on a paused source resumes it; on a playing one it starts over.
// - Play needs a clip and an object active in the hierarchy; otherwise it does nothing (an
//   inactive one logs a warning). Switching the object off or destroying it stops the source.
// - Giving it a different clip stops it; giving it the clip it has changes nothing.

#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 3.0f;

    const AudioClipPtr& Clip() const { return clip_; }
    void SetClip(AudioClipPtr clip);
    // The clip's length in seconds; 0 without a clip.
    float ClipLength() const { return clip_ ? clip_->length : 0.0f; }

    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    float Volume() const { return volume_; }
    // Clamped to 0..1; a non-finite value throws std::invalid_argument.
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    float Pitch() const { return pitch_; }
    // The playback speed factor, clamped to kMinPitch..kMaxPitch; non-finite throws.
    void SetPitch(float pitch);

    void Play();
    // Starts from the beginning after `seconds` of real time (<= 0: now).
    void PlayDelayed(double seconds);
    void Pause();
    void UnPause();
    void Stop();

    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    // Seconds of start delay still to wait (0 once the clip sounds).
    double DelayLeft() const { return delayLeft_; }
    // Position in the clip, in seconds (0 while stopped or waiting out the delay).
    double Time() const { return time_; }

protected:
    void OnDisable() override;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };

    VoiceSettings Settings() const;
    AudioSystem& System();
    bool CanPlay(const char* call);
    void Begin(double delay);
    void StartVoice();
    void StopVoice();
    void SettingsChanged();
    // Moves the playback on by `realSeconds` (AudioSystem, frame step 1).
    void Advance(double realSeconds);

    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    float pitch_ = 1.0f;
    State state_ = State::Stopped;
    double time_ = 0.0;
    double delayLeft_ = 0.0;
    VoiceId voice_ = 0;  // the backend voice while it sounds, else 0
    AudioSystem* system_ = nullptr;  // the engine's audio service once this source has played
    bool listed_ = false;            // in the audio service's list of moving sources
};

}  // namespace engine
