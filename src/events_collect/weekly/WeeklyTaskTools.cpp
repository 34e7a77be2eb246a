// The parts of the week that only the tester's tools and the badges ask for.

#include "events_collect/weekly/WeeklyTaskController.h"
#include "foundation/tables/ConfigData.h"
#include "foundation/time/TimerUtil.h"

namespace {

constexpr int kBoxes = 3;

bool IsFinished(const WeeklyTaskInfo& task) { return !task.isCollect && task.curNum >= task.maxNum; }

}  // namespace

// Aims at the first task still short of its goal and then returns. SetTask works by key, so open
// tasks with the same key rise with it.
void WeeklyTaskController::GM_Test() {
    for (const WeeklyTaskInfo& task : GetWeeklyTaskInfos()) {
        if (task.isCollect || task.curNum >= task.maxNum) continue;
        const Checked<Game_WeeklyTaskCfg> row = ConfigData::game_weeklytask->GetById(task.id, false);
        if (row) SetTask(static_cast<WeeklyTaskType>(row->Type), task.maxNum, row->TargetItemId);
        return;
    }
}

void WeeklyTaskController::GM_Reset() {
    // The end still lies ahead when InitData runs, so the week does not turn in this call. A later
    // Update turns it once the clock has passed the end.
    saveData().weeklyZeroStampEnd = TimerUtil::GetTimeStamp() + 1;
    InitData();
}

bool WeeklyTaskController::HasTaskReward() const { return std::ranges::any_of(GetWeeklyTaskInfos(), IsFinished); }

bool WeeklyTaskController::HasBoxReward() const {
    for (int box = 1; box <= kBoxes; ++box) {
        if (IsBoxStageFill(box) && !IsBoxStageCollect(box)) return true;
    }
    return false;
}

Checked<Game_WeeklyTaskCfg> WeeklyTaskController::GetLevelStartWeeklyTaskCfg() const {
    // The kinds form the outer loop, so a level task further down the list still comes before an
    // advertisement task above it.
    for (const WeeklyTaskType kind : {WeeklyTaskType::Level, WeeklyTaskType::AD}) {
        for (const WeeklyTaskInfo& task : GetWeeklyTaskInfos()) {
            const Checked<Game_WeeklyTaskCfg> row = ConfigData::game_weeklytask->GetById(task.id, false);
            if (row && row->Type == static_cast<int>(kind) && IsWeeklyTaskUnlock(*row) && task.curNum < task.maxNum)
                return row;
        }
    }
    return nullptr;
}
