/*
 * Adds and spends items in the player's save record and reports the changes. Init must come first,
 * as the counts live in the record it fetches. Adding also raises the item's use count, a running
 * total that spending leaves alone. Features are told through the signals, while bus subscribers
 * get the item's id at a later drain.
 */
#include "foundation/inventory/ItemController.h"

#include "engine/core/Text.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/core/Extensions.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/tables/ConfigData.h"

void ItemController::Init() { playerSaveData = &Saved<PlayerSaveData>(); }

void ItemController::AddItem(ItemKey item, int num, const std::string&, const std::string& path) {
    int& count = playerSaveData->itemDic[item.id];
    count = SaturatingAdd(count, num);

    if (const auto row = ConfigData::game_itemprop->GetById(item.id); row && row->type == ToInt(ItemType::Skin)) {
        if (const auto avatar = Text::ParseNumber<int>(row->param)) onAvatarAdded(*avatar);
    }
    if (item == ItemId::Pigge && num > 0) onPiggyCoinsAdded(num);

    // This call also saves the new count from above; without it AddItem would change the record
    // but not store it.
    AddItemUseCount(item, num);
    Bus().Publish(EventID_Item_UpdateNum, item.id);
    if (item == ItemId::UniversalCard) onTrack("Ticket_get", {{"path", path.empty() ? "Purchase" : path}});
}

bool ItemController::UseItem(ItemKey item, int num, const std::string& scene) {
    if (!playerSaveData->itemDic.contains(item.id) || GetItemCount(item) < num) return false;
    const bool isProp = item == ItemId::AddSpareItem || item == ItemId::BreakItem || item == ItemId::ClearNail;
    if (isProp || item == ItemId::UniversalCard) onTaskItemUsed(num, item.id);

    // Widened before the minus sign, since negating the lowest int would overflow.
    playerSaveData->itemDic[item.id] = SaturatingAdd(GetItemCount(item), -int64_t{num});
    playerSaveData->SaveData();
    Bus().Publish(EventID_Item_UpdateNum, item.id);

    if (item == ItemId::UniversalCard) onTrack("Ticket_use", {{"item", item.id}, {"scene", scene}});
    // AddSpareItem has id 2 and so gives "Prop01_cost"; ClearNail, id 4, gives "Prop03_cost".
    if (isProp) onTrack(fmt::format("Prop{:02}_cost", item.id - 1), Json());
    return true;
}

void ItemController::AddItemUseCount(ItemKey item, int num) {
    playerSaveData->itemUseDic[item.id] = SaturatingAdd(GetItemUseCount(item), num);
    playerSaveData->SaveData();
}

void ItemController::AddPropItemUseCount() {
    playerSaveData->itemPropUseCount = SaturatingAdd(playerSaveData->itemPropUseCount, 1);
    playerSaveData->SaveData();
}

void ItemController::LoadItemIcon(ItemKey item, std::function<void(std::shared_ptr<Sprite>)> spCB, bool isBig) {
    const auto row = ConfigData::game_itemprop->GetById(item.id);
    // The row is found first and captured by value, since the atlas may arrive after this method
    // has returned.
    ResLoader::LoadSpriteAtlasItemProp([=, spCB = std::move(spCB)](const std::shared_ptr<SpriteAtlas>& atlas) {
        if (spCB) spCB(row && atlas ? atlas->GetSprite(isBig ? row->icon_reward_path : row->icon_path) : nullptr);
    });
}
