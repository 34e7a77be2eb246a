#pragma once

#include <functional>

#include "events_pass/ranking/HomeRankingItem.h"
#include "events_pass/ranking/RankingTypes.h"
#include "ui/controls/CellScroller.h"

/// What the strip's cells share: the row picked last, and what a tap on a cell does.
struct HomeRankingContext {
    int SelectedIndex = -1;
    std::function<void(int index)> OnCellClicked;
};

/// The home page's strip of ranking cells, side by side, with cells only for the regions in sight.
class HomeRankingScroller : public CellScroller<HomeRankingItemData, HomeRankingContext, HomeRankingItem> {};
