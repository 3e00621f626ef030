/*
 * Keeps the list of sources that need moving and advances them once per frame by unscaled time.
 * Sources enter through Join when they begin or resume; CollectInput steps them, then drops the
 * ones that were destroyed or no longer play. Of and Install both register the service with the
 * engine, so Install has to run before the first Of call.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(&engine), deltas_(engine.clock()), backend_(std::move(backend)) {
    // Tests the member, since the parameter has been moved from by now.
    if (!backend_) throw std::logic_error("the audio service needs a backend");
}

AudioSystem& AudioSystem::Of(Engine& engine) {
    if (auto* system = engine.GetService<AudioSystem>()) return *system;
    return engine.AddService<AudioSystem>(engine, std::make_unique<SilentAudioBackend>());
}

AudioSystem& AudioSystem::Install(Engine& engine, std::unique_ptr<AudioBackend> backend) {
    if (engine.GetService<AudioSystem>() != nullptr)
        throw std::logic_error("the audio service is running already; install its backend before anything plays");
    if (!backend) throw std::logic_error("the audio service needs a backend");
    return engine.AddService<AudioSystem>(engine, std::move(backend));
}

std::size_t AudioSystem::PlayingCount() const {
    return static_cast<std::size_t>(std::count_if(moving_.begin(), moving_.end(), [](const Ref<AudioSource>& ref) {
        const AudioSource* source = ref.Get();
        // Sources paused or stopped since the last sweep may still be listed, hence the state
        // check.
        return source != nullptr && source->IsPlaying();
    }));
}

void AudioSystem::Join(AudioSource& source) {
    // The flag keeps a source in the list at most once; a duplicate entry would advance it twice
    // per frame.
    if (source.listed_) return;
    source.listed_ = true;
    moving_.push_back(Ref<AudioSource>(source));
}

void AudioSystem::CollectInput() {
    deltas_.Advance(engine_->clock());
    const double dt = deltas_.Of(TimeMode::Unscaled);
    // By index: a source that ends may start another one, which joins the end of the list
    // and first moves next frame.
    const std::size_t count = moving_.size();
    for (std::size_t i = 0; i < count && i < moving_.size(); ++i) {
        AudioSource* source = moving_[i].Get();
        if (source == nullptr || !source->IsPlaying()) continue;
        CallGuarded(CallSite{"AudioSource step", source}, [&] { source->Advance(dt); });
    }
    // Removal waits until the loop is done so that its indices stay valid. Clearing listed_ lets a
    // later Join add the source again.
    std::erase_if(moving_, [](const Ref<AudioSource>& ref) {
        AudioSource* source = ref.Get();
        if (source == nullptr) return true;
        if (source->IsPlaying()) return false;
        source->listed_ = false;
        return true;
    });
}

void AudioSystem::OnApplicationPause(bool paused) { backend_->SetAppPaused(paused); }

}  // namespace engine
