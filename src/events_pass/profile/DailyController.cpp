/*
 * Tells from the saved record whether the player has signed in: any siginState other than 0
 * counts.
 */
#include "events_pass/profile/DailyController.h"

#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"

bool DailyController::isSigined() const { return Saved<DailySiginSaveData>().siginState != 0; }
