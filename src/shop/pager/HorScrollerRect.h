#pragma once

#include "engine/canvas/ScrollRect.h"
#include "foundation/tables/ShopRows.h"

/// A scroll view that keeps the drags along its own direction, hands the others to the view around it, and tells
/// when one of its own drags begins and ends.
class HorScrollerRect : public ScrollRect {
public:
    using DragAction = std::function<void(const PointerEvent&)>;

    void AddAction(DragAction begin, DragAction end) {
        beginAction = std::move(begin);
        endAction = std::move(end);
    }
    bool IsDraging() const { return isDraging; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Slides the content to `singleW` less the share `rate` of its width, in screen units; the pager does not use it.
    void DoByRate(float rate, float singleW);

private:
    DragAction beginAction, endAction;
    bool isDraging = false;
};

/// The pager's own list of packs, which tells when it changes.
class HorPackDataManager {
public:
    std::vector<const Game_ShopCfg*> items;
    std::function<void()> OnDataChanged;

    void InitData(const std::vector<const Game_ShopCfg*>& rows) { items.insert(items.end(), rows.begin(), rows.end()); }
    void AddData(const Game_ShopCfg* row);
    void UpdateData(int index, const Game_ShopCfg* row);
    void RemoveData(const Game_ShopCfg* row);

private:
    void Changed() const {
        if (OnDataChanged) OnDataChanged();
    }
};
