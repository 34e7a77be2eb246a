#pragma once

#include "engine/canvas/Label.h"
#include "events_pass/album/CollectTypes.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

class CollectScroller;

/// The album: every level's picture, two to a row, with how many are won. Opened from the home page or the game
/// page; its Next starts the level to play. Its data is a UICollectPageVo.
class UICollectPage : public UIBase {
public:
    /// The picture being unveiled while the page is open, -1 otherwise.
    static inline int LockId = -1;

    void InitEvent() override;
    void InitView() override;
    void Close() override;
    /// Where the picture being unveiled stands, in the world; zero when no cell shows it.
    Vec3 GetLockItemPos() const;

private:
    void OnNextBtnClick();

    Ref<AButton> closeBtn, backBtn, nextBtn, shareBtn;
    Ref<CollectScroller> scroller;
    Ref<Label> descText;
    UICollectPageVo vo;
};
