#pragma once

#include "foundation/tables/ShopRows.h"
#include "ui/pages/ASceneComponent.h"

class GiftBottom;

struct GiftPackData {
    const Game_ShopCfg* gameShopCfg = nullptr;
    Ref<GiftBottom> giftBottom;
};

/// A cell of the large gift bottom: the panel that suits its pack, with the pack's rewards and its buy button.
class GiftPackCarouselCell : public ASceneComponent {
public:
    Ref<Node> RevivePack, AddHolePack, ClearPack, BreakGlassPack, SpecialPack, GrowthPack, StarterPack;
    FIELDS(RevivePack, AddHolePack, ClearPack, BreakGlassPack, SpecialPack, GrowthPack, StarterPack)

    /// The level from which the growth pack is on sale.
    static constexpr int kGrowthPackLevel = 30;

    void Refresh(const GiftPackData& data);

protected:
    void OnEnable() override;

private:
    Ref<Node> PanelFor(int shopRow) const;
    void FillRewards() const;
    void ShowGrowthButtons() const;
    void Buy();

    GiftPackData item;
    Ref<Node> currentTran;
};
