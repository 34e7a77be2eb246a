#pragma once

#include <map>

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
    /// A theme has each level from 0 to its highest once, and every level after the first takes points.
    static void ValidateTable(const std::vector<Game_PassCfg>& rows) {
        RequireUnique(
            rows, [](const Game_PassCfg& row) { return std::pair(row.ThemeId, row.Level); }, "theme and level");
        std::map<int, int> levels, highest;
        for (const Game_PassCfg& row : rows) {
            if (row.Level < 0 || (row.Level > 0 && row.Rate <= 0)) {
                throw std::runtime_error(
                    fmt::format("the row of id {} needs a level of 0 or more, and points", row.id));
            }
            ++levels[row.ThemeId];
            highest[row.ThemeId] = std::max(highest[row.ThemeId], row.Level);
        }
        for (const auto& [theme, count] : levels) {
            if (count != highest[theme] + 1) throw std::runtime_error(fmt::format("theme {} skips a level", theme));
        }
    }
};

/// The pass table, with its rows found by theme and level. The themes, in ascending order, are the rotation.
class Game_PassCfgReader : public TConfig<Game_PassCfg> {
public:
    /// Builds the lookups once; a later row of the same theme and level would replace an earlier one.
    void LoadCfg();
    /// Nothing, with an error, for a pair that the table lacks.
    Checked<const Game_PassCfg> GetCfgByThemIdAndLevel(int theme, int level);
    /// 0 for a theme without rows.
    int GetMaxLevelByTheme(int theme);
    /// In file order.
    std::vector<const Game_PassCfg*> FindAllCffByTheme(int theme) const;
    const std::vector<int>& GetAllThemes();

private:
    std::map<int, int> maxLevelDic;
    std::map<std::pair<int, int>, const Game_PassCfg*> _cfgDic;
    std::vector<int> themes;
    bool isLoad = false;
};

}  // namespace GameConfig
