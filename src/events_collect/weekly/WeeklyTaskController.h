#pragma once

#include "foundation/core/Singleton.h"

enum class WeeklyTaskType {
    None = 0,
    Level = 1,
    Login = 2,
    WinGame = 3,
    UseItem = 4,
    HomeBuild = 5,
    AD = 6,
    Pass = 7,
    OnlineTime = 8,
    Race_R1 = 101,
    Race_R2 = 102,
    Race_R3 = 103
};

/// The counters of the weekly tasks, by the key of what they count.
class WeeklyTaskController : public Singleton<WeeklyTaskController> {
public:
    void Init();
    /// Adds to every open task of that key, up to its goal.
    void AddTask(WeeklyTaskType type, int num, int itemId);
    /// Raises every open task of that key to `num`, up to its goal.
    void SetTask(WeeklyTaskType type, int num, int itemId);
};
