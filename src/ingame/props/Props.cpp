/*
 * Turns a prop request into an event that carries its own consume action, and decides whether a
 * prop would have any effect at the moment.
 */
#include "foundation/inventory/ItemController.h"
#include "gameplay/level/rules/LevelManager.h"
#include "ingame/props/PropTypes.h"

namespace {

constexpr int kNoMoreCellsText = 11, kNothingToClearText = 56;

}  // namespace

void Props::RequestUse(PropType type, ItemId item, const std::string& scene) {
    // Captures by value, because the action runs after this call has returned. The update event
    // goes last so that the buttons read the reduced count.
    const Action consume = [item, scene] {
        ItemController::instance().UseItem(item, 1, scene);
        ItemController::instance().AddPropItemUseCount();
        Bus().Publish(EventId_Game_UpdateProp);
    };
    Bus().Publish(EventId_Game_UseProp, PropUseInfo{type, consume});
}

int Props::RefusalText(PropType type) {
    const Ref<LevelManager>& level = LevelManager::instance;
    if (!level) return 0;
    if (type == PropType::AddSpareSlot && level->IsSpareObjMaxSlot()) return kNoMoreCellsText;
    if (type == PropType::ClearNail && level->GetSpareObjNum() == 0) return kNothingToClearText;
    return 0;
}
