#pragma once

#include <string>

/// The names of the clips. A feature plays one by publishing it on "EventId_PlayAudio".
namespace AudioConfig {

inline constexpr const char* BGM = "BGM";     ///< in a level
inline constexpr const char* BGM2 = "BGM02";  ///< at home
inline constexpr const char* ButtonClick = "ButtonClick";
inline constexpr const char* DingziClick01 = "DingziClick01";  ///< a screw is tapped
inline constexpr const char* DingziBox = "DingziBox";          ///< it lands in a box
inline constexpr const char* DingziBar = "DingziBar";          ///< it lands on the spare bar
inline constexpr const char* BoxClose = "BoxClose";
inline constexpr const char* CollectProgress = "CollectProgress";  ///< a closed box leaves
inline constexpr const char* PropKong = "PropKong";                ///< the spare bar grows
inline constexpr const char* PropQiaosui = "PropQiaosui";          ///< a piece is broken
inline constexpr const char* PropClean = "PropClean";
inline constexpr const char* Reward = "Reward";
inline constexpr const char* Chest_jump = "Chest_jump";
inline constexpr const char* Chest_open = "Chest_open";
inline constexpr const char* GameWin = "GameWin";
inline constexpr const char* GameLose = "GameLose";
inline constexpr const char* BuildAreaComplete = "BuildAreaComplete";
inline constexpr const char* BuildComplete = "BuildComplete";
inline constexpr const char* TurntableStart = "TurntableStart";
inline constexpr const char* TurntableProgress = "TurntableProgress";
inline constexpr const char* TurntableReward = "TurntableReward";
inline constexpr const char* Popups = "popups";
inline constexpr const char* MainpageGetStar = "MainpageGetStar";

/// The payload of "EventId_PlayAudioLoop".
struct AudioData {
    std::string path;
    int loopCount = 1;
};

}  // namespace AudioConfig
