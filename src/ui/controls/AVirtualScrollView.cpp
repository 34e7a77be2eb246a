/*
 * Scrolls through long data with a small set of views that are moved and refilled. OnCreate
 * measures how many cells fit, RefreshData sizes the content and gathers the views, and LayOut
 * binds them to the data in sight. Scrolling only sets a flag, which RefreshView reads on a
 * repeating timer, so many scroll events between two ticks cost one layout.
 */
#include "ui/controls/AVirtualScrollView.h"

#include "engine/scene/Template.h"
#include "foundation/time/TimerManager.h"

REGISTER_COMPONENT(AVirtualScrollView);

void AVirtualScrollView::OnCreate() {
    onValueChanged.Add(this, [this](Vec2) { scrolled = true; });
    contentLayout = content->Get<LayoutGroup>();
    contentLayout->SetEnabled(false);
    itemSize = glm::max(ItemRenderer->Size() + contentLayout->spacing, 1.0f);
    const Vec2 fits = node->Size() / itemSize;
    // The extra row covers a view that starts in mid-cell: 500 units with cells of 120 give 5 + 1
    // = 6 rows, and at offset 110 rows 0 to 5 are all partly in sight.
    along = static_cast<int>(std::ceil(fits[Axis()])) + 1;
    across = contentLayout->kind == LayoutGroup::Kind::Grid ? std::max(static_cast<int>(fits[1 - Axis()]), 1) : 1;
}

void AVirtualScrollView::RefreshData(std::vector<Payload> ds) {
    constexpr float kRefreshSeconds = 0.05f;
    datas = std::move(ds);
    const Vec4 margins = contentLayout->padding;
    const Vec2 offset = Offset();
    // Rounds up, so a last row that is not full still gets its space: 10 data, 3 across, make 4
    // rows.
    const int rows = (static_cast<int>(datas.size()) + across - 1) / across;
    Vec2 size = content->Size();
    size[Axis()] = itemSize[Axis()] * static_cast<float>(rows) + margins[Axis()] + margins[Axis() + 2];
    content->SetSize(size);
    // Keeps the place the player had scrolled to, or the new end if the data became shorter.
    SetOffset(glm::min(offset, MaxOffset()));

    for (const View& view : itemList) itemPool.push_back(view.item);
    // Fresh entries have index -1, which makes LayOut refill every view even where the index in
    // sight is unchanged but its datum is not.
    itemList.assign(std::min<size_t>(along * across, datas.size()), {});
    for (View& view : itemList) {
        view.item = itemPool.empty() ? Instantiate(ItemRenderer, content)->Get<IAItemRenderer>() : itemPool.back();
        if (!itemPool.empty()) itemPool.pop_back();
        view.item->node->SetActive(true);
    }
    for (const Ref<IAItemRenderer>& spare : itemPool) spare->node->SetActive(false);
    LayOut();
    TimerManager::instance().Register(kRefreshSeconds, this, &AVirtualScrollView::RefreshView, true);
}

void AVirtualScrollView::JumpTo(int index, float alignment) {
    const int axis = Axis();
    const int line = index / across;
    const float start = contentLayout->padding[axis] + static_cast<float>(line) * itemSize[axis];
    const float length = itemSize[axis] - contentLayout->spacing[axis];
    Vec2 offset = Offset();
    // With a cell of 100 in a view of 500, alignment 1 moves the offset back by 400, so the cell's
    // end meets the view's end.
    offset[axis] = start + (length - ViewportSize()[axis]) * alignment;
    SetOffset(glm::clamp(offset, Vec2(0), MaxOffset()));
    StopMovement();
    LayOut();
}

void AVirtualScrollView::RefreshView() {
    if (std::exchange(scrolled, false)) LayOut();
}

void AVirtualScrollView::LayOut() {
    const int count = static_cast<int>(itemList.size());
    const int firstRow = static_cast<int>(Offset()[Axis()] / itemSize[Axis()]);
    // There are never more views than data, so the upper bound cannot fall below 0.
    const int first = std::clamp(firstRow * across, 0, static_cast<int>(datas.size()) - count);
    const Rect all = content->LocalRect();
    for (int index = first; index < first + count; ++index) {
        // The remainder keeps a view on its datum while that stays in range: with 6 views, moving
        // from data 2-7 to 3-8 changes only view 2, from datum 2 to 8.
        View& view = itemList[index % count];
        if (std::exchange(view.index, index) == index) continue;
        glm::ivec2 cell(index % across);
        cell[Axis()] = index / across;
        const Vec2 fromCorner = Vec2(contentLayout->padding) + Vec2(cell) * itemSize;
        const Rect own = view.item->node->LocalRect();
        view.item->node->SetLocalPosition(
            {all.min.x + fromCorner.x - own.min.x, all.max.y - fromCorner.y - own.max.y, 0});
        view.item->SetSubData(datas[index]);
    }
}

void AVirtualScrollView::OnDestroy() {
    for (const View& view : std::exchange(itemList, {})) itemPool.push_back(view.item);
    for (const Ref<IAItemRenderer>& item : std::exchange(itemPool, {})) {
        if (item) item->node->Destroy();
    }
}
