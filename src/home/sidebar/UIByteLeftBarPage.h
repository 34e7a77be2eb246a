#pragma once

#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

/// Offers the side-bar gift: a way to the side bar until the game was entered from it, then the gift itself.
class UIByteLeftBarPage : public UIBase {
public:
    /// One of item 102, in the plain chest.
    static constexpr int kGiftItem = 102, kGiftCount = 1, kChest = 1;

    void InitEvent() override;
    void InitView() override { UpdateUI(); }
    void UpdateUI();

    void OnCloseBtnClick() { Close(); }
    /// The host gives no way to its side bar yet.
    void GotoBtnClick() {}
    void CollectBtnClick();

private:
    Ref<AButton> closeBtn, gotoLeftBarBtn, collectBtn;
};
