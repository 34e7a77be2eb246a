#pragma once

#include <string>
#include <vector>

#include "foundation/settings/LevelGlobal.h"
#include "foundation/tables/GeneralRows.h"

enum class ChannelType { GooglePlay = 3 };

/// Indexes GlobalConfig::SystemLevel.
enum class SystemUnlockType { Build, Pass, Pig, Race, WeeklyTask, Puzzle, Turntable, UnlimitSupply };

inline namespace TovikGame {

/// Game-wide settings. Start-up fills in those that come from the tables and from the remote configuration.
struct GlobalConfig {
    static inline const std::string AdrUrl = "Assets/Adr/";
    static inline const std::string AudioUrl = "Assets/Adr/Audio/";
    static constexpr ChannelType Channel = ChannelType::GooglePlay;

    static inline std::string AppID = "vantrel_GP";
    /// "9.9.9" switches on test behaviour.
    static std::string AppVersion;
    static inline std::string Douyin_GroupID;
    static inline bool isGM = false, isLog = false, isUseRemote = false;

    /// The address of the privacy policy that the game ships and shows itself.
    static inline const std::string OwnPrivacyPolicy = "unfasten:privacy";
    /// The second settings page's links: the privacy policy, ours unless a web page is named here, and the store's
    /// standard licence agreement.
    static inline std::string PrivacyPolicyUrl = OwnPrivacyPolicy;
    static inline std::string LicenceAgreementUrl = "https://www.apple.com/legal/internet-services/itunes/dev/stdeula/";

    static inline bool IsRotate = true;
    static inline int BuildHomePrescent = 5;
    static inline int LevelWin_GetPig = 1;
    /// Real seconds since the start, from which the timing events are measured; -1 once used.
    static inline float LastLoadingTime = 0, LastLoadingTime_ShowLevel = 0, LastLoadingTime_TouchNail = 0;

    static inline float Level_RotateStrength = 0;
    static inline int DefaultSpareSlotNum = 0, MaxSpareSlotNum = 0;
    static inline int RandomCount = 3;
    static inline std::vector<float> Rotate_Info{8, 1, 2, 3, 5}, Scale_Info{0.2f, 0.1f}, HingeJoint_Info{2.5f};
    static inline bool LoadComplete = false;

    /// The levels in the order of play.
    static inline std::vector<Checked<Game_LevelCfg>> LevelCfgs;
    static Checked<Game_LevelCfg> GetLevelCfg(int id);

    // Each is the remote value when the fetch succeeded, and else a row of Game_GlobalCfg.
    static const std::vector<int>& SpecialScrews();
    static const std::vector<int>& PuzzleConfig();
    static const std::vector<int>& InterInfo();
    static const std::vector<int>& Review();
    static const std::vector<int>& SystemLevel();
    static const std::vector<int>& Transparent();
    static const std::vector<float>& FocusInfo();

    // The shapes of the box slots that are still to come, by colour. The last one in is the first one out.
    static void EnqueueMatchSlot(MatchColorType colorType, MatchShapeType shapeType);
    static MatchShapeType DequeueMatchSlot(MatchColorType colorType);
    static void ClearMatchSlot() { matchSlotDic.clear(); }
    static int GetMatchSlotNum();
    static inline std::map<MatchColorType, std::vector<MatchShapeType>> matchSlotDic;

    static inline int& currentNailNum = LevelGlobal::CurrentNailNum;
    static inline int& maxNailNum = LevelGlobal::MaxNailNum;
    static inline int& currentMatchObjNum = LevelGlobal::CurrentMatchObjNum;
    static inline int& maxMatchObjNum = LevelGlobal::MaxMatchObjNum;
};

}  // namespace TovikGame
