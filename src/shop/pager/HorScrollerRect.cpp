#include "shop/pager/HorScrollerRect.h"

REGISTER_COMPONENT(HorScrollerRect);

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

void HorPackDataManager::AddData(const Game_ShopCfg* row) {
    items.push_back(row);
    Changed();
}

void HorPackDataManager::UpdateData(int index, const Game_ShopCfg* row) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    items[index] = row;
    Changed();
}

void HorPackDataManager::RemoveData(const Game_ShopCfg* row) {
    if (const auto found = std::ranges::find(items, row); found != items.end()) items.erase(found);
    Changed();
}
