#pragma once

#include "ui/pages/UIBase.h"

struct UIRewardFlyPageVo : UIVo {
    int itemId = 0;
    /// Without one the icon only pops up.
    Ref<Node> targetTran;
};

/// One item's icon pops up in the middle and flies to where it is kept.
class UIRewardFlyPage : public UIBase {
public:
    void InitView() override;
    void Close() override;

private:
    Task Play();

    UIRewardFlyPageVo vo;
    TaskHandle playing;
};
