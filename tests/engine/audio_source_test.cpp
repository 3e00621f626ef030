// Audio sources on the silent backend: real-time playback whatever the game-time scale, start
// delays, loops, pause and resume, pitch as speed, sources switched off or destroyed, the app in
// the background, and the backend hearing exactly one stop for every start.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/support/CallRecorder.h"
#include "engine/time/Time.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;
using engine::SilentAudioBackend;

// Builds a clip in memory with an empty file, so no manifest or asset is read. The length is what
// decides when playback ends on the silent backend.
AudioClipPtr Clip(const char* name, float length) { return std::make_shared<const AudioClip>(AudioClip{name, length, {}}); }

class AudioSourceTest : public engine_test::EngineTest {
protected:
    // Adds a new AudioSource on each call, so a test that needs the same source again must keep
    // the reference.
    AudioSource& Source(const char* name = "Speaker") { return Object(name).AddComponent<AudioSource>(); }
    SilentAudioBackend& Backend() {
        // Casting to a reference throws std::bad_cast if some other backend is in place, so a
        // wrong setup fails here rather than through a null pointer. Tests that install nothing
        // still get a silent backend from Of.
        return dynamic_cast<SilentAudioBackend&>(engine::AudioSystem::Of(runner.engine()).Backend());
    }
};

// 0.5 s at 60 frames a second is 30 frames of real time, whatever game time does.
TEST_F(AudioSourceTest, NonLoopingSourceStopsByItselfAfterItsLengthInRealTimeAtAnyTimeScale) {
    // Normal, frozen and doubled game time must all give the same frame counts, because sources
    // advance on real time.
    for (float scale : {1.0f, 0.0f, 2.0f}) {
        engine::Time::SetTimeScale(scale);
        AudioSource& s = Source();
        s.SetClip(Clip("Click", 0.5f));
        s.Play();
        EXPECT_TRUE(s.IsPlaying());
        EXPECT_EQ(Backend().Voices().size(), 1u);
        runner.Step(29);
        EXPECT_TRUE(s.IsPlaying()) << "scale " << scale;
        EXPECT_NEAR(s.Time(), 29.0 / 60.0, 1e-9);
        runner.Step(1);
        EXPECT_FALSE(s.IsPlaying()) << "scale " << scale;
        // The position goes back to zero when a clip ends by itself; it does not stay at the
        // clip's length.
        EXPECT_EQ(s.Time(), 0.0);
        EXPECT_TRUE(Backend().Voices().empty()) << "the backend heard the stop";
    }
}

TEST_F(AudioSourceTest, PlayDelayedWaitsRealTimeBeforeTheClipSoundsAndCountsAsPlaying) {
    // With game time frozen, a delay counted in game time would not run down at all.
    engine::Time::SetTimeScale(0.0f);
    AudioSource& s = Source();
    s.SetClip(Clip("Click", 0.5f));
    s.PlayDelayed(0.5);
    EXPECT_TRUE(s.IsPlaying());
    // During the delay the source already reports playing, but the backend has no voice for it
    // yet.
    EXPECT_TRUE(Backend().Voices().empty());
    runner.Step(29);
    EXPECT_TRUE(Backend().Voices().empty());
    // 29 of the 30 delay frames have passed: 0.5 - 29/60 = 1/60 s.
    EXPECT_NEAR(s.DelayLeft(), 1.0 / 60.0, 1e-9);
    runner.Step(1);
    EXPECT_EQ(Backend().Voices().size(), 1u);  // the delay is over: it sounds from here
    // The clip's own 30 frames are counted from the end of the delay, so it is still playing at
    // frame 59 and ends at frame 60.
    runner.Step(29);
    EXPECT_TRUE(s.IsPlaying());
    runner.Step(1);
    EXPECT_FALSE(s.IsPlaying());  // delay + length after the call
    EXPECT_TRUE(Backend().Voices().empty());
}

