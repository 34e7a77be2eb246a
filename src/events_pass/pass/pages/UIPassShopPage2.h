#pragma once

#include <map>

#include "engine/canvas/Label.h"
#include "foundation/tables/ShopRows.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

/// The offer of the current theme's pass: what it opens, and the button that buys it at its price.
class UIPassShopPage2 : public UIBase {
public:
    /// The shop row sold for each theme; a theme without its own sells the basic pass.
    static const std::map<int, int> themeShops;
    static int ShopRowOf(int theme);

    void InitEvent() override;
    void InitView() override;
    void RemoveView() override;

private:
    void BuyPass();

    Ref<AButton> closeBtn, BuyBtn;
    Ref<Label> BuyBtnText;
};
