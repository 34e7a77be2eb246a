/*
 * Connects the game-wide events to start-up, sound and saving, and answers questions about feature
 * unlocks and theme colours. OnCreate publishes the single instance and registers the handlers,
 * and the launcher's event then sets start-up off. The unlock questions compare the saved player
 * level with a configured list. The colour questions read the lists of the instance and have a
 * fallback for when there is none.
 */
#include "gameplay/startup/GameManager.h"

#include "engine/core/Application.h"
#include "engine/render/Screen.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"

REGISTER_COMPONENT(GameManager);

namespace {

// Only an answer for GetSystemUnlockLevel. IsSystemUnlock does not compare with it, so a feature
// without a configured level stays locked even beyond level 999.
constexpr int kNeverUnlocked = 999;

// The configured levels are found by the enum's number, so the list and the enum must keep the
// same order.
std::optional<int> UnlockLevelOf(SystemUnlockType unlockType) {
    const std::vector<int>& levels = GlobalConfig::SystemLevel();
    if (static_cast<size_t>(unlockType) < levels.size()) return levels[static_cast<size_t>(unlockType)];
    LogManager::LogWarning("IsSystemUnlock 长度越界！！！ " + EnumName(unlockType));
    return std::nullopt;
}

}  // namespace

// Registers here rather than later because LaunchManager publishes the start event from its
// OnStart. In the camera formula, a height-to-width ratio of 1.7786666 gives a size of 13 and one
// of 2.2222 about 15.5.
void GameManager::OnCreate() {
    instance = this;
    node->KeepAcrossScenes();
    // A taller screen sees more above and below, so that the width in view stays the same.
    mainCamera->orthographicSize = (Screen::Height() / Screen::Width() - 1.7786666f) * 5.6362705f + 13;

    Bus().Register(EventId_InitGame, this, [this] { InitGame(); });
    Bus().Register(EventId_ChangeBGMState, this, [this](const Payload& on) { OnChangeBGM(on.As<bool>()); });
    Bus().Register(EventId_PlayAudio, this, [](const Payload& clip) { PlayAudio(clip.As<std::string>()); });
    Bus().Register(EventId_PlayAudioLoop, this,
                   [](const Payload& sound) { PlayAudioLoop(sound.As<AudioConfig::AudioData>()); });

    // No frame follows the last one to deliver an event, so quitting saves there and then.
    Application::Get().onQuit.Add(this, [] { DataSaveManager::instance().SaveData(); });
    Application::Get().onFocus.Add(this, [](bool focused) {
        if (!focused) Bus().Publish(EventId_SaveAllData);
    });
}

void GameManager::InitGame() { Run(InitGameIEn()); }

void GameManager::PlayAudio(const std::string& clipName) { PlayAudioLoop({clipName}); }

// With sound off the request is dropped, not kept for later.
void GameManager::PlayAudioLoop(const AudioConfig::AudioData& audioData) {
    if (AudioManager::instance().Sound()) AudioManager::instance().PlayAudio(audioData.path, audioData.loopCount);
}

void GameManager::OnChangeBGM(bool on) const {
    on ? AudioManager::instance().PlayBgAudio(CurrentBGM) : AudioManager::instance().PauseBgAudio(true);
}

bool GameManager::IsSystemUnlock(SystemUnlockType unlockType, bool isSlip) {
    const std::optional<int> level = UnlockLevelOf(unlockType);
    // The flag counts as 1 in the subtraction. For a feature of level 10, a player at level 10
    // gets true, but false with isSlip, since 9 is compared. The wider type keeps the subtraction
    // from overflowing.
    return level && int64_t{Saved<PlayerSaveData>().level} - isSlip >= *level;
}

int GameManager::GetSystemUnlockLevel(SystemUnlockType unlockType) {
    return UnlockLevelOf(unlockType).value_or(kNeverUnlocked);
}

bool GameManager::IsSystemUnlockCache(SystemUnlockType unlockType) {
    return Saved<PlayerSaveData>().systemUnlockDic.contains(unlockType);
}

std::pair<Color, Color> GameManager::GetNailColors(MatchColorType colour) {
    // Colour 1 sits at place 0. For None the index means nothing, and the next line returns before
    // it is used.
    const auto index = static_cast<size_t>(colour) - 1;
    if (!instance || colour == MatchColorType::None) return {kWhite, kWhite};
    const auto pick = [index](const std::vector<Color>& colours) {
        return index < colours.size() ? colours[index] : kWhite;
    };
    return {pick(instance->nailColor1), pick(instance->nailColor2)};
}

// The pointer leads into the instance's own list, so it must not be kept across a change to that
// list.
const RandomMaterial* GameManager::GetRandomMaterial(int group) {
    if (!instance) return nullptr;
    const auto found = std::ranges::find(instance->RandomMaterials, group, &RandomMaterial::Group);
    return found == instance->RandomMaterials.end() ? nullptr : &*found;
}

void GameManager::SetSystemUnlockCache(SystemUnlockType unlockType) {
    // A repeated call ends here and saves nothing. Only the presence of the key counts; the stored
    // 1 is not read by the check.
    if (IsSystemUnlockCache(unlockType)) return;
    Saved<PlayerSaveData>().systemUnlockDic[unlockType] = 1;
    Saved<PlayerSaveData>().SaveData();
}