TEST_F(AudioSourceTest, LoopWrapsAndPlaysUntilStopped) {
    AudioSource& s = Source();
    s.SetClip(Clip("Theme", 1.0f));
    s.SetLoop(true);
    s.Play();
    runner.RunForRealSeconds(2.5);
    EXPECT_TRUE(s.IsPlaying());
    // 2.5 s into a 1 s loop is two full passes and a half, so the position reads 0.5 and not 2.5.
    EXPECT_NEAR(s.Time(), 0.5, 1e-6);
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(Backend().Voices().empty());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPlayResumesItWhilePlayOnAPlayingSourceStartsOver) {
    AudioSource& s = Source();
    s.SetClip(Clip("Theme", 4.0f));
    s.Play();
    runner.Step(60);
    s.Pause();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(s.IsPaused());
    // A paused voice stays in the backend, marked as paused, so resuming can carry on with it.
    EXPECT_TRUE(Backend().Voices().begin()->second.paused);
    runner.Step(120);
    // The 60 frames before the pause gave 1.0 s, and the 120 paused frames add nothing.
    EXPECT_NEAR(s.Time(), 1.0, 1e-9);
    s.Play();  // resumes
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_FALSE(Backend().Voices().begin()->second.paused);
    runner.Step(30);
    EXPECT_NEAR(s.Time(), 1.5, 1e-9);
    // The voice id is kept to tell a restart from a resume: a restart must show a different id.
    // The size check after it shows that the old voice was stopped and not left sounding beside
    // the new one.
    const engine::VoiceId before = Backend().Voices().begin()->first;
    s.Play();  // starts over on a new voice
    EXPECT_EQ(s.Time(), 0.0);
    ASSERT_EQ(Backend().Voices().size(), 1u);
    EXPECT_NE(Backend().Voices().begin()->first, before);
    // A paused source is not "playing": it never ends by itself.
    s.Pause();
    // Ten seconds is well past the 4 s clip, so a paused source that still advanced would have
    // ended by now.
    runner.RunForRealSeconds(10.0);
    EXPECT_TRUE(s.IsPaused());
}

