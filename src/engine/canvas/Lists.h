#pragma once

#include <map>

#include "engine/canvas/ScrollRect.h"
#include "engine/tween/Tween.h"

/// A scroll view that has cells only for the items in sight, and reuses them.
class VirtualList : public ScrollRect, public Layout {
public:
    /// Copied for each cell; it is itself kept hidden.
    Ref<Node> cellTemplate;
    float paddingHead = 0, paddingTail = 0, spacing = 0;

    FIELDS_AFTER(ScrollRect, cellTemplate, paddingHead, paddingTail, spacing)

    /// Shows an item on a cell, which may have shown another before.
    std::function<void(int index, Ref<Node> cell)> fillCell;

    /// Nothing while the item is out of sight.
    Ref<Node> CellOf(int index) const;
    /// Fills the cells in sight again.
    void Refresh();
    /// An alignment of 0 brings the item to the start of the view, 1 to its end.
    void JumpTo(int index, float alignment = 0);
    Tween ScrollTo(int index, float seconds, Ease ease = Ease::OutQuad, float alignment = 0);
    /// Stays within the list's ends.
    void ScrollBy(float distance);

    void Arrange() override;
    void OnBeginDrag(const PointerEvent& event) override;

protected:
    /// The size of every item, in order. Only the length along the list counts for placing.
    void SetItemSizes(std::vector<Vec2> sizes, bool refill);
    int Axis() const { return vertical ? 1 : 0; }
    void OnCreate() override;

private:
    void Measure();
    float OffsetFor(int index, float alignment);
    Ref<Node> TakeCell();

    std::vector<Vec2> sizes_;
    std::vector<float> starts_;
    std::map<int, Ref<Node>> cells_;
    std::vector<Ref<Node>> spare_;
    Tween glide_;
};

/// A virtual list whose items are all of one size.
class RecyclingList : public VirtualList {
public:
    float cellSize = 100;

    FIELDS_AFTER(VirtualList, cellSize)

    void SetCount(int count);
    /// Scrolls so that this many items, or a fraction of one, lie before the view.
    void SetPosition(float items);
};

/// A virtual list that asks for the number of its items and for the size of each.
class DynamicList : public VirtualList {
public:
    std::function<int()> itemCount;
    /// Without it every item has the template's size.
    std::function<Vec2(int index)> itemSize;

    /// Asks again and refills the cells: at once, or at the end of the frame.
    void UpdateData(bool immediately = true);
    /// The same when items were only added or removed at the end, so that the others are not asked for or refilled.
    void UpdateDataIncrementally();

    void Arrange() override;

private:
    std::vector<Vec2> known_;
    bool updatePending_ = false;
};
