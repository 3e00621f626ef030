/*
 * Records voice commands in a map by voice id instead of producing sound, so its state shows what
 * the calls add up to.
 */
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

void SilentAudioBackend::Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings, double offset) {
    (void)offset;
    // Reusing an id replaces the old entry and leaves it unpaused.
    voices_.insert_or_assign(voice, Voice{clip.name, settings, false});
}

void SilentAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

void SilentAudioBackend::Pause(VoiceId voice) {
    // An unknown or already stopped id is ignored.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void SilentAudioBackend::Resume(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void SilentAudioBackend::Change(VoiceId voice, const VoiceSettings& settings) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings = settings;
}

std::size_t SilentAudioBackend::AudibleCount() const {
    if (appPaused_) return 0;
    std::size_t count = 0;
    for (const auto& [id, v] : voices_)
        if (!v.paused && v.settings.volume > 0.0f) ++count;
    return count;
}

}  // namespace engine
