/*
 * Tells from the saved shop record whether advertisements are off for the player. Either pack is
 * enough: with 3001 alone in subscribeList the answer is already true.
 */
#include "shop/ShopController.h"

#include "foundation/core/Logging.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/ShopRecords.h"

namespace {

/// The shop rows of the two no-ads packs.
constexpr int kNoAdsPacks[] = {3001, 3002};

}  // namespace

void ShopController::init() {
    LogManager::Log("[ShopController][init]");
    Saved<ShopSaveData>();
}

bool ShopController::IsNotAD() const {
    const ShopSaveData& shop = Saved<ShopSaveData>();
    return std::ranges::any_of(kNoAdsPacks, [&](int pack) { return shop.subscribeList.contains(pack); });
}