TEST_F(AudioSourceTest, PitchIsPlaybackSpeedWithinItsRange) {
    AudioSource& s = Source();
    s.SetClip(Clip("Click", 1.0f));
    s.SetPitch(2.0f);
    s.Play();
    // At pitch 2 each frame moves the clip by 2/60 s, so 29 frames reach about 0.967 s and the
    // 30th reaches the full 1.0 s.
    runner.Step(29);
    EXPECT_TRUE(s.IsPlaying());
    runner.Step(1);
    EXPECT_FALSE(s.IsPlaying());  // half the clip's length

    // Finite values outside the range are clamped to its nearest end, while NaN and infinity throw
    // std::invalid_argument.
    s.SetPitch(10.0f);
    EXPECT_FLOAT_EQ(s.Pitch(), AudioSource::kMaxPitch);
    s.SetPitch(-1.0f);
    EXPECT_FLOAT_EQ(s.Pitch(), AudioSource::kMinPitch);
    s.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(s.Volume(), 1.0f);
    EXPECT_THROW(s.SetPitch(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(s.SetVolume(std::numeric_limits<float>::infinity()), std::invalid_argument);
}

TEST_F(AudioSourceTest, SettingsReachTheSoundingVoiceAndMuteSilencesWithoutStopping) {
    AudioSource& s = Source();
    s.SetClip(Clip("Theme", 4.0f));
    s.SetVolume(0.5f);
    s.Play();
    EXPECT_FLOAT_EQ(Backend().Voices().begin()->second.settings.volume, 0.5f);
    EXPECT_EQ(Backend().AudibleCount(), 1u);
    s.SetMute(true);
    // Mute sends volume 0 to the voice but keeps the source's own setting, which is why 0.5 comes
    // back after SetMute(false) with no new SetVolume.
    EXPECT_FLOAT_EQ(Backend().Voices().begin()->second.settings.volume, 0.0f);
    EXPECT_EQ(Backend().AudibleCount(), 0u);
    runner.Step(60);
    EXPECT_TRUE(s.IsPlaying());  // a muted source plays on silently
    EXPECT_NEAR(s.Time(), 1.0, 1e-9);
    s.SetMute(false);
    s.SetLoop(true);
    EXPECT_TRUE(Backend().Voices().begin()->second.settings.loop);
    EXPECT_FLOAT_EQ(Backend().Voices().begin()->second.settings.volume, 0.5f);
}

TEST_F(AudioSourceTest, ClipChangesStopUnlessItIsTheSameClip) {
    AudioSource& s = Source();
    AudioClipPtr theme = Clip("Theme", 4.0f);
    s.SetClip(theme);
    s.Play();
    // Setting the clip it already has must leave the voice alone; a different clip stops the
    // source and does not start the new one.
    s.SetClip(theme);
    EXPECT_TRUE(s.IsPlaying());
    s.SetClip(Clip("Other", 4.0f));
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(Backend().Voices().empty());
    // A null clip is allowed: Play then does nothing and ClipLength reads 0.
    s.SetClip(nullptr);
    s.Play();  // nothing to play
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_FLOAT_EQ(s.ClipLength(), 0.0f);
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffOrDestroyingItStopsTheSource) {
    AudioSource& a = Source("A");
    AudioSource& b = Source("B");
    a.SetClip(Clip("Theme", 4.0f));
    b.SetClip(Clip("Theme", 4.0f));
    a.Play();
    // B is still waiting out its delay and has no voice, so the backend must be empty once A is
    // switched off.
    b.PlayDelayed(1.0);
    a.gameObject().SetActive(false);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_TRUE(Backend().Voices().empty());

    {
        engine::LogCapture log;
        a.Play();  // refused on an inactive object
        EXPECT_FALSE(a.IsPlaying());
        EXPECT_TRUE(log.Contains("AudioSource.Play on 'A' ignored"));
    }
    // Activating the object does not bring the playback back by itself, so Play is called again.
    a.gameObject().SetActive(true);
    a.Play();
    // 90 frames are 1.5 s: B's 1 s delay is over and neither 4 s clip has ended, so both have a
    // voice.
    runner.Step(90);
    EXPECT_EQ(Backend().Voices().size(), 2u);
    engine::Destroy(&b.gameObject());
    // Component teardown waits for the end of the frame, so the voice count is checked after one
    // more step.
    runner.Step();
    EXPECT_EQ(Backend().Voices().size(), 1u);
    EXPECT_EQ(engine::AudioSystem::Of(runner.engine()).PlayingCount(), 1u);
}

TEST_F(AudioSourceTest, TimeInTheBackgroundDoesNotMoveSourcesAndTheBackendFallsSilent) {
    AudioSource& s = Source();
    s.SetClip(Clip("Click", 0.5f));
    s.Play();
    runner.Step(15);
    runner.Pause();
    EXPECT_TRUE(Backend().AppPaused());
    EXPECT_EQ(Backend().AudibleCount(), 0u);
    // The 30 s spent in the background must not count. The source has played 15 frames, so it
    // still needs 14 + 1 to reach its 0.5 s.
    runner.engine().AdvanceRealTime(30.0);
    runner.Resume();
    EXPECT_FALSE(Backend().AppPaused());
    runner.Step(14);
    EXPECT_TRUE(s.IsPlaying());
    runner.Step(1);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioSourceTest, ABackendIsInstalledBeforeAnythingPlays) {
    // Install takes ownership of the backend and returns the same system that Of finds. A second
    // Install on that engine throws instead of replacing the first backend.
    auto& system = engine::AudioSystem::Install(runner.engine(), std::make_unique<SilentAudioBackend>());
    EXPECT_EQ(&engine::AudioSystem::Of(runner.engine()), &system);
    EXPECT_THROW(engine::AudioSystem::Install(runner.engine(), std::make_unique<SilentAudioBackend>()),
                 std::logic_error);
}

}  // namespace
