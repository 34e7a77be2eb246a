#pragma once

#include "foundation/tables/TConfig.h"

inline namespace GameConfig {

/// One level of one theme, with its free (N) and its premium (G) reward.
struct Game_PassCfg : IConfig {
    int ThemeId = 0, Level = 0;
    int Rate = 0;  ///< points that complete the level
    std::vector<int> NRewardType, NRewardAmount;
    std::string NIconPath;
    std::vector<int> GRewardType, GRewardAmount;
    std::string GIconPath;
    JSON_MEMBERS(id, ThemeId, Level, Rate, NRewardType, NRewardAmount, NIconPath, GRewardType, GRewardAmount, GIconPath)

    void Validate() const {
        RequireSameLength(NRewardType, NRewardAmount);
        RequireSameLength(GRewardType, GRewardAmount);
    }
    /// A theme has each level once.
    static void ValidateTable(const std::vector<Game_PassCfg>& rows) {
        RequireUnique(
            rows, [](const Game_PassCfg& row) { return std::pair(row.ThemeId, row.Level); }, "theme and level");
    }
};
using Game_PassCfgReader = TConfig<Game_PassCfg>;

}  // namespace GameConfig
