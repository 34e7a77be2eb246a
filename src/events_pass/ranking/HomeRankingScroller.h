#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/Lists.h"
#include "events_pass/ranking/RankingTypes.h"

/// What the strip's cells share: the row picked last, and what a tap on a cell does.
struct HomeRankingContext {
    int SelectedIndex = -1;
    std::function<void(int index)> OnCellClicked;
};

/// The home page's strip of ranking cells, side by side, with cells only for the regions in sight.
class HomeRankingScroller : public RecyclingList {
public:
    enum class Alignment { Upper, Middle, Lower };

    float CellSize() const { return cellSize; }
    const Ref<Node>& CellTemplate() const { return cellTemplate; }
    int DataCount() const { return static_cast<int>(rows.size()); }

    float PaddingTop() const { return paddingHead; }
    float PaddingBottom() const { return paddingTail; }
    float Spacing() const { return spacing; }
    void SetPaddingTop(float value) { Relay(paddingHead, value); }
    void SetPaddingBottom(float value) { Relay(paddingTail, value); }
    void SetSpacing(float value) { Relay(spacing, value); }

    void OnCellClicked(std::function<void(int index)> action) { context.OnCellClicked = std::move(action); }
    const HomeRankingContext& Context() const { return context; }

    /// Hands the rows over; the cells in sight show them at once.
    void UpdateData(std::vector<HomeRankingItemData> data);
    /// Selects the row and glides to it.
    void ScrollTo(int index, float duration, Ease easing, Alignment alignment);
    /// Selects the row and shows it at once.
    void JumpTo(int index, Alignment alignment);
    static float GetAlignment(Alignment alignment);
    void UpdateSelection(int index);
    /// How many cells lie before the view.
    void SetPosition(float position) { RecyclingList::SetPosition(position); }

protected:
    void OnCreate() override;

private:
    void Relay(float& field, float value);
    void FillCell(int index, const Ref<Node>& cell) const;

    std::vector<HomeRankingItemData> rows;
    HomeRankingContext context;
};
