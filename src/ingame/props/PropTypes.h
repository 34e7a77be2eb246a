#pragma once

#include "foundation/inventory/Items.h"
#include "ui/pages/UIData.h"

/// The four helpers of a level. Each is an inventory item, whose id is the type's value plus one.
enum class PropType { None, AddSpareSlot, BreakItem, ClearNail, UnlockBox };

/// A request to use a prop. The game page runs the effect and only then calls `consumeAction`, which takes the
/// item, so that a refused or interrupted use keeps it.
struct PropUseInfo {
    PropType propType = PropType::None;
    Action consumeAction;
};

/// What the get-a-prop page offers. For UnlockBox, `param` holds the box slot as an int.
struct UIGamePropPageVo : UIVo {
    PropType propType = PropType::None;
    ItemId itemId = ItemId::None;
};

namespace Props {

/// The item of one of the three bar props; none for any other type.
inline ItemId ItemOf(PropType type) {
    return type >= PropType::AddSpareSlot && type <= PropType::ClearNail
               ? static_cast<ItemId>(static_cast<int>(type) + 1)
               : ItemId::None;
}

/// Asks the game page to use one `item`: taken, counted and announced only once the effect has run.
void RequestUse(PropType type, ItemId item, const std::string& scene);

/// The toast text that refuses `type` now, or 0: no cell left to add, or nothing on the bar to clear.
int RefusalText(PropType type);

}  // namespace Props
