#pragma once

#include "events_pass/skins/SkinScroller.h"
#include "ui/pages/UIBase.h"

/// The avatar page: every avatar, the unlocked ones first, where the player picks the one to wear.
class UISkinPage : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;

private:
    Ref<AButton> closeBtn, conBtn;
    Ref<SkinScroller> scroller;
};

/// Presents an avatar just won: it springs out before a turning light and the popup closes itself soon after.
/// Its data is a UIRewardSkinPageVo.
class UIRewardSkinPage : public UIBase {
public:
    /// Seconds from the open to the popup closing itself, on the real clock.
    static constexpr float kShowSeconds = 1.5f;

    void InitEvent() override;
    void InitView() override;
    void Close() override;

private:
    Ref<Node> itemFly, iconRect;
    Ref<Image> iconImg;
    UIRewardSkinPageVo vo;
    TaskHandle closing;
};
