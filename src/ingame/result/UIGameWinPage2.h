#pragma once

#include "engine/canvas/Label.h"
#include "events_pass/album/CollectTypes.h"
#include "ui/pages/UIBase.h"

class CollectScroller;

/// The album win page, kept registered though no flow opens it: the album with the won level's picture unveiled.
/// Its data is a UICollectPageVo.
class UIGameWinPage2 : public UIBase {
public:
    static inline int LockId = -1;

    void InitEvent() override;
    void InitView() override;
    void Close() override;
    /// Where the locked picture's cell stands, or the origin when no cell has `LockId`.
    Vec3 GetLockItemPos() const;

private:
    Task Open();
    void SetButtons(bool shown);

    Ref<CollectScroller> scroller;
    Ref<Label> text;
    UICollectPageVo vo;
};
