#include "events_pass/skins/SkinController.h"

#include "foundation/events/PubSubManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/tables/ConfigData.h"

namespace {

constexpr int kUnlockedByLevel = 0;

}  // namespace

void SkinController::Init() { Saved<PlayerSaveData>(); }

void SkinController::SetUnlock(int id) {
    std::vector<int>& unlocked = Saved<PlayerSaveData>().skinUnlockList;
    if (std::ranges::count(unlocked, id) > 0) return;
    unlocked.push_back(id);
    Bus().Publish(EventId_Skin_SetUnlock, id);
}

void SkinController::CheckUnlock() {
    const int level = Saved<PlayerSaveData>().level;
    for (const auto& skin : ConfigData::game_skin->GetAll()) {
        if (skin->unlock_type == kUnlockedByLevel && skin->unlock_param < level) SetUnlock(skin->id);
    }
}

int SkinController::CurrentSkinId() const { return Saved<PlayerSaveData>().currentSkinId; }
