#pragma once

#include "engine/canvas/Label.h"
#include "events_pass/album/CollectTypes.h"
#include "ui/controls/AVirtualScrollView.h"

/// One album cell: the level's number, drawn locked or unlocked. `Id` is -1 for an empty cell.
class CollectItemChild : public ASceneComponent {
public:
    int Id = -1;
    void Init(int levelId);
    /// Unlocked once won, unless it is the picture that a win page is about to unveil.
    bool IsUnlocked() const;
};

/// A row of album cells.
class CollectItemRow : public AItemRenderer<CollectItemData> {
public:
    void DataChange() override;
};

/// The album's list, two pictures a row.
class CollectScroller : public AVirtualScrollView {
public:
    void UpdateData(const std::vector<CollectItemData>& rows);
    /// Centres the row in sight.
    void JumpTo(int index);
    /// 0 is the top.
    void SetPosition(float position) { SetVerticalNormalizedPosition(1 - position); }

private:
    int rowCount = 0;
};
