#pragma once

#include <queue>

#include "engine/canvas/CountdownLabel.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "events_collect/weekly/pages/WeeklyTaskTypes.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"
#include "ui/reward/BubbleItemReward.h"
#include "ui/reward/UIFly.h"

class WeeklyTaskBoxItem;
class WeeklyTaskScroller;

/// The week's tasks, the points bar with its three chests and the time left. Opening it collects every finished
/// task by itself, one after another, each with a flight of points from the task to the bar.
class UIWeeklyTaskPage : public UIBase {
public:
    /// The reward preview that the chests share; null until the page is first built.
    static inline Ref<::BubbleItemReward> BubbleItemReward;

    void InitEvent() override;
    void InitView() override;
    void Close() override;
    void UpdateUI();
    void UpdateWeeklyTaskBoxes();
    void UpdateBoxProgress(bool anim);

private:
    void ShowBoxProgress(float value, bool whole);
    /// A claimed chest's reward page has closed: the chests show what is left to claim.
    void OnUpdateBoxProgress() { UpdateWeeklyTaskBoxes(); }
    void OnTaskCollect(const WeeklyTaskCollectInfo& info);
    Task PlayTaskCollect();

    std::vector<Ref<WeeklyTaskBoxItem>> weeklyTaskBoxes;
    Ref<Image> progressImg;
    Ref<Label> progressText;
    Ref<Node> progressTarget, tipsObj;
    Ref<CountdownLabel> timeText;
    Ref<WeeklyTaskScroller> scroller;
    Ref<UIFly> uiFly;
    Ref<AButton> tipsBtn, closeBtn;
    Tween tween;
    int lastBoxProgress = 0;
    std::queue<WeeklyTaskCollectInfo> taskCollectInfoQueue;
    bool isTaskCollectPlay = false;
};
