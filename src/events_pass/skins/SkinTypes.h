#pragma once

#include <array>
#include <functional>

#include "ui/pages/UIData.h"

/// One row of the avatar page: three avatar ids, 0 for an empty slot.
struct SkinItemData {
    static constexpr size_t kPerRow = 3;
    std::array<int, kPerRow> Ids{};
};

/// What the avatar page's rows share: the row picked last, -1 before any, and what a tap on a row does.
struct SkinContext {
    int SelectedIndex = -1;
    std::function<void(int index)> OnCellClicked;
};

/// What the avatar reward popup is opened with: the avatar won.
struct UIRewardSkinPageVo : UIVo {
    int skinId = 0;
};
