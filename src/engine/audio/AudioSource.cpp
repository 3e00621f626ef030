/*
 * Tracks one clip's playback as a small state machine and mirrors it to a backend voice. Play and
 * PlayDelayed pass CanPlay, then Begin resets the position and joins the audio system's list;
 * after that Advance, called by AudioSystem, counts down the delay, moves time_ and detects the
 * end. voice_ is 0 while no backend voice is held, so pausing, stopping and settings changes test
 * it before they call the backend.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/time/FrameClock.h"

namespace engine {

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    SettingsChanged();
}

void AudioSource::SetVolume(float volume) {
    // Checked before the clamp because std::clamp would let NaN through.
    if (!std::isfinite(volume)) throw std::invalid_argument("audio source volume must be a finite number");
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    SettingsChanged();
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    SettingsChanged();
}

void AudioSource::SetPitch(float pitch) {
    if (!std::isfinite(pitch)) throw std::invalid_argument("audio source pitch must be a finite number");
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    if (pitch == pitch_) return;
    pitch_ = pitch;
    SettingsChanged();
}

void AudioSource::Play() {
    if (state_ == State::Paused) {
        UnPause();
        return;
    }
    if (CanPlay("Play")) Begin(0.0);
}

void AudioSource::PlayDelayed(double seconds) {
    // A negative, NaN or infinite delay counts as 0. Unlike Play, this restarts a paused source
    // instead of resuming it.
    if (CanPlay("PlayDelayed")) Begin(std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0);
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    // During the start delay there is no voice yet; the state alone freezes the countdown, because
    // Advance ignores a source that is not Playing.
    if (voice_ != 0) System().Backend().Pause(voice_);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    if (voice_ != 0) System().Backend().Resume(voice_);
    // The frame sweep drops paused sources from the list, so a resumed one must join again or its
    // position would stand still.
    System().Join(*this);
}

void AudioSource::Stop() {
    StopVoice();
    state_ = State::Stopped;
    time_ = 0.0;
    delayLeft_ = 0.0;
}

void AudioSource::OnDisable() { Stop(); }

VoiceSettings AudioSource::Settings() const { return VoiceSettings{mute_ ? 0.0f : volume_, pitch_, loop_}; }

AudioSystem& AudioSource::System() {
    if (system_ == nullptr) system_ = &AudioSystem::Of(scene().engine());
    return *system_;
}

bool AudioSource::CanPlay(const char* call) {
    if (!IsAlive() || !IsActiveAndEnabled()) {
        Log::Warning(std::string("AudioSource.") + call + " on '" + gameObject().Name() +
                         "' ignored: the source is not active and enabled",
                     "AudioSource");
        return false;
    }
    return clip_ != nullptr;
}

void AudioSource::Begin(double delay) {
    StopVoice();
    state_ = State::Playing;
    time_ = 0.0;
    delayLeft_ = delay;
    if (delayLeft_ <= 0.0) StartVoice();
    System().Join(*this);
}

void AudioSource::StartVoice() {
    AudioSystem& system = System();
    voice_ = system.NewVoice();
    system.Backend().Start(voice_, *clip_, Settings(), time_);
}

void AudioSource::StopVoice() {
    if (voice_ == 0) return;
    const VoiceId voice = voice_;
    // Cleared before the backend call, so this id is not stopped twice even if that call throws.
    voice_ = 0;
    System().Backend().Stop(voice);
}

void AudioSource::SettingsChanged() {
    if (voice_ != 0) System().Backend().Change(voice_, Settings());
}

void AudioSource::Advance(double realSeconds) {
    if (state_ != State::Playing || clip_ == nullptr) return;
    double left = std::max(0.0, realSeconds);
    bool starting = false;
    if (delayLeft_ > 0.0) {
        if (!FrameClock::Reached(left, delayLeft_)) {
            delayLeft_ -= left;
            return;
        }
        // The part of the frame beyond the delay already counts as playback: with 0.5 s to wait
        // and a 0.75 s frame, 0.25 s is left, which at pitch 2 puts time_ at 0.5.
        left = std::max(0.0, left - delayLeft_);
        delayLeft_ = 0.0;
        starting = true;
    }
    time_ += left * static_cast<double>(pitch_);
    const double length = clip_->length;
    if (loop_) {
        // A 2 s clip at 2.5 s wraps to 0.5 s. Zero length is skipped because fmod by 0 gives NaN.
        if (length > 0.0) time_ = std::fmod(time_, length);
    } else if (FrameClock::Reached(time_, length)) {
        Stop();  // played to the end
        return;
    }
    // Runs after the end check, so a clip that finishes within the leftover time never gets a
    // voice, and the voice starts at the updated time_.
    if (starting) StartVoice();
}

}  // namespace engine
