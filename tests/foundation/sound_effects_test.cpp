// Sound effects: ids and table rows, pooled sources given back when their clip has played in
// real time (start delays, a stopped or sped-up game), looping effects held until stopped, and
// sounds without a row or clip that log and play nothing instead of stopping the caller.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/time/Time.h"
#include "foundation/sound/SoundType.h"
#include "sound_test_support.h"
#include "support/ProcessGuard.h"

namespace {

using bloomhold::ParseSoundType;
using bloomhold::SoundType;
using bloomhold::SoundTypeText;
using engine::AudioSource;

class SoundEffects : public sound_test::SoundTest {};

TEST(SoundTypeNames, AreTheStoredIdsAndParseCaseSensitively) {
    struct Case {
        const char* name;
        int value;
    };
    const Case cases[] = {{"Null", 0},          {"BGMain", 1},        {"BoxDrop", 7},       {"Btnpress", 13},
                          {"Zombieappear6", 19}, {"Bossappear1", 20},  {"Pet15Hit", 40},     {"FillBulletSound", 41},
                          {"FillIntervalPlusSound", 50}, {"ReplicationSound", 56}, {"Pet16Hit", 57},
                          {"boxdrop", 72},       {"help", 78}};
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(ParseSoundType(c.name).value_or(SoundType::Null)), c.value) << c.name;
        EXPECT_EQ(SoundTypeText(static_cast<SoundType>(c.value)), c.name);
    }
    std::set<std::string> names;
    for (int i = 0; i < bloomhold::kSoundTypeCount; ++i) {
        const std::string name = SoundTypeText(static_cast<SoundType>(i));
        EXPECT_EQ(ParseSoundType(name), static_cast<SoundType>(i));
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 79u);
    EXPECT_FALSE(ParseSoundType("BOXDROP"));
    EXPECT_FALSE(ParseSoundType("Bossappear4"));
    EXPECT_FALSE(ParseSoundType(""));
    EXPECT_EQ(SoundTypeText(static_cast<SoundType>(79)), "79");
}

TEST_F(SoundEffects, RowsAreKeptByTypeAndUnknownNamesAreLoggedAndSkipped) {
    auto& sound = Sound();
    EXPECT_TRUE(log.Contains("Can't find soundTypeBossappear4"));
    ASSERT_NE(sound.FindSoundInfo(SoundType::BoxDrop), nullptr);
    EXPECT_FLOAT_EQ(sound.FindSoundInfo(SoundType::BoxDrop)->delayTime, 0.5f);
    EXPECT_EQ(sound.FindSoundInfo(SoundType::boxdrop)->filePath, "Sounds\\boxdrop");
    EXPECT_EQ(sound.FindSoundInfo(SoundType::Null), nullptr);
    EXPECT_EQ(sound.FindSoundInfo(static_cast<SoundType>(-1)), nullptr);
    // The music source and the pooled sources are "AudioSource" children of the controller.
    ASSERT_TRUE(sound.MusicSource());
    EXPECT_EQ(sound.MusicSource()->gameObject().Name(), "AudioSource");
    EXPECT_EQ(sound.MusicSource()->gameObject().Parent(), &sound.gameObject());
}

// Btnpress lasts 0.5 s: 30 frames of real time, whatever the game-time scale.
TEST_F(SoundEffects, AnEffectGivesItsSourceBackAfterItsClipInRealTimeEvenWhileTheGameIsStoppedOrFast) {
    for (float scale : {0.0f, 1.0f, 2.0f}) {
        engine::Time::SetTimeScale(scale);
        auto source = Sound().PlaySound(SoundType::Btnpress);
        ASSERT_TRUE(source);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_FLOAT_EQ(source->ClipLength(), 0.5f);
        EXPECT_EQ(Sound().SourcesInUse(), 1u);
        Frames(29);
        EXPECT_EQ(Sound().SourcesInUse(), 1u) << "scale " << scale;
        EXPECT_TRUE(source->gameObject().ActiveSelf());
        Frames(1);
        EXPECT_EQ(Sound().SourcesInUse(), 0u) << "scale " << scale;
        EXPECT_FALSE(source->gameObject().ActiveSelf());  // back in the pool, switched off
    }
    EXPECT_EQ(Sound().SourcePool().CountAll(), 1);  // one source served every sound in turn
}

