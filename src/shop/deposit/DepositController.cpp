#include "shop/deposit/DepositController.h"

#include "foundation/saves/DataSaveManager.h"
#include "gameplay/startup/GameManager.h"

void DepositController::Init() { data(); }

PiggyBankData& DepositController::data() const { return Saved<PiggyBankData>(); }

bool DepositController::IsShow() const { return !data().IsBuy && GameManager::IsSystemUnlock(SystemUnlockType::Pig); }
