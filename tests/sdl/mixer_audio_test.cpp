// Sound through SDL2_mixer (on SDL's dummy audio driver, so no sound card is needed): every
// shipped clip decodes to its listed length, voices start, pause and stop as the engine says,
// and clips without a sound stay silent with one log line each.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/TextAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "engine/sdl/Desktop.h"
#include "engine/sdl/MixerAudio.h"

namespace {

class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        previousRoot_ = engine::TextAssets::Root();
        engine::TextAssets::SetRoot(BLOOMHOLD_ASSETS_DIR);
        std::string why;
        mixer_ = engine::sdl::MixerAudio::Open(&why);
        ASSERT_NE(mixer_, nullptr) << why;
    }
    void TearDown() override {
        mixer_.reset();
        engine::TextAssets::SetRoot(previousRoot_);
    }

    std::filesystem::path previousRoot_;
    std::unique_ptr<engine::sdl::MixerAudio> mixer_;
};

TEST_F(MixerAudioTest, EveryShippedClipDecodesToTheLengthItsManifestLists) {
    const auto text = engine::TextAssets::Load("Sounds/clips");
    ASSERT_TRUE(text);
    const auto clips = nlohmann::json::parse(*text).at("clips");
    ASSERT_FALSE(clips.empty());
    for (const auto& entry : clips) {
        const std::string name = entry.at("name");
        const auto clip = engine::AudioClip::Load("Sounds/" + name);
        ASSERT_NE(clip, nullptr) << name;
        ASSERT_FALSE(clip->file.empty()) << name << " has no sound file";
        EXPECT_NEAR(mixer_->SoundSeconds(*clip), clip->length, 0.05) << name;
    }
}

TEST_F(MixerAudioTest, VoicesFollowTheEngine) {
    const auto clip = engine::AudioClip::Load("Sounds/BGMain");
    ASSERT_NE(clip, nullptr);
    mixer_->Start(1, *clip, {0.5f, 1.0f, true}, 0.0);
    mixer_->Start(2, *clip, {1.0f, 1.0f, false}, 47.5);  // half a second before its end
    EXPECT_TRUE(mixer_->IsSounding(1));
    EXPECT_TRUE(mixer_->IsSounding(2));
    mixer_->Start(3, *clip, {1.0f, 1.0f, false}, 60.0);  // past its end: nothing to hear
    EXPECT_FALSE(mixer_->IsSounding(3));

    mixer_->Pause(1);
    EXPECT_FALSE(mixer_->IsSounding(1));
    // Back from the background, a voice paused on its own stays paused.
    mixer_->SetAppPaused(true);
    EXPECT_FALSE(mixer_->IsSounding(2));
    mixer_->SetAppPaused(false);
    EXPECT_TRUE(mixer_->IsSounding(2));
    EXPECT_FALSE(mixer_->IsSounding(1));
    mixer_->Resume(1);
    EXPECT_TRUE(mixer_->IsSounding(1));

    mixer_->Stop(1);
    mixer_->Stop(2);
    mixer_->Stop(2);  // a second stop changes nothing
    EXPECT_FALSE(mixer_->IsSounding(1));
    EXPECT_EQ(mixer_->VoiceCount(), 0u);
}

TEST_F(MixerAudioTest, AClipWithoutASoundIsSilentAndLoggedOnce) {
    engine::LogCapture log;
    const engine::AudioClip noFile{"Quiet", 1.0f, ""};
    const engine::AudioClip lost{"Lost", 1.0f, "Sounds/NoSuchClip.wav"};
    const engine::AudioClip outside{"Outside", 1.0f, "../../etc/passwd"};
    for (int i = 0; i < 3; ++i) {
        mixer_->Start(10 + i, noFile, {}, 0.0);
        mixer_->Start(20 + i, lost, {}, 0.0);
        mixer_->Start(30 + i, outside, {}, 0.0);
    }
    EXPECT_FALSE(mixer_->IsSounding(10));
    EXPECT_FALSE(mixer_->IsSounding(20));
    EXPECT_FALSE(mixer_->IsSounding(30));
    int quiet = 0, missing = 0, refused = 0;
    for (const auto& e : log.Entries()) {
        quiet += e.text.find("'Quiet'") != std::string::npos;
        missing += e.text.find("NoSuchClip") != std::string::npos;
        refused += e.text.find("etc/passwd") != std::string::npos;
    }
    EXPECT_EQ(quiet, 1);
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(refused, 1);
}

TEST_F(MixerAudioTest, AnAudioSourcePlaysThroughTheMixerOnceInstalled) {
    mixer_.reset();  // the engine's own mixer opens the device now
    engine::HeadlessRunner runner;
    std::string why;
    ASSERT_TRUE(engine::sdl::InstallDesktopAudio(runner.engine(), &why)) << why;
    auto* mixer = dynamic_cast<engine::sdl::MixerAudio*>(&engine::AudioSystem::Of(runner.engine()).Backend());
    ASSERT_NE(mixer, nullptr);
    auto& source = runner.scene().CreateObject("Speaker").AddComponent<engine::AudioSource>();
    source.SetClip(engine::AudioClip::Load("Sounds/Btnpress"));
    source.Play();
    runner.Step();
    EXPECT_EQ(mixer->VoiceCount(), 1u);
    source.SetMute(true);  // the sound setting off: the voice goes on at volume 0
    runner.RunForRealSeconds(0.5);
    EXPECT_EQ(mixer->VoiceCount(), 0u);  // the engine ended it after the clip's 0.2 s
    // A second install is refused with the reason, not a crash.
    EXPECT_FALSE(engine::sdl::InstallDesktopAudio(runner.engine(), &why));
    EXPECT_NE(why.find("already"), std::string::npos) << why;
}

}  // namespace
