#include "gameplay/progress/LevelController.h"

#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/GlobalConfig.h"

int LevelController::LevelId() const { return Saved<PlayerSaveData>().level; }

int LevelController::GetRealLevId() const {
    // In the first round every level plays its own row, and the last row stands for all beyond it.
    const int level = LevelId();
    if (level < std::ssize(GlobalConfig::LevelCfgs) || GlobalConfig::LevelCfgs.empty()) return level;
    return GlobalConfig::LevelCfgs.back()->id;
}

int LevelController::GetRealid() const {
    for (const auto& row : GlobalConfig::LevelCfgs) {
        if (row->id == GetRealLevId()) return row->realid;
    }
    return 0;
}