TEST_F(SoundEffects, ADelayedEffectStartsAfterItsDelayAndIsNotCutShort) {
    engine::Time::SetTimeScale(0.0f);
    auto source = Sound().PlaySound(SoundType::BoxDrop);  // 0.5 s delay, 1 s clip
    ASSERT_TRUE(source);
    Frames(29);
    EXPECT_GT(source->DelayLeft(), 0.0);
    Frames(1);
    EXPECT_EQ(source->DelayLeft(), 0.0);
    Frames(59);
    EXPECT_EQ(Sound().SourcesInUse(), 1u);
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);  // 1.5 s after the call
    EXPECT_EQ(Sound().SourcesInUse(), 0u);
}

TEST_F(SoundEffects, EffectsAtOnceUseDifferentSourcesWhichAreThenReused) {
    auto a = Sound().PlaySound(SoundType::Btnpress);
    auto b = Sound().PlaySound(SoundType::boxdrop);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.Get(), b.Get());
    Frames(15);  // boxdrop (0.25 s) is over, Btnpress is not
    EXPECT_EQ(Sound().SourcesInUse(), 1u);
    auto c = Sound().PlaySound(SoundType::boxdrop);
    EXPECT_EQ(c.Get(), b.Get());  // the free source is lent again
    Frames(30);
    EXPECT_EQ(Sound().SourcesInUse(), 0u);
    auto d = Sound().PlaySound(SoundType::Btnpress);
    auto e = Sound().PlaySound(SoundType::Btnpress);
    EXPECT_NE(d.Get(), e.Get());
    EXPECT_EQ(Sound().SourcePool().CountAll(), 2);
}

TEST_F(SoundEffects, PitchIsSetOnTheSourceAndAFreshSoundStartsFromAPlainOne) {
    auto fast = Sound().PlaySound(SoundType::Btnpress, false, 2.0f);
    EXPECT_FLOAT_EQ(fast->Pitch(), 2.0f);
    Frames(15);  // twice as fast: 0.25 s
    EXPECT_EQ(Sound().SourcesInUse(), 0u);
    auto loop = Sound().PlaySoundLoop(SoundType::help);
    EXPECT_EQ(loop.Get(), fast.Get());
    EXPECT_FLOAT_EQ(loop->Pitch(), 1.0f);
    EXPECT_FALSE(loop->Loop());
}

TEST_F(SoundEffects, ALoopingEffectIsHeldUntilStopAudioSourceGivesItBackOnce) {
    auto source = Sound().PlaySound(SoundType::Slotduration, true, 1.0f);
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->Loop());
    Frames(600);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Sound().SourcesInUse(), 1u);

    Sound().StopAudioSource(source);
    EXPECT_EQ(Sound().SourcesInUse(), 0u);
    EXPECT_FALSE(source->Loop());
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Sound().SourcePool().FreeCount(), 1u);

    log.Clear();
    Sound().StopAudioSource(source);  // a second stop gives nothing back
    EXPECT_EQ(Sound().SourcePool().FreeCount(), 1u);
    EXPECT_TRUE(log.Contains("not lent out"));
    EXPECT_FALSE(log.Contains("already released"));
    Sound().StopAudioSource({});  // no source: nothing happens
}

// Stopping a one-shot early cancels its own release, which would otherwise take the source
// back from whoever was lent it next.
TEST_F(SoundEffects, StoppingAnEffectEarlyDoesNotLetItsReleaseTakeTheSourceFromTheNextSound) {
    auto first = Sound().PlaySound(SoundType::Btnpress);
    Frames(10);
    Sound().StopAudioSource(first);
    auto next = Sound().PlaySound(SoundType::Slotduration, true, 1.0f);
    ASSERT_EQ(next.Get(), first.Get());
    Frames(60);
    EXPECT_TRUE(next->IsPlaying());
    EXPECT_TRUE(next->gameObject().ActiveSelf());
    EXPECT_EQ(Sound().SourcesInUse(), 1u);
}

