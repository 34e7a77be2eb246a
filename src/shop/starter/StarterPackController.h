#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/saves/ShopRecords.h"

/// The starter pack's offer window: three days that start again at the first start-up after they ran out. The window
/// only drives the countdowns; whether the pack is offered is the shop's buy limit.
class StarterPackController : public Singleton<StarterPackController> {
public:
    static constexpr int kShopId = 4002;
    static constexpr int64_t kWindowSeconds = 3 * 86400;

    void Init();
    /// A window whose end has passed is replaced by a new one from now.
    void InitData();
    void ResetStarterPackTime();
    /// Unix seconds.
    int64_t GetStarterPackStampEnd() const { return _starterPackData->StarterPackStampEnd; }

private:
    /// Stored by the save of all records.
    StarterPackData* _starterPackData = nullptr;
};
