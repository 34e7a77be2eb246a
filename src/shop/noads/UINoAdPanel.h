#pragma once

#include "engine/animation/Animator.h"
#include "engine/canvas/Label.h"
#include "shop/buttons/PurchaseProp.h"
#include "ui/pages/UIBase.h"

/// The no-ads offer between levels, before an interstitial: buy the pack, or go on.
class UINoAdPanel : public UIBase {
public:
    static constexpr int kShopId = 3002;
    static constexpr const char* kScene = "NoAds_4001";

    void InitEvent() override;
    void InitView() override;

private:
    Ref<Label> Purchase_BtnText, Return_BtnText;
    Ref<PurchaseProp> Purchase_Btn;
    Ref<Animator> chuiziSkel;
};
