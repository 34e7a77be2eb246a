#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/saves/ShopRecords.h"

/// The piggy bank: coins that won levels drop into it, until the player buys it.
class DepositController : public Singleton<DepositController> {
public:
    void Init();
    PiggyBankData& data() const;
    /// Not bought since its last reset, and unlocked.
    bool IsShow() const;
};
