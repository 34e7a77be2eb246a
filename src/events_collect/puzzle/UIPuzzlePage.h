#pragma once

#include "events_collect/puzzle/PuzzleCells.h"
#include "ui/controls/AVirtualScrollView.h"
#include "ui/pages/UIBase.h"

/// The puzzle collection: one cell for each group, in the order of the picture table, with its six pictures.
class UIPuzzlePage : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;

    std::vector<PuzzleScrollItemData> PuzzlesDatas;

private:
    Ref<AVirtualScrollView> PuzzleGroupSV;
};
