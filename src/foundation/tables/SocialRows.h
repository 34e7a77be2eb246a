#pragma once

#include "foundation/tables/TConfig.h"

inline namespace GameConfig {

/// Two paces for the race's opponents: minutes for each step, and the least and the most levels that a step adds.
struct Game_RaceRuleCfg : IConfig {
    int Rate = 0;  ///< per cent of the opponents at the first pace
    int Duration1 = 0, Duration2 = 0;
    std::vector<int> AddLevel1, AddLevel2;
    JSON_MEMBERS(id, Rate, Duration1, AddLevel1, Duration2, AddLevel2)

    void Validate() const {
        constexpr size_t kBounds = 2;
        if (Duration1 <= 0 || Duration2 <= 0) throw std::runtime_error("a pace needs minutes above 0");
        RequireLength(AddLevel1, kBounds, "AddLevel1");
        RequireLength(AddLevel2, kBounds, "AddLevel2");
    }
};
using Game_RaceRuleCfgReader = TConfig<Game_RaceRuleCfg>;

/// Its `id` is the place that it pays.
struct Game_RaceRewardCfg : IConfig {
    int BoxId = 0;
    std::vector<int> RewardType, RewardAmount;
    JSON_MEMBERS(id, BoxId, RewardType, RewardAmount)

    void Validate() const { RequireSameLength(RewardType, RewardAmount); }
};
using Game_RaceRewardCfgReader = TConfig<Game_RaceRewardCfg>;

/// The first and the second half of an opponent's name.
struct Game_UserFakeCfg : IConfig {
    std::string Name1, Name2;
    JSON_MEMBERS(id, Name1, Name2)
};
using Game_UserFakeCfgReader = TConfig<Game_UserFakeCfg>;

/// A region.
struct Game_RankingCfg : IConfig {
    std::string name;
    int language_id = 0;
    int rate = 0;  ///< its share of the day's total, in ten-thousandths
    JSON_MEMBERS(id, name, language_id, rate)
};
using Game_RankingCfgReader = TConfig<Game_RankingCfg>;

/// An avatar.
struct Game_SkinCfg : IConfig {
    std::string name;
    int unlock_type = 0;  ///< 0 by level; otherwise only when granted
    int unlock_param = 0;
    std::string unlock_desc;
    int unlock_desc_languageid = 0;
    std::string desc, icon_path;
    JSON_MEMBERS(id, name, unlock_type, unlock_param, unlock_desc, unlock_desc_languageid, desc, icon_path)
};
using Game_SkinCfgReader = TConfig<Game_SkinCfg>;

}  // namespace GameConfig
