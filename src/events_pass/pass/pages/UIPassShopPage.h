#pragma once

#include "engine/canvas/Label.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

/// The offer of every pass side by side: the basic pass on the left; on the right the high pass, or the upgrade to it
/// once the basic pass is held; and the time left in the cycle. No row of the page registry names it, so the game
/// sells the pass through the single offer, and this page stands ready for a layout that wants all three.
class UIPassShopPage : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;
    void RemoveView() override;
    /// Shows the buttons of the passes that can still be bought.
    void RefreshButtons();

private:
    void BuyPass(int shopId);
    void OnPassTimeChane();

    Ref<AButton> closeBtn, basicBtn, highBtn, upgradeBtn;
    Ref<Label> timeText;
};
