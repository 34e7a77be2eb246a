#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/render/Material.h"
#include "foundation/audio/AudioConfig.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/settings/GlobalConfig.h"

/// A theme's colours for plates, each with its see-through twin at the same place.
struct RandomMaterial {
    int Group = 0;  ///< the theme, 1000 or more
    std::vector<std::shared_ptr<Material>> randomCubeColorList, randomCubeColorTList;
    FIELDS(Group, randomCubeColorList, randomCubeColorTList)
};

/// White and one other plain colour for a block, with their see-through twins in the same order.
struct CubeColorPair {
    std::vector<std::shared_ptr<Material>> colors, colorTs;
};

/// Starts the game, holds the scene's cameras and canvas, and answers which features are unlocked.
class GameManager : public Component {
public:
    static inline Ref<GameManager> instance;

    Ref<Node> uiRoot;
    Ref<Camera> uiCamera, mainCamera;
    /// The on-screen log viewer, shown only while logging is on.
    Ref<Node> reporter;

    /// The two colours of a screw's materials, by its colour number from 1.
    std::vector<Color> nailColor1, nailColor2;
    std::vector<RandomMaterial> RandomMaterials;
    /// Blocks whose mesh and material the metal theme gives every block of its levels.
    std::vector<Ref<Node>> boxs;

    FIELDS(uiRoot, uiCamera, mainCamera, reporter, nailColor1, nailColor2, RandomMaterials, boxs)

    /// White without a game manager or for a colour it has none for.
    static std::pair<Color, Color> GetNailColors(MatchColorType colour);
    /// Nothing for a group that the scene does not hold.
    static const RandomMaterial* GetRandomMaterial(int group);

    /// The track that "EventId_ChangeBGMState" starts.
    std::string CurrentBGM = AudioConfig::BGM;

    /// With `isSlip`, for the level before the player's current one.
    static bool IsSystemUnlock(SystemUnlockType unlockType, bool isSlip = false);
    static int GetSystemUnlockLevel(SystemUnlockType unlockType);
    /// Whether the unlock has been announced to the player.
    static bool IsSystemUnlockCache(SystemUnlockType unlockType);
    static void SetSystemUnlockCache(SystemUnlockType unlockType);

    // Plain block colours, which the game does not use.
    /// Names of the plain colours and of their see-through twins, white first in both.
    static const std::vector<std::string> randomColors, randomColorTs;
    std::vector<std::shared_ptr<Material>> randomCubeColorList, randomCubeColorTList;
    /// Loads both lists, one material after the other; a material that fails is left out.
    Task InitRandomCubeColors();
    /// Empty unless both lists hold white and one colour more.
    CubeColorPair GetRandomCubeColor(bool isReverse) const;

    float UICanvasWidth() const { return uiRoot->Size().x; }
    /// True once start-up has asked for the first screen.
    bool HasStarted() const { return started; }

protected:
    void OnCreate() override;

private:
    /// Starts the start-up sequence.
    void InitGame();
    void OnChangeBGM(bool on) const;
    /// Once, when sound is on.
    static void PlayAudio(const std::string& clipName);
    static void PlayAudioLoop(const AudioConfig::AudioData& audioData);

    Task InitGameIEn();
    void ReceiveBMS();
    static void InitController();
    Task OpenFirstScreen();
    static Task LoadRandomCubeColors(std::vector<std::string> names, std::vector<std::shared_ptr<Material>>* list);

    bool started = false;
};
