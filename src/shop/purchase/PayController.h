#pragma once

#include <set>

#include "foundation/core/Singleton.h"
#include "foundation/tables/ShopRows.h"
#include "platform/sdk/Purchases.h"

/// Carries a store purchase to the platform, and the platform's answer back to the shop.
class PayController : public Singleton<PayController> {
public:
    void init();

    void toPay(const Game_ShopCfg& data) const;
    void onPayFinish(const EventCall& data);

private:
    /// The purchases paid out in this run, by product and the store's time of purchase: a store that tells of one
    /// purchase twice is paid once.
    std::set<std::pair<std::string, int64_t>> paid_;
};
