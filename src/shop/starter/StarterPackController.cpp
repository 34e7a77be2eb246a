/*
 * Keeps the end of the offer window in the saved record, which Init must fetch before any other
 * method is used.
 */
#include "shop/starter/StarterPackController.h"

#include "foundation/saves/DataSaveManager.h"
#include "foundation/time/TimerUtil.h"

void StarterPackController::Init() {
    _starterPackData = &Saved<StarterPackData>();
    InitData();
}

void StarterPackController::InitData() {
    // A window that ends in this very second is kept.
    if (_starterPackData->StarterPackStampEnd < TimerUtil::GetTimeStamp()) ResetStarterPackTime();
}

void StarterPackController::ResetStarterPackTime() {
    _starterPackData->StarterPackStampEnd = TimerUtil::GetTimeStamp() + kWindowSeconds;
}
