// The sound setting and the music: "IsSoundOn" switches everything, is stored at once and
// survives a restart of the process; switching off pauses the music and lets playing effects
// finish; switching on (re)starts BGMain where it was paused.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "sound_test_support.h"

namespace {

using bloomhold::SoundType;

class SoundSetting : public sound_test::SoundTest {};

TEST_F(SoundSetting, AFreshInstallHasSoundOnAndTheStoredValueMustBeOne) {
    EXPECT_FALSE(prefs.Store().HasKey("IsSoundOn"));
    EXPECT_TRUE(Sound().IsSoundOn());
    prefs.Store().SetInt("IsSoundOn", 2);
    EXPECT_FALSE(Sound().IsSoundOn());
    Sound().SetIsSoundOn(true);
    EXPECT_EQ(prefs.Store().GetInt("IsSoundOn"), 1);
}

TEST_F(SoundSetting, WithSoundOffNothingPlays) {
    Sound().SetIsSoundOn(false);
    EXPECT_EQ(prefs.Store().GetInt("IsSoundOn", -1), 0);
    EXPECT_FALSE(Sound().PlaySound(SoundType::Btnpress));
    EXPECT_FALSE(Sound().PlaySound(SoundType::Slotduration, true, 1.0f));
    Sound().PlayMusic(SoundType::BGMain);
    EXPECT_FALSE(Sound().MusicSource()->IsPlaying());
    EXPECT_FALSE(Sound().MusicSource()->Clip());
    EXPECT_EQ(Sound().SourcePool().CountAll(), 0);
}

TEST_F(SoundSetting, SwitchingOffPausesTheMusicAndLetsEffectsFinishAndSwitchingOnResumesIt) {
    Sound().PlayMusic(SoundType::BGMain);
    auto music = Sound().MusicSource();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->Loop());
    auto effect = Sound().PlaySound(SoundType::Btnpress);
    Frames(15);

    Sound().SetIsSoundOn(false);
    EXPECT_TRUE(music->IsPaused());
    EXPECT_TRUE(effect->IsPlaying());
    Frames(15);
    EXPECT_EQ(Sound().SourcesInUse(), 0u);  // the effect played to its end
    EXPECT_NEAR(music->Time(), 0.25, 1e-9);

    Sound().SetIsSoundOn(true);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Time(), 0.25, 1e-9);  // the same clip resumes where it paused
    EXPECT_EQ(music->Clip()->name, "BGMain");
}

TEST_F(SoundSetting, SettingTheCurrentValueDoesNotRestartTheMusic) {
    Sound().PlayMusic(SoundType::BGMain);
    Frames(60);
    Sound().SetIsSoundOn(true);
    EXPECT_NEAR(Sound().MusicSource()->Time(), 1.0, 1e-9);
    Sound().PlayMusic(SoundType::BGMain);  // an explicit PlayMusic does start over
    EXPECT_EQ(Sound().MusicSource()->Time(), 0.0);
}

TEST_F(SoundSetting, MusicMutesAndUnmutesWhilePlayingOnAndLoops) {
    Sound().PlayMusic(SoundType::BGMain);  // a 4 s clip
    Sound().MuteMusic();
    EXPECT_TRUE(Sound().MusicSource()->Mute());
    Frames(300);
    EXPECT_TRUE(Sound().MusicSource()->IsPlaying());
    EXPECT_NEAR(Sound().MusicSource()->Time(), 1.0, 1e-6);
    Sound().UnMuteMusic();
    EXPECT_FALSE(Sound().MusicSource()->Mute());
    Sound().MuteMusic();
    Sound().PlayMusic(SoundType::BGMain);  // playing the music unmutes it
    EXPECT_FALSE(Sound().MusicSource()->Mute());
    EXPECT_EQ(Sound().SourcesInUse(), 0u);  // the music never takes a pooled source
}

class SoundSettingRestart : public SoundSetting {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("bloomhold-sound-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
        engine::Prefs::Install(std::make_unique<engine::SqlitePreferenceStore>(dir_ / "prefs.sqlite"));
    }
    void TearDown() override {
        engine::Prefs::Install(nullptr);  // closes the file before it is removed
        std::filesystem::remove_all(dir_);
    }
    // Quits the game (the store is saved and closed) and launches it again on the same file.
    void Relaunch() {
        runner->Quit();
        engine::Prefs::Install(nullptr);
        Restart();
        engine::Prefs::Install(std::make_unique<engine::SqlitePreferenceStore>(dir_ / "prefs.sqlite"));
    }

    std::filesystem::path dir_;
};

TEST_F(SoundSettingRestart, SoundSwitchedOffStaysOffAfterARestart) {
    Sound().SetIsSoundOn(false);
    Relaunch();
    EXPECT_FALSE(Sound().IsSoundOn());
    EXPECT_FALSE(Sound().PlaySound(SoundType::Btnpress));
    Sound().SetIsSoundOn(true);
    EXPECT_TRUE(Sound().MusicSource()->IsPlaying());
    Relaunch();
    EXPECT_TRUE(Sound().IsSoundOn());
}

}  // namespace
