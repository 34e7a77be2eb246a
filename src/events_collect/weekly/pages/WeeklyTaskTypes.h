#pragma once

#include "engine/scene/Node.h"

/// A finished task waiting for its flight to the points bar: the payload of "EventID_WeeklyTask_TaskCollect".
struct WeeklyTaskCollectInfo {
    int index = 0;        ///< the task's place in the list
    Ref<Node> startTran;  ///< where the flight starts
    Action collectCB;     ///< collects the task
    Action completeCb;    ///< redraws its cell
    int round = 0;        ///< the week that the task belongs to
};

/// One entry of the week's list.
struct WeeklyTaskItemData {
    int Index = 0;
    int Id = 0;            ///< the task's row
    bool PlayAnim = true;  ///< counts up on its first showing
};

/// What the cells of the list share.
struct WeeklyTaskContext {
    int SelectedIndex = -1;
};
