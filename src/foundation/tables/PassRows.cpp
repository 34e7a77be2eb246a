/*
 * Finds pass rows by theme and level through lookups built on first use. These hold pointers to
 * the reader's own rows, so that list must not change once they are built.
 */
#include "foundation/tables/PassRows.h"

#include <algorithm>

inline namespace GameConfig {

void Game_PassCfgReader::LoadCfg() {
    if (std::exchange(isLoad, true)) return;
    std::set<int> noted;
    for (const Game_PassCfg& row : list()) {
        _cfgDic[{row.ThemeId, row.Level}] = &row;
        noted.insert(row.ThemeId);
    }
    // The set has dropped repeats and sorted the themes: rows of themes 2, 1, 2 give 1, 2.
    themes.assign(noted.begin(), noted.end());
}

Checked<const Game_PassCfg> Game_PassCfgReader::GetCfgByThemIdAndLevel(int theme, int level) {
    LoadCfg();
    if (const auto found = _cfgDic.find({theme, level}); found != _cfgDic.end()) return found->second;
    LogManager::LogError(fmt::format("Game_PassCfg 没有主题 {} 的等级 {}", theme, level));
    return nullptr;
}

int Game_PassCfgReader::GetMaxLevelByTheme(int theme) {
    if (const auto cached = maxLevelDic.find(theme); cached != maxLevelDic.end()) return cached->second;
    int highest = 0;
    for (const Game_PassCfg& row : list()) {
        if (row.ThemeId == theme) highest = std::max(highest, row.Level);
    }
    // Caches the 0 of an unknown theme too; a theme with only level 0 gives the same answer.
    return maxLevelDic[theme] = highest;
}

std::vector<const Game_PassCfg*> Game_PassCfgReader::FindAllCffByTheme(int theme) const {
    std::vector<const Game_PassCfg*> rows;
    for (const Game_PassCfg& row : list()) {
        if (row.ThemeId == theme) rows.push_back(&row);
    }
    return rows;
}

const std::vector<int>& Game_PassCfgReader::GetAllThemes() {
    LoadCfg();
    return themes;
}

}  // namespace GameConfig
