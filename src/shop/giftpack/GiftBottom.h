#pragma once

#include "engine/canvas/Carousel.h"
#include "engine/core/Signal.h"
#include "foundation/tables/ShopRows.h"
#include "ui/controls/AButton.h"
#include "ui/pages/ASceneComponent.h"

/// The rows of the gift-pack table for a gift-pack type, in the table's order.
std::vector<const Game_GiftPackCfg*> FindGiftPackByType(int type);

/// The shop rows that a gift-pack type offers now, by priority: those that may still be bought.
std::vector<const Game_ShopCfg*> OfferedPacks(UIGiftPackType type);

/// A strip of gift packs at the foot of a page, rebuilt after each purchase so that sold-out packs leave it.
class GiftBottom : public ASceneComponent {
public:
    /// Before each rebuild of a large bottom.
    Signal<> OnRefreshUI;
    UIGiftPackType PackType = UIGiftPackType::None;

    void InitEvent() override;
    virtual void SetData(UIGiftPackType type, const std::string& scene);
    virtual void RefreshUI() { OnRefreshUI(); }

protected:
    std::string scene;
    UIGiftPackType curType = UIGiftPackType::None;
    Ref<Carousel> carousel;
    Ref<Node> LunBoContainer;
    Ref<AButton> ShopBtn;
};

/// One rich cell for each pack, with its rewards, its price and its buy button.
class GiftBottomLarge : public GiftBottom {
public:
    void RefreshUI() override;
};

/// Cells whose look comes with their template, and a way to the shop when nothing is left to sell.
class GiftBottomShort : public GiftBottom {
public:
    void RefreshUI() override;
};
