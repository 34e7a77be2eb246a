#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/tables/TaskRows.h"

/// The counters of the weekly tasks, by the key of what they count.
class WeeklyTaskController : public Singleton<WeeklyTaskController> {
public:
    void Init();
    /// Adds to every open task of that key, up to its goal.
    void AddTask(WeeklyTaskType type, int num, int itemId);
    /// Raises every open task of that key to `num`, up to its goal.
    void SetTask(WeeklyTaskType type, int num, int itemId);
};
