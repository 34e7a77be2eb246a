#include "events_collect/supply/UnlimitSupplyController.h"
#include "foundation/core/Logging.h"
#include "foundation/time/TimerUtil.h"

// Starts the chain again from its first pack. The daily event that would call it is never sent.
void UnlimitSupplyController::OnSecondDay() {
    if (!IsUnlock()) return;
    LogManager::Log("重置数据 无尽补给");
    const int64_t now = TimerUtil::GetTimeStamp();
    const bool due = data->lastRestDataTime < data->nextStartTime && data->nextStartTime < now;
    if (TimerUtil::GetCurrentDayOfWeek() != kMonday && !due) return;
    LogManager::Log("已重置无尽补给");
    data->endTimeStamp = TimerUtil::GetZeroTimeStampDayOfWeek(kSaturday);
    data->nextStartTime = data->endTimeStamp + kWeekendSeconds;
    data->lastRestDataTime = now;
    data->curScore = 0;
    data->level = 0;
    data->isOpenView = false;
    data->curSupplyId = 1;
    data->SaveData();
}
