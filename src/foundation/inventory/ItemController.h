#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "foundation/core/Checked.h"
#include "foundation/core/IController.h"
#include "foundation/core/Singleton.h"
#include "foundation/inventory/Items.h"
#include "foundation/saves/PlayerSaveData.h"

inline namespace TovikGame {

/// The player's inventory. Every change is saved at once, and announced with "EventID_Item_UpdateNum" (the int id).
class ItemController : public Singleton<ItemController>, public IController {
public:
    // What an item sets off in the features above. The app connects them.
    Signal<int> onAvatarAdded;
    Signal<int> onPiggyCoinsAdded;
    Signal<int, int> onTaskItemUsed;  ///< how many, and of which item
    /// An analytics event, with null or a map for its properties.
    Signal<const std::string&, const Json&> onTrack;

    void Init() override;
    ControllerType GetControllerType() const override { return ControllerType::Item; }
    bool IsInit() const { return static_cast<bool>(playerSaveData); }

    /// `path` tells analytics where a universal card came from.
    void AddItem(ItemKey item, int num, const std::string& scene = "", const std::string& path = "Purchase");
    /// False, with nothing changed, when the player is short.
    bool UseItem(ItemKey item, int num, const std::string& scene = "");
    int GetItemCount(ItemKey item) const { return playerSaveData->itemDic.ValueOr(item.id, 0); }
    int Has(ItemKey item) const { return GetItemCount(item); }

    /// The sum ever added.
    int GetItemUseCount(ItemKey item) const { return playerSaveData->itemUseDic.ValueOr(item.id, 0); }
    void AddItemUseCount(ItemKey item, int num = 1);
    int GetPropItemUseCount() const { return playerSaveData->itemPropUseCount; }
    void AddPropItemUseCount();

    static std::string GetItemCountDesc(ItemKey, int count) { return "x" + std::to_string(count); }
    /// An item without a row logs the table's error and calls back with nothing.
    static void LoadItemIcon(ItemKey item, std::function<void(std::shared_ptr<Sprite>)> spCB, bool isBig = false);

private:
    Checked<PlayerSaveData> playerSaveData;
};

}  // namespace TovikGame
