#pragma once

#include "engine/audio/AudioSource.h"

/// One player of sounds, free or in use.
class AudioMono : public Object {
public:
    AudioMono();

    bool IsUse = false;
    Ref<AudioSource> aSource;

    /// Plays `times` times, endlessly for 0 or less, waiting `wait` seconds before each.
    /// A player that is playing this very clip goes on undisturbed.
    void Play(const std::shared_ptr<AudioClip>& clip, int times, float wait);
    void Pause();
    void UnPause();
    void Stop() { Reset(); }
    void Reset();

private:
    void Play();
    void PlayComplete();

    int loopNum = 0;  ///< plays still due
    float delay = 0;
};