TEST_F(SoundEffects, ASoundWithoutARowIsLoggedAndPlaysNothing) {
    for (SoundType type : {SoundType::LvUp, SoundType::Null}) {
        log.Clear();
        EXPECT_FALSE(Sound().PlaySound(type));
        EXPECT_TRUE(log.Contains("audioClipPaths doesn't contains soundType :" + SoundTypeText(type)));
        log.Clear();
        EXPECT_FALSE(Sound().PlaySoundLoop(type));
        EXPECT_TRUE(log.Contains("audioClipPaths doesn't contains soundType :" + SoundTypeText(type)));
        EXPECT_FALSE(Sound().IsLoopRepeatPending());
        log.Clear();
        EXPECT_FALSE(Sound().GetClip(type));
        EXPECT_TRUE(log.Contains("audioClipPaths doesn't contains soundType :" + SoundTypeText(type)));
    }
    EXPECT_EQ(Sound().SourcesInUse(), 0u);
    EXPECT_EQ(Sound().SourcePool().CountAll(), 0);
}

TEST_F(SoundEffects, ARowWhoseClipIsMissingLogsAndItsSourceComesBackAtOnce) {
    auto source = Sound().PlaySound(SoundType::UiPop);
    EXPECT_TRUE(log.Contains("Resource not found Sounds/NotInTheManifest"));
    ASSERT_TRUE(source);
    EXPECT_FALSE(source->IsPlaying());
    Frames(1);
    EXPECT_EQ(Sound().SourcesInUse(), 0u);
}

TEST_F(SoundEffects, ClipsAreLoadedOnceAndShared) {
    auto a = Sound().GetClip(SoundType::Btnpress);
    auto b = Sound().GetClip(SoundType::Btnpress);
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a->name, "Btnpress");
}

TEST_F(SoundEffects, TwoRowsForOneNameStopTheLoadingWithADuplicateKeyError) {
    UseFixture("sound_duplicate");
    auto& sound = Sound();
    EXPECT_TRUE(log.Contains("key Btnpress appears in an earlier row too"));
    EXPECT_EQ(sound.FindSoundInfo(SoundType::Btnpress), nullptr);
    EXPECT_FALSE(sound.PlaySound(SoundType::Btnpress));  // logged, no throw
    EXPECT_TRUE(log.Contains("audioClipPaths doesn't contains soundType :Btnpress"));
}

// The shipped data: every sound but Null has a row, and every row's clip is in the manifest
// with a plausible length (effects short, the music long enough to loop).
TEST(ShippedSounds, EverySoundHasARowAndEveryRowAClip) {
    process_test::ProcessGuard process;  // the shipped assets
    engine::ScopedMemoryPrefs prefs;
    engine::HeadlessRunner runner;
    engine::LogCapture log;
    bloomhold::ResourceLoader::ClearCache();

    auto& sound = *bloomhold::SoundController::Instance();
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
    for (int i = 1; i < bloomhold::kSoundTypeCount; ++i) {
        const auto type = static_cast<SoundType>(i);
        ASSERT_NE(sound.FindSoundInfo(type), nullptr) << SoundTypeText(type);
        auto clip = sound.GetClip(type);
        ASSERT_TRUE(clip) << SoundTypeText(type);
        if (type == SoundType::BGMain) {
            EXPECT_GE(clip->length, 20.0f);
        } else {
            EXPECT_GT(clip->length, 0.1f) << SoundTypeText(type);
            EXPECT_LE(clip->length, 5.0f) << SoundTypeText(type);
        }
    }
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);

    bloomhold::ResourceLoader::ClearCache();
}

}  // namespace
