#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tween.h"
#include "events_collect/weekly/pages/WeeklyTaskTypes.h"
#include "foundation/core/Checked.h"
#include "foundation/saves/TaskRecords.h"
#include "foundation/tables/TaskRows.h"
#include "ui/controls/AVirtualScrollView.h"

/// One task of the week: its picture, what to do, how far it is, and its points, its lock or its tick.
/// A cell that first shows a task with progress counts up to it, and then hands a finished task to the page.
class WeeklyTaskItem : public AItemRenderer<WeeklyTaskItemData> {
public:
    enum State { Locked, Open, Collected };

    Ref<Image> icon, progressImg;
    Ref<Label> descText, progressText, lockText, rewardText;
    Ref<Node> completeObj, rewardObj, lockObj;

    FIELDS(icon, progressImg, descText, progressText, lockText, rewardText, completeObj, rewardObj, lockObj)

    void DataChange() override { UpdateContent(Data()); }
    void UpdateContent(const WeeklyTaskItemData& itemData);
    void UpdateUI(bool playAnim);
    State GetState() const { return state; }

private:
    void ShowProgress(float value, int maxNum, bool whole);
    void CheckCollect();

    WeeklyTaskItemData data;
    Checked<Game_WeeklyTaskCfg> cfg;
    State state = Open;
    Tween tween;
};

/// The week's list of tasks, with only the cells in sight made.
class WeeklyTaskScroller : public AVirtualScrollView {
public:
    enum class Alignment { Upper, Middle, Lower };
    static float PositionOf(Alignment alignment);

    WeeklyTaskContext Context;

    void UpdateData(const std::vector<WeeklyTaskItemData>& items);
    /// Whether the entry still has its first count-up to play; asking clears it.
    bool TakePlayAnim(int index);
    void UpdateSelection(int index) { Context.SelectedIndex = index; }
    void ScrollTo(int index, float duration, Alignment alignment);
    void JumpTo(int index, Alignment alignment) { AVirtualScrollView::JumpTo(index, PositionOf(alignment)); }
    /// 0 is the top.
    void SetPosition(float position) { SetVerticalNormalizedPosition(1 - position); }

private:
    std::vector<WeeklyTaskItemData> items;
    Tween scrolling;
};
