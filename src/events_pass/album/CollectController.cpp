#include "events_pass/album/CollectController.h"

#include "foundation/events/PubSubManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/GlobalConfig.h"

void CollectController::Init() { Saved<PlayerSaveData>(); }

void CollectController::SetUnlock(int levelId) {
    std::vector<int>& unlocked = Saved<PlayerSaveData>().collectUnlockList;
    if (std::ranges::count(unlocked, levelId) == 0) unlocked.push_back(levelId);
    Bus().Publish(EventId_Collect_SetUnlock, levelId);
}

int CollectController::GetCurrentUnlockNum() const {
    return static_cast<int>(Saved<PlayerSaveData>().collectUnlockList.size());
}

int CollectController::GetMaxNum() const { return static_cast<int>(GlobalConfig::LevelCfgs.size()); }
