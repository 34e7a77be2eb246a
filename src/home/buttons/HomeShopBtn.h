#pragma once

#include "engine/canvas/Label.h"
#include "home/buttons/HomeBtn.h"

/// Opens the shop. Its badge shows until the first tap, and comes back only with a new button.
class HomeShopBtn : public HomeBtn {
public:
    Ref<Node> redDot;
    /// May be absent.
    Ref<Label> shopTitle;

    FIELDS_AFTER(HomeBtn, redDot, shopTitle)

    void OnBtnClick() override;
    void OnLanguageChanged() override;

protected:
    void OnCreate() override;
};
