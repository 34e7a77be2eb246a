#pragma once

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "shop/buttons/PurchaseProp.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

/// The no-ads pack, opened from its home button. After a purchase it shows the smash once more and closes.
class UINoAdPackPage : public UIBase {
public:
    static constexpr const char* kScene = "NoAds_4001";

    /// The row that it sells; the template may name another.
    int shopCfgId = 3002;
    FIELDS(shopCfgId)

    void InitEvent() override;
    void InitView() override;
    void Close() override;

private:
    Task OnBought();
    void SetBuyable(bool buyable);

    Ref<PurchaseProp> purchaseBtn;
    Ref<AButton> closeBtn;
    Ref<Animator> chuiziSkel;
    std::optional<UIVo> vo;
    TaskHandle animation;
};
