#include "events_collect/weekly/WeeklyTaskController.h"

#include "foundation/core/Logging.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/TaskRecords.h"
#include "gameplay/startup/GameManager.h"

namespace {

std::string KeyOf(WeeklyTaskType type, int itemId) {
    return fmt::format("WeeklyTask_{}_{}", static_cast<int>(type), itemId);
}

/// Calls `change` on each open task of the key; saves when one of them changed.
template <class Change>
bool ForOpenTasks(WeeklyTaskType type, int itemId, Change change) {
    if (!GameManager::IsSystemUnlock(SystemUnlockType::WeeklyTask)) return false;
    WeeklyTaskSaveData& data = Saved<WeeklyTaskSaveData>();
    const std::string key = KeyOf(type, itemId);
    bool changed = false;
    for (WeeklyTaskInfo& task : data.currentInfoList) {
        if (task.key != key || task.isCollect || task.curNum >= task.maxNum) continue;
        const int before = task.curNum;
        task.curNum = std::min(change(task.curNum), task.maxNum);
        changed |= task.curNum != before;
    }
    if (changed) data.SaveData();
    return changed;
}

}  // namespace

void WeeklyTaskController::Init() { Saved<WeeklyTaskSaveData>(); }

void WeeklyTaskController::AddTask(WeeklyTaskType type, int num, int itemId) {
    if (ForOpenTasks(type, itemId, [num](int progress) { return progress + num; })) {
        FerolinLogger::Log("WeeklyTask", fmt::format("添加任务进度 {}  key {} : {}", static_cast<int>(type),
                                                     KeyOf(type, itemId), num));
    }
}

void WeeklyTaskController::SetTask(WeeklyTaskType type, int num, int itemId) {
    if (ForOpenTasks(type, itemId, [num](int progress) { return std::max(progress, num); })) {
        FerolinLogger::Log("WeeklyTask", fmt::format("设置任务进度 {} : {}", static_cast<int>(type), num));
    }
}
