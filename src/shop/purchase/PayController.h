#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/tables/ShopRows.h"
#include "platform/sdk/Purchases.h"

/// Carries a store purchase to the platform, and the platform's answer back to the shop.
class PayController : public Singleton<PayController> {
public:
    void init();

    void toPay(const Game_ShopCfg& data) const;
    void onPayFinish(const EventCall& data) const;
};
