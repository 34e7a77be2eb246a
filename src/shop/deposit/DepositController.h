#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/saves/ShopRecords.h"

/// The piggy bank: won levels drop piggy coins into it, and once it holds its target the player may buy it open.
/// A full bank left unbought for three days is emptied; a bought one starts again at the next local midnight.
class DepositController : public Singleton<DepositController> {
public:
    /// A full, unbought bank is emptied this long after it first filled.
    static constexpr int64_t kFullKeepSeconds = 3 * 86400;
    /// The home page offers a full bank at most once in this many seconds.
    static constexpr int64_t kShowIntervalSeconds = 86400;

    void Init();
    PiggyBankData& data() const;

    /// The coins that fill the bank; read from the constants table on every use.
    static int FullVal();
    /// The amount has reached the target, whatever the stored flag says.
    bool IsFull() const;
    int Process() const { return data().CurProcess; }
    int CacheProcess() const { return data().CacheProcess; }

    /// Coins that reach the inventory drop into the bank too.
    void OnCoinsAdded(int coins);
    /// Starts the three days of a full bank, the first time it reaches its target.
    void CheckFull();
    /// Moves the coins that the page has just shown into the shown amount.
    void Sync();
    /// What buying the bank does to it: the target amount is spent, and it waits for the next day.
    void BreakIt();

    bool CheckShowTime() const;
    void SetShowTime();

    bool CanCollect() const;
    /// Not bought since its last reset.
    bool IsValid() const { return !data().IsBuy; }
    /// Not bought since its last reset, and unlocked.
    bool IsShow() const;
    int64_t GetFullClearTime() const { return data().FullClearTime; }

private:
    void checkDate();
    void ResetDay();
};
