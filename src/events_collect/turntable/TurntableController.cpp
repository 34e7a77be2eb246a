#include "events_collect/turntable/TurntableController.h"

#include "foundation/events/PubSubManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PrizeRecords.h"

void TurntableController::Init() { Saved<TurntableSaveData>(); }

void TurntableController::AddCurrentProgress(int n) {
    TurntableSaveData& data = Saved<TurntableSaveData>();
    data.currentProgress += n;
    if (data.maxProgress > 0 && data.currentProgress >= data.maxProgress &&
        data.currentProgress % data.maxProgress == 0) {
        data.isAutoPop = true;
    }
    data.SaveData();
}

bool TurntableController::IsFree() const {
    const TurntableSaveData& data = Saved<TurntableSaveData>();
    return data.currentProgress >= data.maxProgress;
}
