/*
 * Plays clips through SDL_mixer but keeps its own clock, so playback runs its course even with no
 * device. Play sets the clock, Sound hands the clip to the mixer at once or from OnUpdate after a
 * delay, and OnUpdate ends a clip that does not loop. Sources share the mixer's channels through a
 * table of last users.
 */
#include "engine/audio/AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>

#include "engine/core/Time.h"

REGISTER_COMPONENT(AudioSource);

namespace {

constexpr int kChannels = 32;
constexpr int kStream = kChannels;  ///< stands for the mixer's one music stream
constexpr float kStreamedFromSeconds = 10;

bool deviceOpen = false;
/// The id of the source that last used each channel.
std::array<int, kChannels + 1> owners{};

}  // namespace

void AudioSource::OpenDevice() {
    constexpr int kRate = 44100, kBufferFrames = 1024;
    deviceOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
    if (deviceOpen) Mix_AllocateChannels(kChannels);
}

void AudioSource::Play(float delay) {
    Stop();
    playing_ = clip != nullptr;
    // A delay of 2 starts the clock at -2, and OnUpdate starts the sound once it reaches 0.
    position_ = -delay;
    if (playing_ && delay <= 0) Sound();
}

void AudioSource::Sound() {
    // Set before the device check, because OnUpdate takes the length from it and would otherwise
    // call Sound again every frame.
    sounding_ = clip;
    if (!deviceOpen || !clip) return;
    const bool streamed = clip->Length() >= kStreamedFromSeconds;
    if (!clip->decoded_) {
        SDL_RWops* bytes = SDL_RWFromConstMem(clip->ogg_.data(), static_cast<int>(clip->ogg_.size()));
        clip->decoded_ = streamed ? std::shared_ptr<void>(Mix_LoadMUS_RW(bytes, 1), Mix_FreeMusic)
                                  : std::shared_ptr<void>(Mix_LoadWAV_RW(bytes, 1), Mix_FreeChunk);
    }
    if (!clip->decoded_) return;
    if (streamed) {
        channel_ = Mix_PlayMusic(static_cast<Mix_Music*>(clip->decoded_.get()), loop ? -1 : 1) == 0 ? kStream : -1;
    } else {
        // Mix_PlayChannel counts repeats, so 0 plays once; Mix_PlayMusic above counts plays.
        channel_ = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip->decoded_.get()), loop ? -1 : 0);
    }
    if (channel_ >= 0) owners[channel_] = Id();
}

// The mixer may have given the channel to another source since, and Stop must not cut that one
// off.
bool AudioSource::OwnsChannel() const { return channel_ >= 0 && owners[channel_] == Id(); }

void AudioSource::Stop() {
    if (OwnsChannel()) channel_ == kStream ? Mix_HaltMusic() : Mix_HaltChannel(channel_);
    channel_ = -1;
    playing_ = paused_ = false;
    sounding_.reset();
}

void AudioSource::SetPaused(bool paused) {
    paused_ = paused;
    if (!OwnsChannel()) return;
    if (channel_ == kStream) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        paused ? Mix_Pause(channel_) : Mix_Resume(channel_);
    }
}

void AudioSource::OnUpdate() {
    if (!IsPlaying()) return;
    position_ += Time::RealDelta();
    if (position_ >= 0 && !sounding_) Sound();
    if (!loop && sounding_ && position_ >= sounding_->Length()) playing_ = false;
}
