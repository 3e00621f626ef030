#pragma once
// The engine's sounds through SDL2_mixer (internal; InstallDesktopAudio in Desktop.h puts it
// in place). Every voice plays on a mixer channel of its own; the engine keeps all timing, so
// the mixer only starts, stops, pauses and sets volumes as told. A clip's file is found below
// the assets root and decoded once; a clip without a file, or whose file is missing or does
// not decode, stays silent and is logged once. Pitch is not played (the mixer has no speed
// control); the engine still times the sound by it. A voice started part-way into its clip
// starts from that point.

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlLibraries.h"

namespace engine::sdl {

class MixerAudio final : public AudioBackend {
public:
    // Opens the default audio device, or nullptr with the reason.
    static std::unique_ptr<MixerAudio> Open(std::string* whyNot);
    struct Device;
    explicit MixerAudio(std::unique_ptr<Device> device);  // use Open
    ~MixerAudio() override;

    void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings, double offset) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;
    void SetAppPaused(bool paused) override;

    // Voices the engine has started and not stopped (tests, diagnostics).
    std::size_t VoiceCount() const { return voices_.size(); }
    // Whether the mixer is playing this voice now (not paused, not run out).
    bool IsSounding(VoiceId voice) const;
    // How long the clip's decoded sound lasts; 0 for a silent clip.
    double SoundSeconds(const AudioClip& clip);

private:
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    bool Owns(VoiceId voice, int channel) const;

    struct Voice {
        int channel = -1;
        bool paused = false;
        ChunkPtr partial;  // the rest of a clip started part-way in (borrows the clip's samples)
    };
    std::unique_ptr<Device> device_;  // closed last, after every chunk is freed
    std::map<std::string, ChunkPtr> chunks_;  // by file; null for silent clips
    std::map<VoiceId, Voice> voices_;
    std::map<int, VoiceId> channelOwner_;
    bool appPaused_ = false;
};

}  // namespace engine::sdl
