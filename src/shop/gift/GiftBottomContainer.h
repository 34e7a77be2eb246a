#pragma once

#include "engine/scene/Fields.h"
#include "foundation/tables/ShopRows.h"

/// The place on a page for an offer strip of gift packs of one kind. No pack is on sale yet, so it stays empty.
class GiftBottomContainer : public Component {
public:
    UIGiftPackType GiftPackType = UIGiftPackType::None;
    FIELDS(GiftPackType)

    /// Shows the strip of the chosen kind; while there is none to sell, the place stays hidden.
    void Init() { node->SetActive(false); }
};
