#pragma once

#include <array>
#include <functional>

#include "engine/core/Object.h"

/// What the album page is opened with: a picture to leave locked while it is unveiled, and what to run then.
struct UICollectPageVo {
    int lockId = -1;
    Action onPlayAction, onCloseAction;
};

/// One row of the album: its place, and the level ids of its two slots, 0 for an empty one.
struct CollectItemData {
    static constexpr size_t kPictures = 2;
    int Index = 0;
    std::array<int, kPictures> Ids{};
};

/// What the album's rows share: the row that a reveal brought into sight, -1 before any, and what a tap on a row does.
struct CollectContext {
    int SelectedIndex = -1;
    std::function<void(int index)> OnCellClicked;
};
