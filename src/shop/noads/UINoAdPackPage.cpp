/*
 * Sells one shop row in a page whose hammer animation loops until the purchase succeeds. InitEvent
 * wires the buttons, and InitView resets the state that the last purchase left: buy button, loop
 * and close callback. OnBought and the close button both leave through Close, so the opener's
 * OnClosed runs either way.
 */
#include "shop/noads/UINoAdPackPage.h"

#include "engine/canvas/CanvasGroup.h"
#include "foundation/tables/ConfigData.h"
#include "shop/noads/NoAdsAnimation.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(UINoAdPackPage);

void UINoAdPackPage::InitEvent() {
    purchaseBtn = node->GetInChildren<PurchaseProp>(true);
    closeBtn = Child<AButton>("Panel/closeBtn");
    chuiziSkel = Child<Animator>("Panel/chuiziSkel");

    purchaseBtn->SetData(shopCfgId, kScene);
    purchaseBtn->SetSuccessCB([this](const Game_ShopCfg&) { Run(OnBought()); });
    closeBtn->SetClickCallback([this] { Close(); });
}

void UINoAdPackPage::InitView() {
    // Dropped first, so that an open without a UIVo does not call the OnClosed of an earlier one.
    vo.reset();
    if (Data().Is<UIVo>()) vo = Data().As<UIVo>();
    SetBuyable(true);
    animation = RunWhileActive(NoAdsAnimation::Loop(chuiziSkel));
}

void UINoAdPackPage::SetBuyable(bool buyable) {
    purchaseBtn->node->Get<CanvasGroup>()->grey = !buyable;
    purchaseBtn->node->Get<AButton>()->interactable = buyable;
}

// The smash plays once more, on its own, before the page goes.
Task UINoAdPackPage::OnBought() {
    SetBuyable(false);
    // The loop must stop before the last smash, or it would soon start a clip of its own over it.
    animation.Cancel();
    chuiziSkel->Play(NoAdsAnimation::kSmash, false);
    Bus().Publish(EventID_Home_UpdateBtn);
    co_await Seconds(chuiziSkel->Length(NoAdsAnimation::kSmash));
    // The player may have closed it meanwhile.
    if (Pages().IsShowView(UIConfig::UINoAdPackPage)) Close();
}

void UINoAdPackPage::Close() {
    UIBase::Close();
    if (vo && vo->OnClosed) vo->OnClosed();
}
