#include "foundation/sound/SoundController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "foundation/log/Dbg.h"
#include "foundation/pools/ResourceLoader.h"
#include "foundation/sound/AudioClipAsset.h"
#include "foundation/tables/OwnerTables.h"

namespace bloomhold {
namespace {

constexpr const char* kMissingRow = "audioClipPaths doesn't contains soundType :";
constexpr const char* kUnknownName = "Can't find soundType";

std::size_t IndexOf(SoundType type) { return static_cast<std::size_t>(static_cast<std::int32_t>(type)); }

bool InRange(SoundType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value < kSoundTypeCount;
}

}  // namespace

// --- set-up ---

void SoundController::Init() {
    SingletonComponent::Init();
    if (Instance().Get() != this) return;  // a second controller stays inert
    musicSource_ = CreateSource();
    sourcePool_.Init([this] { return CreateSource(); });
    LoadSoundInfos();
}

engine::AudioSource* SoundController::CreateSource() {
    engine::GameObject& holder = engine::CreateObject("AudioSource", &gameObject());
    return &holder.AddComponent<engine::AudioSource>();
}

void SoundController::LoadSoundInfos() {
    // A table error (two rows for one name, a broken file) stops the loading here.
    for (const auto& [name, row] : bloomhold::LoadSoundInfos()) {
        std::optional<SoundType> type = ParseSoundType(name);
        if (!type) {
            Dbg::LogError(kUnknownName + name);
            continue;
        }
        soundInfos_[IndexOf(*type)] = row;
    }
}

// --- the setting ---

bool SoundController::IsSoundOn() const { return isSoundOn_.GetValue() == 1; }

void SoundController::SetIsSoundOn(bool on) {
    if (on == IsSoundOn()) return;
    isSoundOn_.SetValue(on ? 1 : 0);
    if (on) PlayMusic(SoundType::BGMain);
    else PauseMusic();
}

// --- rows and clips ---

const SoundInfo* SoundController::FindSoundInfo(SoundType type) const {
    if (!InRange(type)) return nullptr;
    const std::optional<SoundInfo>& row = soundInfos_[IndexOf(type)];
    return row ? &*row : nullptr;
}

const SoundInfo* SoundController::RowOrLog(SoundType type) const {
    const SoundInfo* row = FindSoundInfo(type);
    if (row == nullptr) Dbg::LogError(kMissingRow + SoundTypeText(type));
    return row;
}

engine::AudioClipPtr SoundController::GetClip(SoundType type) const {
    const SoundInfo* row = RowOrLog(type);
    if (row == nullptr) return nullptr;
    return ResourceLoader::LoadAsset<engine::AudioClip>(row->filePath, true);
}

// --- lending sources ---

engine::AudioSource* SoundController::TakeSource() {
    engine::AudioSource* source = sourcePool_.Get();
    if (source == nullptr) return nullptr;
    // Every sound starts from a plain source, whatever its last one left behind.
    source->SetLoop(false);
    source->SetPitch(1.0f);
    source->SetVolume(1.0f);
    source->SetMute(false);
    leases_.push_back(Lease{source, {}});
    return source;
}

bool SoundController::ReturnSource(engine::AudioSource* source) {
    std::erase_if(leases_, [](const Lease& l) { return !l.source; });  // destroyed sources leave the pool too
    if (source == nullptr) return false;
    auto lease = std::find_if(leases_.begin(), leases_.end(), [&](const Lease& l) { return l.source.Get() == source; });
    if (lease == leases_.end()) {
        Dbg::LogWarning("SoundController: a source that is not lent out was given back; ignored");
        return false;
    }
    lease->release.Stop();  // its own release must not give it back a second time later
    leases_.erase(lease);
    if (loopSource_.Get() == source) loopSource_.Reset();
    sourcePool_.Release(source);  // switching its object off silences it
    return true;
}

std::size_t SoundController::SourcesInUse() const {
    return static_cast<std::size_t>(
        std::count_if(leases_.begin(), leases_.end(), [](const Lease& l) { return static_cast<bool>(l.source); }));
}

engine::Ref<engine::AudioSource> SoundController::StartEffect(SoundType type, float delay, bool loop, float pitch) {
    engine::AudioSource* source = TakeSource();
    if (source == nullptr) return {};
    source->SetLoop(loop);
    source->SetClip(GetClip(type));
    source->SetPitch(std::isfinite(pitch) ? pitch : 1.0f);
    if (delay > 0.0f) source->PlayDelayed(delay);
    else source->Play();
    if (!loop) leases_.back().release = StartRoutine(ReleaseWhenEnded(source));
    return source;
}

engine::Routine SoundController::ReleaseWhenEnded(engine::Ref<engine::AudioSource> source) {
    // Waits out the start delay and the clip in real time, checking once a frame from the next
    // one on (a source without a clip comes back then). A plain frame wait rather than a
    // predicate: no temporary that owns a handle lives inside the co_await expression.
    do {
        co_await engine::NextFrame();
    } while (source && source->IsPlaying());
    ReturnSource(source.Get());
}

// --- effects ---

engine::Ref<engine::AudioSource> SoundController::PlaySound(SoundType type, bool loop, float pitch) {
    if (!IsSoundOn()) return {};
    const SoundInfo* row = RowOrLog(type);
    if (row == nullptr) return {};
    return StartEffect(type, row->delayTime, loop, pitch);
}

void SoundController::StopAudioSource(const engine::Ref<engine::AudioSource>& source) {
    engine::AudioSource* s = source.Get();
    if (s == nullptr) return;
    s->SetLoop(false);
    s->Pause();
    ReturnSource(s);
}

// --- the loop sound ---

engine::Ref<engine::AudioSource> SoundController::PlaySoundLoop(SoundType type) {
    StopLoop();  // a restart ends the previous loop sound first: no source or repeat is left behind
    loopSoundType_ = type;
    if (!IsSoundOn()) return {};
    const SoundInfo* row = RowOrLog(type);
    if (row == nullptr) return {};
    engine::AudioSource* source = TakeSource();
    if (source == nullptr) return {};
    source->SetClip(GetClip(type));
    loopSource_ = source;
    if (row->delayTime > 0.0f) source->PlayDelayed(row->delayTime);
    else source->Play();
    loopCountdown_ = kLoopRepeatSeconds;
    loopRepeat_ = StartRoutine(RepeatLoopSound());
    return source;
}

void SoundController::StopLoop() {
    loopRepeat_.Stop();
    loopRepeat_.Reset();
    if (engine::AudioSource* source = loopSource_.Get()) ReturnSource(source);
    loopSource_.Reset();
}

engine::Routine SoundController::RepeatLoopSound() {
    while (true) {
        co_await engine::WaitRealSeconds(1.0);
        loopCountdown_ -= 1.0f;
        if (loopCountdown_ > 0.0f) continue;
        if (IsSoundOn() && RowOrLog(loopSoundType_) != nullptr) StartEffect(loopSoundType_, 0.0f, false, 1.0f);
        loopCountdown_ = kLoopRepeatSeconds;
        co_return;
    }
}

// --- music ---

void SoundController::PlayMusic(SoundType type) {
    if (!IsSoundOn()) return;
    engine::AudioSource* music = musicSource_.Get();
    if (music == nullptr) return;
    music->SetLoop(true);
    music->SetMute(false);
    music->SetClip(GetClip(type));
    music->Play();
}

void SoundController::PauseMusic() {
    if (engine::AudioSource* music = musicSource_.Get()) music->Pause();
}

void SoundController::MuteMusic() {
    if (engine::AudioSource* music = musicSource_.Get()) music->SetMute(true);
}

void SoundController::UnMuteMusic() {
    if (engine::AudioSource* music = musicSource_.Get()) music->SetMute(false);
}

}  // namespace bloomhold
