#pragma once

#include "foundation/tables/TConfig.h"

enum class WeeklyTaskType {
    None,
    Level,
    Login,
    WinGame,
    UseItem,
    HomeBuild,
    AD,
    Pass,
    OnlineTime,
    Race_R1 = 101,
    Race_R2,
    Race_R3
};

inline namespace GameConfig {

struct Game_WeeklyTaskCfg : IConfig {
    int Group = 0;
    std::string Name, Desc;
    int n_languageId = 0, d_languageId = 0;
    int Type = 0;           ///< a WeeklyTaskType
    int RewardQuality = 0;  ///< points for the week's bar
    int TargetNum = 0, TargetItemId = 0;
    std::string Icon;
    int UnlockLevel = 0;
    JSON_MEMBERS(id, Group, Name, n_languageId, Desc, d_languageId, Type, RewardQuality, TargetNum, TargetItemId, Icon,
                 UnlockLevel)
};
using Game_WeeklyTaskCfgReader = TConfig<Game_WeeklyTaskCfg>;

/// One of the three boxes on the week's bar.
struct Game_WeeklyTaskRewardCfg : IConfig {
    int BoxId = 0;
    std::vector<int> RewardType, RewardAmount;
    int Progress = 0;  ///< points, of 100
    JSON_MEMBERS(id, BoxId, RewardType, RewardAmount, Progress)

    void Validate() const { RequireSameLength(RewardType, RewardAmount); }
};
using Game_WeeklyTaskRewardCfgReader = TConfig<Game_WeeklyTaskRewardCfg>;

/// One pack of the supply chain.
struct Game_UnlimitSupplyCfg : IConfig {
    int UnlockType = 0;  ///< 0 free, 1 for an advertisement, 2 bought
    int ShopId = 0;
    std::string Bp;
    std::vector<int> RewardType, RewardAmount;
    int IsShowCorner = 0;
    JSON_MEMBERS(id, UnlockType, ShopId, Bp, RewardType, RewardAmount, IsShowCorner)

    void Validate() const { RequireSameLength(RewardType, RewardAmount); }
};
using Game_UnlimitSupplyCfgReader = TConfig<Game_UnlimitSupplyCfg>;

}  // namespace GameConfig
