/*
 * Drives one audio source on a node that outlives scene changes. A counted play sets a timer that
 * starts the next round or frees the player, while an endless one loops in the source and stays in
 * use until Reset.
 */
#include "foundation/audio/AudioMono.h"

#include "engine/scene/Node.h"
#include "foundation/time/TimerManager.h"

AudioMono::AudioMono() : aSource(Node::Create("AudioItem")->Add<AudioSource>()) { aSource->node->KeepAcrossScenes(); }

void AudioMono::Play(const std::shared_ptr<AudioClip>& clip, int times, float wait) {
    if (IsUse && aSource->clip == clip) return;
    IsUse = true;
    loopNum = times;
    delay = wait;
    aSource->clip = clip;
    aSource->loop = loopNum <= 0;
    Play();
}

void AudioMono::Play() {
    aSource->Play(std::max(delay, 0.0f));
    const float length = aSource->clip ? aSource->clip->Length() : 0;
    if (loopNum > 0) TimerManager::instance().Register(delay + length, this, &AudioMono::PlayComplete);
}

// With 3 plays due, the count goes to 2, then 1, then 0, which frees the player.
void AudioMono::PlayComplete() { --loopNum > 0 ? Play() : Reset(); }

void AudioMono::Reset() {
    // A timer left running would end whatever this player is given next.
    TimerManager::instance().UnRegister(this);
    aSource->Stop();
    aSource->clip = nullptr;
    IsUse = false;
}

void AudioMono::Pause() {
    if (IsUse) aSource->SetPaused(true);
}

void AudioMono::UnPause() {
    if (IsUse) aSource->SetPaused(false);
}
