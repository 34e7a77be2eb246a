#pragma once

#include <deque>
#include <map>

#include "foundation/audio/AudioConfig.h"
#include "foundation/audio/AudioMono.h"
#include "foundation/core/Singleton.h"

/// One music track and any number of sounds, each kind with a switch that the preferences keep.
class AudioManager : public Singleton<AudioManager> {
public:
    bool Music() const;
    /// Also pauses or resumes the track.
    void SetMusic(bool on);
    bool Sound() const;
    void SetSound(bool on);

    /// Starts a track from its beginning, looping. Does nothing while music is off.
    void PlayBgAudio(const std::string& path);
    void PauseBgAudio(bool boo);
    const AudioMono& MusicPlayer() const { return bgAudioList.front(); }

    /// Plays `loopNum` times, endlessly for 0 or less, with `delay` seconds before each.
    void PlayAudio(const std::string& path, int loopNum = 1, float delay = 0);
    void PlayAudio(const std::shared_ptr<AudioClip>& clip, int loopNum = 1, float delay = 0);
    /// A free player. The pool grows when all are busy.
    AudioMono& GetAudioMono();
    const std::deque<AudioMono>& Pool() const { return audioPool; }

    /// From the built-in resources.
    std::shared_ptr<AudioClip> GetAudioClip(const std::string& path);

private:
    static constexpr size_t defaultNum = 3;

    void WithClip(const std::string& name, std::function<void(const std::shared_ptr<AudioClip>&)> use);

    std::deque<AudioMono> audioPool{defaultNum};
    size_t poolIdx = 0;
    /// The music plays on the first; a deque, since a player cannot move.
    std::deque<AudioMono> bgAudioList{1};
    std::map<std::string, std::shared_ptr<AudioClip>> cacheAudio;
};
