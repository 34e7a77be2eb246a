#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ingame/props/PropTypes.h"
#include "shop/giftpack/GiftBottomContainer.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

/// Offers one prop for a rewarded video or a universal card, and serves as the offer to unlock a box slot.
/// A prop got here is used at once.
class UIGamePropPage : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;

    void OnCloseBtnClick() { Close(); }
    void OnAdBtnClick();
    void OnAdCardBtnClick();
    /// The price in coins is shown, but nothing is sold for it.
    void OnCoinBtnClick() {}
    void UseProp();
    std::string GetScene() const;
    void UpdateUI();

private:
    /// Adds one of the prop's item, for the three bar props, and uses it.
    void Grant();

    Ref<Label> titleText, descText, adText, coinText;
    Ref<Image> iconImg;
    Ref<AButton> closeBtn, coinBtn, adCardBtn, adBtn;
    Ref<GiftBottomContainer> bottomContainer;
    std::optional<UIGamePropPageVo> vo;
    int needCoin = 100;
};
