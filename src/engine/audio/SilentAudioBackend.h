#pragma once
// The headless backend: plays nothing, but keeps the voices it was told about so tests can
// see what would be heard (which clip, how loud, paused or not).

#include <cstddef>
#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
public:
    struct Voice {
        std::string clip;
        VoiceSettings settings;
        bool paused = false;
    };

    void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings, double offset) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;
    void SetAppPaused(bool paused) override { appPaused_ = paused; }

    // Voices started and not yet stopped, by id.
    const std::map<VoiceId, Voice>& Voices() const { return voices_; }
    // Voices that would be heard now: not paused, not muted, app in the foreground.
    std::size_t AudibleCount() const;
    bool AppPaused() const { return appPaused_; }

private:
    std::map<VoiceId, Voice> voices_;
    bool appPaused_ = false;
};

}  // namespace engine
