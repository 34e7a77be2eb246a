/*
 * Plays one looping music track and a pool of sounds. Requests by name go through WithClip, which
 * continues at once with a cached clip and otherwise after ResLoader has answered. The switches
 * are read from the preferences at each request.
 */
#include "foundation/audio/AudioManager.h"

#include "engine/assets/Assets.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/saves/StoreDataService.h"

namespace {

/// Stored this way round so that a switch that was never stored is on.
constexpr int kOff = 1, kOn = 0;

}  // namespace

bool AudioManager::Music() const { return LocalStorageUtil::GetCacheInt("Music") != kOff; }

bool AudioManager::Sound() const { return LocalStorageUtil::GetCacheInt("Sound") != kOff; }

void AudioManager::SetMusic(bool on) {
    LocalStorageUtil::SetCacheInt("Music", on ? kOn : kOff);
    PauseBgAudio(!on);
}

void AudioManager::SetSound(bool on) { LocalStorageUtil::SetCacheInt("Sound", on ? kOn : kOff); }

// When two loads of one name overlap, the clip that arrives first stays in the cache, and each
// caller is still answered.
void AudioManager::WithClip(const std::string& name, std::function<void(const std::shared_ptr<AudioClip>&)> use) {
    if (cacheAudio.contains(name)) return use(cacheAudio[name]);
    ResLoader::LoadAudio(name, [this, name, use = std::move(use)](const std::shared_ptr<AudioClip>& clip) {
        cacheAudio.emplace(name, clip);
        use(clip);
    });
}

void AudioManager::PlayBgAudio(const std::string& path) {
    if (!Music()) return;
    WithClip(path, [this](const std::shared_ptr<AudioClip>& clip) {
        // AudioMono::Play ignores a clip that it is already playing, so the stop is what makes the
        // same track start over.
        for (AudioMono& player : bgAudioList) player.Stop();
        bgAudioList.front().Play(clip, 0, 0);
    });
}

void AudioManager::PauseBgAudio(bool boo) {
    for (AudioMono& player : bgAudioList) boo ? player.Pause() : player.UnPause();
}

void AudioManager::PlayAudio(const std::string& path, int loopNum, float delay) {
    WithClip(path, [=, this](const std::shared_ptr<AudioClip>& clip) { PlayAudio(clip, loopNum, delay); });
}

void AudioManager::PlayAudio(const std::shared_ptr<AudioClip>& clip, int loopNum, float delay) {
    // The switch is read after loading, so a sound switched off meanwhile stays silent.
    if (Sound()) GetAudioMono().Play(clip, loopNum, delay);
}

// Searches round from poolIdx. With three players, poolIdx 2 and player 2 busy, it moves to player
// 0, returns it if free and leaves poolIdx at 1. Growing the deque at its end keeps references to
// earlier players good.
AudioMono& AudioManager::GetAudioMono() {
    for (size_t tried = 0; tried < audioPool.size(); ++tried) {
        AudioMono& player = audioPool[poolIdx];
        poolIdx = (poolIdx + 1) % audioPool.size();
        if (!player.IsUse) return player;
    }
    poolIdx = 0;
    return audioPool.emplace_back();
}

std::shared_ptr<AudioClip> AudioManager::GetAudioClip(const std::string& path) {
    // The prefix keeps these entries apart from the bare names that WithClip stores.
    const std::string resource = "Audio/" + path;
    if (cacheAudio.contains(resource)) return cacheAudio[resource];
    if (const std::string key = Assets::FindResource(resource); !key.empty()) {
        return cacheAudio[resource] = Assets::Load<AudioClip>(key);
    }
    LogManager::LogWarning("音频缺失：" + resource);
    return nullptr;
}
