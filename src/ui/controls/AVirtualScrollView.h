#pragma once

#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/ScrollRect.h"
#include "ui/controls/AItemList.h"

/// A list or grid with only as many item views as fit in sight, plus one row. No feature uses it at present.
/// It takes its spacing and margins from the content's layout group, and then places the views itself.
class AVirtualScrollView : public ScrollRect {
public:
    /// The item template, with an IAItemRenderer.
    Ref<Node> ItemRenderer;

    FIELDS_AFTER(ScrollRect, ItemRenderer)

    void RefreshData(std::vector<Payload> ds);
    /// Scrolls at once to the item of that index: 0 brings it to the start of the view, 1 to the end, 0.5 between.
    void JumpTo(int index, float alignment);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct View {
        Ref<IAItemRenderer> item;
        int index = -1;
    };

    /// 0 while it scrolls sideways, 1 otherwise.
    int Axis() const { return horizontal && !vertical ? 0 : 1; }
    void RefreshView();
    void LayOut();

    Ref<LayoutGroup> contentLayout;
    Vec2 itemSize{1};  ///< with spacing
    int across = 1;    ///< views side by side
    int along = 1;     ///< rows of views
    bool scrolled = false;
    std::vector<View> itemList;
    std::vector<Ref<IAItemRenderer>> itemPool;
    std::vector<Payload> datas;
};
