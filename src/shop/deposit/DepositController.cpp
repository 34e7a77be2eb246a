/*
 * Keeps the piggy bank's saved record through filling, purchase and reset. New coins wait in
 * CacheProcess until Sync moves them into CurProcess, the only amount that CanCollect counts.
 * CheckFull starts the deadline, BreakIt marks a purchase, and the one-second checkDate returns
 * either state to empty through ResetDay.
 */
#include "shop/deposit/DepositController.h"

#include <algorithm>

#include "foundation/core/Extensions.h"
#include "foundation/core/Logging.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/tables/ConfigData.h"
#include "foundation/time/TimerManager.h"
#include "foundation/time/TimerUtil.h"
#include "gameplay/startup/GameManager.h"

namespace {

constexpr float kCheckSeconds = 1;

}  // namespace

void DepositController::Init() {
    data();
    TimerManager::instance().Register(kCheckSeconds, this, &DepositController::checkDate, true);
}

PiggyBankData& DepositController::data() const { return Saved<PiggyBankData>(); }

int DepositController::FullVal() { return ConfigData::game_const->GetById(1)->Piggy_Progress; }

// The 64-bit sum cannot overflow, and coins still in the cache count: with a target of 100, 70
// shown and 40 cached make 110, capped to 100, so full.
bool DepositController::IsFull() const {
    const int full = FullVal();
    return std::min<int64_t>(int64_t{data().CacheProcess} + data().CurProcess, full) >= full;
}

void DepositController::OnCoinsAdded(int coins) {
    data().CacheProcess = SaturatingAdd(data().CacheProcess, coins);
    CheckFull();
}

void DepositController::CheckFull() {
    PiggyBankData& bank = data();
    // The stored flag lets the deadline be set once per filling, so later coins do not push it
    // back.
    if (bank.IsFull || !IsFull()) return;
    bank.FullClearTime = TimerUtil::GetTimeStamp() + kFullKeepSeconds;
    bank.IsFull = true;
    bank.SaveData();
}

void DepositController::checkDate() {
    const PiggyBankData& bank = data();
    const int64_t now = TimerUtil::GetTimeStamp();
    // Dates are compared, not elapsed hours: a bank bought at 23:50 resets just after midnight.
    if (bank.IsBuy && bank.LastTime >= 1 &&
        TimerUtil::AddLocalDays(bank.LastTime, 0) < TimerUtil::GetCurrentDateStamp()) {
        return ResetDay();
    }
    if (!bank.IsBuy && bank.IsFull && bank.FullClearTime < now) ResetDay();
}

// The coins that the bank loses stay in the inventory's count.
void DepositController::ResetDay() {
    PiggyBankData& bank = data();
    bank.LastTime = 0;
    bank.FullClearTime = 0;
    bank.IsFull = false;
    bank.CacheProcess = 0;
    bank.CurProcess = 0;
    bank.IsBuy = false;
    // Listeners that read the record now find it already emptied.
    Bus().Publish(EventID_Home_UpdateBtn);
    bank.SaveData();
    LogManager::LogWarning("[remaintime]隔天刷新");
}

void DepositController::Sync() {
    PiggyBankData& bank = data();
    bank.CurProcess = SaturatingAdd(bank.CurProcess, bank.CacheProcess);
    bank.CacheProcess = 0;
    bank.SaveData();
}

void DepositController::BreakIt() {
    PiggyBankData& bank = data();
    const int full = FullVal();
    bank.IsBuy = true;
    // An inventory that holds fewer coins refuses the spend, and the bank is broken all the same.
    ItemController::instance().UseItem(ItemId::Pigge, full, "");
    // A surplus survives the purchase, 130 of 100 leaving 30, until ResetDay clears it.
    bank.CurProcess = std::max(0, bank.CurProcess - full);
    bank.LastTime = TimerUtil::GetTimeStamp();
    bank.SaveData();
}

bool DepositController::CheckShowTime() const {
    const int64_t since = TimerUtil::GetTimeStamp(true) - data().LastShowTime;
    LogManager::Log(since < kShowIntervalSeconds ? "距离上次展示还未超过24小时，暂时不展示。"
                                                 : "距离上次展示已超过24小时，可以展示。");
    return since >= kShowIntervalSeconds;
}

// Stored by the record's next save.
void DepositController::SetShowTime() { data().LastShowTime = TimerUtil::GetTimeStamp(); }

// Cached coins do not count here: 90 shown and 20 cached of 100 pass IsFull, but not this until
// Sync runs.
bool DepositController::CanCollect() const { return !data().IsBuy && data().CurProcess >= FullVal(); }

bool DepositController::IsShow() const { return !data().IsBuy && GameManager::IsSystemUnlock(SystemUnlockType::Pig); }
