#pragma once
// SoundController: the background music and every sound effect, named by SoundType. The sound
// table (SoundInfo) gives each sound its clip path and start delay. Effects play on audio
// sources lent from a pool of child objects named "AudioSource" and taken back when they have
// played; the music has a source of its own. The stored setting "IsSoundOn" (integer, default
// 1; on when it is 1) switches all sound on or off. A SingletonComponent: reach it through
// SoundController::Instance().
//
// - Sources are taken back when their clip has played in real time (start delay included), so
//   the game-time scale neither cuts a sound short nor holds a source while the game is paused.
//   A looping effect is taken back only by StopAudioSource.
// - A sound without a table row plays nothing: the call logs
//   "audioClipPaths doesn't contains soundType :" + its name and returns no source.
// - The loop sound (PlaySoundLoop) plays at once and once more after 10 s of real time unless
//   StopLoop comes first. A new PlaySoundLoop first ends the previous one (its source goes back
//   and its repeat is cancelled); StopLoop twice gives nothing back twice.
// - A source is never taken back twice: a second return, or one of a source this controller
//   did not lend, is ignored with a warning.
// Main thread only.

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "foundation/core/SingletonComponent.h"
#include "foundation/pools/ComponentPool.h"
#include "foundation/prefs/ScalarPrefs.h"
#include "foundation/sound/SoundType.h"
#include "foundation/tables/SoundRows.h"

namespace bloomhold {

class SoundController : public SingletonComponent<SoundController> {
public:
    // Real seconds between the loop sound and its one repeat.
    static constexpr float kLoopRepeatSeconds = 10.0f;

    // The stored setting is 1.
    bool IsSoundOn() const;
    // Unchanged: nothing happens. Otherwise stores 1 or 0, then starts the music BGMain when
    // switched on, or pauses the music when switched off (playing effects finish).
    void SetIsSoundOn(bool on);

    // An effect on a pooled source, after its row's delayTime when that is above 0; nothing
    // while sound is off or without a row. A non-looping source goes back by itself.
    engine::Ref<engine::AudioSource> PlaySound(SoundType type, bool loop = false, float pitch = 1.0f);
    // The loop sound: remembered even while sound is off (then nothing plays).
    engine::Ref<engine::AudioSource> PlaySoundLoop(SoundType type);
    // Cancels the pending repeat and gives the loop sound's source back.
    void StopLoop();
    // Clears the source's loop flag, pauses it and gives it back to the pool.
    void StopAudioSource(const engine::Ref<engine::AudioSource>& source);

    // While sound is on: the music source loops `type`, unmuted. The clip it already has resumes
    // where it was paused; another clip starts from its beginning.
    void PlayMusic(SoundType type);
    void PauseMusic();
    void MuteMusic();
    void UnMuteMusic();

    // The type's clip through the resource loader (cached), or nothing with an error log.
    engine::AudioClipPtr GetClip(SoundType type) const;

    // --- state, for the game's checks and tests ---
    const SoundInfo* FindSoundInfo(SoundType type) const;
    engine::Ref<engine::AudioSource> MusicSource() const { return musicSource_; }
    const ComponentPool<engine::AudioSource>& SourcePool() const { return sourcePool_; }
    // Pooled sources lent out now (effects playing or looping, and the loop sound's source).
    std::size_t SourcesInUse() const;
    SoundType LoopSoundType() const { return loopSoundType_; }
    engine::Ref<engine::AudioSource> LoopSource() const { return loopSource_; }
    float LoopCountdown() const { return loopCountdown_; }
    bool IsLoopRepeatPending() const { return loopRepeat_.IsRunning(); }

protected:
    void Init() override;

private:
    // One pooled source lent out, and the routine that gives it back when it ends.
    struct Lease {
        engine::Ref<engine::AudioSource> source;
        engine::RoutineHandle release;
    };

    engine::AudioSource* CreateSource();
    void LoadSoundInfos();
    // The row of `type`, or nullptr with the missing-row error.
    const SoundInfo* RowOrLog(SoundType type) const;
    engine::AudioSource* TakeSource();
    // Gives a lent source back (once); false when it was not lent.
    bool ReturnSource(engine::AudioSource* source);
    engine::Ref<engine::AudioSource> StartEffect(SoundType type, float delay, bool loop, float pitch);
    engine::Routine ReleaseWhenEnded(engine::Ref<engine::AudioSource> source);
    engine::Routine RepeatLoopSound();

    IntPref isSoundOn_{"IsSoundOn", 1};
    engine::Ref<engine::AudioSource> musicSource_;
    ComponentPool<engine::AudioSource> sourcePool_;
    std::array<std::optional<SoundInfo>, kSoundTypeCount> soundInfos_;
    std::vector<Lease> leases_;
    SoundType loopSoundType_ = SoundType::Null;
    engine::Ref<engine::AudioSource> loopSource_;
    float loopCountdown_ = 0.0f;
    engine::RoutineHandle loopRepeat_;
};

}  // namespace bloomhold
