/*
 * Shows long lists with cells for the visible items only. Item sizes are turned into start
 * positions along the scroll axis; Arrange finds the visible range, returns cells outside it to a
 * spare pool and takes cells from there for items that come in. A cell is filled when it enters,
 * and again only through Refresh. One list gives all items the same length, while the other asks
 * for sizes through callbacks and can put the work off until the next Arrange.
 */
#include "engine/canvas/Lists.h"

#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(RecyclingList);
REGISTER_COMPONENT(DynamicList);

void VirtualList::OnCreate() {
    if (cellTemplate && cellTemplate->IsInside(*node)) cellTemplate->SetActive(false);
}

void VirtualList::OnBeginDrag(const PointerEvent& event) {
    // A running glide would otherwise keep setting the offset against the drag.
    glide_.Kill();
    ScrollRect::OnBeginDrag(event);
}

Ref<Node> VirtualList::CellOf(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second;
}

void VirtualList::SetItemSizes(std::vector<Vec2> sizes, bool refill) {
    sizes_ = std::move(sizes);
    Measure();
    // Moves nothing but clamps the offset, which may lie past the end of a shorter list.
    ScrollBy(0);
    refill ? Refresh() : VirtualList::Arrange();
}

void VirtualList::Measure() {
    starts_.clear();
    // With a head of 10, items of 50 and spacing 5, the starts are 10, 65 and 120. The spacing
    // after the last item is taken off again below.
    float end = paddingHead;
    for (const Vec2 size : sizes_) {
        starts_.push_back(end);
        end += size[Axis()] + spacing;
    }
    const Vec2 offset = Offset();
    Vec2 size = content->Size();
    size[Axis()] = end - spacing + paddingTail;
    if (glm::distance(size, content->Size()) < 0.01f) return;
    content->SetSize(size);
    // Puts back the offset read before the resize, so the view stays where it was.
    SetOffset(offset);
}

void VirtualList::Refresh() {
    // Arrange fills new cells itself, so only those shown before and still shown are filled here,
    // and none twice.
    const std::map<int, Ref<Node>> before = cells_;
    VirtualList::Arrange();
    for (const auto& [index, cell] : before) {
        if (fillCell && CellOf(index)) fillCell(index, cell);
    }
}

Ref<Node> VirtualList::TakeCell() {
    if (spare_.empty()) return Instantiate(cellTemplate, content);
    const Ref<Node> cell = spare_.back();
    spare_.pop_back();
    return cell;
}

void VirtualList::Arrange() {
    if (!content || !cellTemplate) return;
    Measure();
    const int axis = Axis();
    const float from = Offset()[axis], to = from + ViewportSize()[axis];
    // One step back from the first start beyond the edge gives the item that crosses it: starts
    // 10, 65, 120 and an edge at 70 give item 1. An item that starts exactly at the far edge is
    // left out.
    const int first = std::max(static_cast<int>(std::ranges::upper_bound(starts_, from) - starts_.begin()) - 1, 0);
    const int end = static_cast<int>(std::ranges::lower_bound(starts_, to) - starts_.begin());

    // Cells are released before any are taken, so scrolling reuses them instead of creating more.
    std::erase_if(cells_, [&](const auto& entry) {
        if (entry.first >= first && entry.first < end) return false;
        entry.second->SetActive(false);
        spare_.push_back(entry.second);
        return true;
    });
    // The size is tested on each turn because `fillCell` may shorten the list meanwhile.
    for (int index = first; index < end && index < std::ssize(sizes_); ++index) {
        const bool isNew = !cells_.contains(index);
        const Ref<Node> cell = isNew ? cells_[index] = TakeCell() : cells_[index];
        cell->SetSize(sizes_[index]);
        const Rect all = content->LocalRect(), own = cell->LocalRect();
        Vec2 position = all.Center() - own.Center();
        // Vertical starts count down from the top edge, horizontal ones up from the left. The cell
        // stays centred on the other axis.
        position[axis] = vertical ? all.max.y - starts_[index] - own.max.y : all.min.x + starts_[index] - own.min.x;
        cell->SetLocalPosition({position, 0});
        if (!isNew) continue;
        cell->SetActive(true);
        if (fillCell) fillCell(index, cell);
        if (cell) Canvas::LayOut(*cell);
    }
}

float VirtualList::OffsetFor(int index, float alignment) {
    Measure();
    if (sizes_.empty()) return 0;
    index = std::clamp(index, 0, static_cast<int>(sizes_.size()) - 1);
    // Alignment 0 puts the item at the start of the viewport, 1 at its end. At 0.5, an item of 100
    // starting at 500 in a viewport of 300 gives 500 - 100 = 400.
    const float offset = starts_[index] - (ViewportSize()[Axis()] - sizes_[index][Axis()]) * alignment;
    // The first item at alignment 0 goes to the very start, so the head padding shows.
    return std::clamp(index == 0 && alignment == 0 ? 0 : offset, 0.0f, MaxOffset()[Axis()]);
}

void VirtualList::JumpTo(int index, float alignment) {
    glide_.Kill();
    StopMovement();
    SetOffset(Vec2(OffsetFor(index, alignment)));
    VirtualList::Arrange();
}

Tween VirtualList::ScrollTo(int index, float seconds, Ease ease, float alignment) {
    glide_.Kill();
    StopMovement();
    const auto move = [this](float offset) { SetOffset(Vec2(offset)); };
    // The target is worked out once, so sizes that change during the glide do not move it.
    return glide_ = Tweens::Value(this, Offset()[Axis()], OffsetFor(index, alignment), seconds, move).SetEase(ease);
}

void VirtualList::ScrollBy(float distance) { SetOffset(glm::clamp(Offset() + distance, Vec2(0), MaxOffset())); }

void RecyclingList::SetCount(int count) {
    Vec2 size = cellTemplate->Size();
    size[Axis()] = cellSize;
    SetItemSizes(std::vector(std::max(count, 0), size), true);
}

void RecyclingList::SetPosition(float items) {
    StopMovement();
    // Counts in items and may be fractional: 2.5 with cells of 80 and spacing 20 gives offset 250,
    // clamped to the range.
    ScrollBy(items * (cellSize + spacing) - Offset()[Axis()]);
}

void DynamicList::UpdateData(bool immediately) {
    // A postponed update only sets the flag, which Arrange checks. Forgetting the known sizes
    // makes an immediate one ask for each again.
    updatePending_ = !immediately;
    if (!immediately) return;
    known_.clear();
    UpdateDataIncrementally();
    Refresh();
}

void DynamicList::UpdateDataIncrementally() {
    const int count = itemCount ? std::max(itemCount(), 0) : 0;
    // Asks only for items not yet known: with 10 known and a count of 12, for 10 and 11. A smaller
    // count cuts the tail, and cells that stay visible are not refilled.
    for (int index = static_cast<int>(known_.size()); index < count; ++index) {
        known_.push_back(itemSize ? itemSize(index) : cellTemplate->Size());
    }
    known_.resize(count);
    SetItemSizes(known_, false);
}

void DynamicList::Arrange() { updatePending_ ? UpdateData() : VirtualList::Arrange(); }
