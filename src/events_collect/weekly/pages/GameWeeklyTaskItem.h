#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/tables/TaskRows.h"

/// A single task line, without a list around it: picture, what to do, progress and points. No page uses it yet.
class GameWeeklyTaskItem : public Component {
public:
    enum State { Locked, Open, Collected };

    Ref<Image> icon;
    Ref<Label> descText, progressText, rewardText;

    FIELDS(icon, descText, progressText, rewardText)

    void Init(const Game_WeeklyTaskCfg& cfg);
    State GetState() const { return state; }

private:
    State state = Open;
};
