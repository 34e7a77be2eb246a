/*
 * Keeps the album's unlocked level ids in the player record and works out counts and display rows
 * from that list and the level table. SetUnlock is the one method here that changes the list; the
 * queries read the list or the table afresh on each call and cache nothing.
 */
#include "events_pass/album/CollectController.h"

#include "foundation/events/PubSubManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/GlobalConfig.h"

void CollectController::Init() { Saved<PlayerSaveData>(); }

bool CollectController::IsUnlock(int id) const {
    return std::ranges::count(Saved<PlayerSaveData>().collectUnlockList, id) > 0;
}

void CollectController::SetUnlock(int levelId) {
    if (IsUnlock(levelId)) return;
    Saved<PlayerSaveData>().collectUnlockList.push_back(levelId);
    // Published once the id is in the list, so a listener that asks IsUnlock gets true.
    Bus().Publish(EventId_Collect_SetUnlock, levelId);
}

// Levels won in the replay rounds, past the table, are kept in the list but have no picture to count.
int CollectController::GetCurrentUnlockNum() const {
    const auto& levels = GlobalConfig::LevelCfgs;
    return static_cast<int>(std::ranges::count_if(levels, [this](const auto& level) { return IsUnlock(level->id); }));
}

int CollectController::GetMaxNum() const { return static_cast<int>(GlobalConfig::LevelCfgs.size()); }

std::vector<CollectItemData> CollectController::GetRows() {
    const auto& levels = GlobalConfig::LevelCfgs;
    std::vector<CollectItemData> rows;
    // Steps by a whole row: five levels give rows 0, 1 and 2, the last with its second id left at
    // 0.
    for (size_t i = 0; i < levels.size(); i += CollectItemData::kPictures) {
        CollectItemData row{.Index = static_cast<int>(rows.size())};
        for (size_t slot = 0; slot < CollectItemData::kPictures && i + slot < levels.size(); ++slot) {
            row.Ids[slot] = levels[i + slot]->id;
        }
        rows.push_back(row);
    }
    return rows;
}
