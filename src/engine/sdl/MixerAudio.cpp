/*
 * Plays engine voices on SDL2_mixer channels. Start gets a decoded chunk from ChunkFor, plays it
 * on a free channel and notes the pair in both voices_ and channelOwner_. The mixer gives a
 * channel to a new sound once the old one has run out, so a voice may still hold the number of a
 * channel that now plays another. Later calls on a voice therefore ask Owns before they touch its
 * channel.
 */
#include "engine/sdl/MixerAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TextAssets.h"
#include "engine/log/Log.h"

namespace engine::sdl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kStartChannels = 32;
constexpr int kMaxChannels = 256;

// A volume of 0.5 gives 64 of the mixer's 128; values outside 0 to 1 are clamped.
int MixVolume(const VoiceSettings& s) { return static_cast<int>(std::lround(std::clamp(s.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

// The open audio device and the libraries under it.
struct MixerAudio::Device {
    std::shared_ptr<SdlLibraries> libraries;
    bool subsystem = false;
    bool open = false;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The flags record how far Open got, so an early return there undoes just the steps that
    // succeeded. The library reference is a member and is released after this body, when the calls
    // here no longer need it.
    ~Device() {
        if (open) Mix_CloseAudio();
        if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

std::unique_ptr<MixerAudio> MixerAudio::Open(std::string* whyNot) {
    auto device = std::make_unique<Device>();
    device->libraries = SdlLibraries::Acquire(whyNot);
    if (!device->libraries) return nullptr;
    // Clip files are stored in whole blocks; their fact chunk says where the sound ends.
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (whyNot) *whyNot = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    device->subsystem = true;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, 1024) != 0) {
        if (whyNot) *whyNot = std::string("no audio device: ") + Mix_GetError();
        return nullptr;
    }
    device->open = true;
    // The device may open with other values than were asked for; the byte and time sums below use
    // the real ones.
    Mix_QuerySpec(&device->frequency, &device->format, &device->channels);
    Mix_AllocateChannels(kStartChannels);
    return std::make_unique<MixerAudio>(std::move(device));
}

MixerAudio::MixerAudio(std::unique_ptr<Device> device) : device_(std::move(device)) {}

MixerAudio::~MixerAudio() {
    // Channels read from the chunks while they play, so they are silenced before any chunk is
    // freed. Partial chunks then go before the clips whose samples they borrow.
    Mix_HaltChannel(-1);
    voices_.clear();
    chunks_.clear();
}

Mix_Chunk* MixerAudio::ChunkFor(const AudioClip& clip) {
    const std::string key = clip.file.empty() ? "#" + clip.name : clip.file;
    auto it = chunks_.find(key);
    if (it != chunks_.end()) return it->second.get();
    ChunkPtr chunk;
    if (clip.file.empty()) {
        Log::Info("sound '" + clip.name + "' has no sound file; it stays silent", "sdl");
    } else if (const auto file = TextAssets::Resolve(clip.file)) {
        chunk.reset(Mix_LoadWAV(file->string().c_str()));
        if (!chunk) Log::Warning("sound file " + clip.file + " of '" + clip.name + "' does not decode (" + Mix_GetError() + "); it stays silent", "sdl");
    } else {
        Log::Warning("sound file " + clip.file + " of '" + clip.name + "' is not in the assets; it stays silent", "sdl");
    }
    Mix_Chunk* raw = chunk.get();
    chunks_.emplace(key, std::move(chunk));
    return raw;
}

double MixerAudio::SoundSeconds(const AudioClip& clip) {
    const Mix_Chunk* chunk = ChunkFor(clip);
    // Chunks are decoded to the device's format. At 16-bit stereo and 44100 Hz, 176400 bytes are
    // 44100 frames of 4 bytes, which is 1 second.
    const int frameBytes = SDL_AUDIO_BITSIZE(device_->format) / 8 * device_->channels;
    if (chunk == nullptr || frameBytes <= 0 || device_->frequency <= 0) return 0.0;
    return static_cast<double>(chunk->alen) / frameBytes / device_->frequency;
}

bool MixerAudio::IsSounding(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !Owns(voice, it->second.channel)) return false;
    // Mix_Playing counts a paused channel as playing, hence the second test.
    return Mix_Playing(it->second.channel) != 0 && Mix_Paused(it->second.channel) == 0;
}

bool MixerAudio::Owns(VoiceId voice, int channel) const {
    auto it = channelOwner_.find(channel);
    return it != channelOwner_.end() && it->second == voice;
}

void MixerAudio::Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings, double offset) {
    Stop(voice);
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) return;
    Voice v;
    Mix_Chunk* play = chunk;
    if (offset > 0.0 && device_->frequency > 0) {
        const int frameBytes = SDL_AUDIO_BITSIZE(device_->format) / 8 * device_->channels;
        // Cutting to whole frames before multiplying keeps the start on a frame edge, or the left
        // and right samples could be mixed up. With 4-byte frames at 44100 Hz, an offset of 0.5
        // seconds skips 22050 frames, or 88200 bytes.
        const auto skip = static_cast<Uint32>(offset * device_->frequency) * static_cast<Uint32>(frameBytes);
        if (skip >= chunk->alen) return;  // nothing of the clip is left to hear
        v.partial.reset(Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip));
        if (v.partial) play = v.partial.get();
    }
    int channel = Mix_PlayChannel(-1, play, settings.loop ? -1 : 0);
    if (channel < 0) {
        // With no free channel the pool doubles, from 32 to 64 and on up to 256, and the sound is
        // tried once more.
        const int now = Mix_AllocateChannels(-1);
        if (now < kMaxChannels) {
            Mix_AllocateChannels(std::min(kMaxChannels, now * 2));
            channel = Mix_PlayChannel(-1, play, settings.loop ? -1 : 0);
        }
    }
    if (channel < 0) return;  // every channel busy: this one is not heard
    // A mixer channel keeps the volume of its last sound, so it is set anew at each start.
    Mix_Volume(channel, MixVolume(settings));
    // The voice's own paused flag stays false, so SetAppPaused(false) will let it sound.
    if (appPaused_) Mix_Pause(channel);
    v.channel = channel;
    channelOwner_[channel] = voice;
    voices_[voice] = std::move(v);
}

void MixerAudio::Stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (Owns(voice, it->second.channel)) {
        Mix_HaltChannel(it->second.channel);
        channelOwner_.erase(it->second.channel);
    }
    voices_.erase(it);  // frees a partial chunk only once its channel is quiet
}

void MixerAudio::Pause(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // Noted even while the app is paused, so that SetAppPaused(false) leaves this voice quiet.
    it->second.paused = true;
    if (Owns(voice, it->second.channel)) Mix_Pause(it->second.channel);
}

void MixerAudio::Resume(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.paused = false;
    // During an app pause only the flag changes; the channel follows when SetAppPaused(false)
    // runs.
    if (!appPaused_ && Owns(voice, it->second.channel)) Mix_Resume(it->second.channel);
}

void MixerAudio::Change(VoiceId voice, const VoiceSettings& settings) {
    auto it = voices_.find(voice);
    if (it != voices_.end() && Owns(voice, it->second.channel)) Mix_Volume(it->second.channel, MixVolume(settings));
}

void MixerAudio::SetAppPaused(bool paused) {
    appPaused_ = paused;
    if (paused) {
        Mix_Pause(-1);
        return;
    }
    for (const auto& [id, v] : voices_)
        if (!v.paused && Owns(id, v.channel)) Mix_Resume(v.channel);
}

}  // namespace engine::sdl
