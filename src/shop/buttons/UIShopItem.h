#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/tables/GeneralRows.h"

struct UIShopItemData {
    Checked<Game_ItemPropCfg> PropCfg;
    int Number = 0;
};

/// A reward of a pack: the item's icon and its count.
class UIShopItem : public Component {
public:
    /// With `size` 0 the icon keeps its own size, else it is that wide and high.
    void SetData(const UIShopItemData& data, float size);

private:
    Ref<Image> tubiao;
    Ref<Label> number;
};
