#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// Plays one clip at a time. Without a sound device it behaves the same, in silence.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    /// Opens the sound device, if there is one. Until this is called everything is silent.
    static void OpenDevice();

    /// Starts from the beginning, after so many real seconds.
    void Play(float delay = 0);
    void Stop();
    void SetPaused(bool paused);
    bool IsPlaying() const { return playing_ && !paused_; }

protected:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    void Sound();
    bool OwnsChannel() const;

    /// Keeps the samples alive while the mixer reads them.
    std::shared_ptr<AudioClip> sounding_;
    int channel_ = -1;
    float position_ = 0;  ///< seconds; negative during the delay
    bool playing_ = false, paused_ = false;
};
