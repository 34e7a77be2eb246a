#pragma once

#include "foundation/tables/TConfig.h"

inline namespace GameConfig {

/// One step of one house.
struct Game_BuildCfg : IConfig {
    int group = 0;  ///< the house
    std::string name;
    std::string Name;  ///< the text id of the house's title
    int buildId = 0;   ///< the step; 0 is the house as it starts
    std::string bp, icon, TemplateName;
    std::string ParentName;  ///< the area that the step fills
    int enableCost = 0;      ///< nuts
    std::vector<int> rewardsID, rewardsNumber;
    int BoxId = 0, unlockShowFx = 0;
    JSON_MEMBERS(id, group, name, Name, buildId, bp, icon, TemplateName, ParentName, enableCost, rewardsID,
                 rewardsNumber, BoxId, unlockShowFx)

    void Validate() const { RequireCountForEach(rewardsID, rewardsNumber); }
    /// A house has each step once.
    static void ValidateTable(const std::vector<Game_BuildCfg>& rows) {
        RequireUnique(
            rows, [](const Game_BuildCfg& row) { return std::pair(row.group, row.buildId); }, "house and step");
    }
};
using Game_BuildCfgReader = TConfig<Game_BuildCfg>;

}  // namespace GameConfig
