#pragma once
// What makes audio sources heard. The engine keeps every source's timing itself (position,
// start delay, end of a clip, pauses), so a backend only turns voices on and off as it is
// told; it never decides when a sound ends. One playback of a source is one voice: a voice id
// is never reused, and every Start is followed by exactly one Stop (the sound ended, was
// stopped or restarted, its object was switched off or destroyed, or the engine went away).
//
// The headless build uses SilentAudioBackend; a desktop backend (a mixer) plugs in through
// AudioSystem::Install before anything plays. Main thread only.

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint64_t;

// How a voice sounds; `volume` already holds the source's mute (0 when muted).
struct VoiceSettings {
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback speed factor
    bool loop = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // `voice` begins sounding `clip` from `offset` seconds into it.
    virtual void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings, double offset) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // A paused voice holds its place until it resumes or stops.
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    // Volume, pitch or loop of a sounding voice changed.
    virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
    // The app went to (true) or came back from (false) the background: silence everything or
    // bring back what was sounding. Voices paused on their own stay paused.
    virtual void SetAppPaused(bool paused) = 0;
};

}  // namespace engine
