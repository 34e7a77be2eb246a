#pragma once

#include <vector>

#include "engine/core/Object.h"

/// What the album page is opened with: a picture to leave locked while it is unveiled, and what to run then.
struct UICollectPageVo {
    int lockId = -1;
    Action onPlayAction, onCloseAction;
};

/// One row of the album: its place, and the level ids of its cells.
struct CollectItemData {
    int index = 0;
    std::vector<int> ids;
};
