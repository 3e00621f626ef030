#pragma once
// The engine's audio service: owns the backend and moves every playing AudioSource on at frame
// step 1, by the frame's real time (docs/engine-call-order.md), before anything of the frame
// reads a source. Registered on first use with the silent backend; a desktop build installs
// its own backend first. When the app goes to the background, the backend is told to fall
// silent, and the time away does not move any source.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/FrameService.h"
#include "engine/core/Ref.h"
#include "engine/time/TimeMode.h"

namespace engine {

class AudioSource;
class Engine;

class AudioSystem final : public FrameService {
public:
    AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend);

    // The engine's audio service; registers one with a SilentAudioBackend on first use.
    static AudioSystem& Of(Engine& engine);
    // Registers the audio service with `backend`. Throws std::logic_error when the engine has
    // one already (install the backend before anything plays) or `backend` is null.
    static AudioSystem& Install(Engine& engine, std::unique_ptr<AudioBackend> backend);

    AudioBackend& Backend() { return *backend_; }
    // Sources playing now (their start delay included).
    std::size_t PlayingCount() const;

    void CollectInput() override;
    void OnApplicationPause(bool paused) override;

private:
    friend class AudioSource;
    VoiceId NewVoice() { return nextVoice_++; }
    void Join(AudioSource& source);

    Engine* engine_;
    FrameDeltas deltas_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> moving_;
    VoiceId nextVoice_ = 1;
};

}  // namespace engine
