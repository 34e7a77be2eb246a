/*
 * Adds drag callbacks to a scroll view, and keeps a list of shop rows that reports its changes.
 * The base class handles a drag first, then the flag is set and the callback runs, so a callback
 * already sees the new IsDraging value.
 */
#include "shop/pager/HorScrollerRect.h"

#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(HorScrollerRect);

namespace {

constexpr float kRateSlideSeconds = 0.2f;

}  // namespace

void HorScrollerRect::OnBeginDrag(const PointerEvent& event) {
    ScrollRect::OnBeginDrag(event);
    isDraging = true;
    if (beginAction) beginAction(event);
}

void HorScrollerRect::OnEndDrag(const PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    isDraging = false;
    if (endAction) endAction(event);
}

void HorScrollerRect::DoByRate(float rate, float singleW) {
    if (!content) return;
    // An earlier move is finished first, so that the position read next is a settled one.
    Tweens::Complete(content);
    const Vec2 at = content->AnchoredPosition();
    // With a width of 3000, a rate of 0.5 and singleW 1000, x becomes 1000 - 1500 = -500.
    Tweens::AnchorMove(content, {singleW - content->Size().x * rate, at.y}, kRateSlideSeconds);
}

void HorPackDataManager::AddData(const Game_ShopCfg* row) {
    items.push_back(row);
    Changed();
}

void HorPackDataManager::UpdateData(int index, const Game_ShopCfg* row) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    items[index] = row;
    Changed();
}

// Listeners are told even when the row was not in the list.
void HorPackDataManager::RemoveData(const Game_ShopCfg* row) {
    if (const auto found = std::ranges::find(items, row); found != items.end()) items.erase(found);
    Changed();
}
