#pragma once

#include "engine/canvas/Label.h"
#include "gameplay/progress/LevelEnums.h"
#include "shop/giftpack/GiftBottomContainer.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

/// Offered when the spare bar is full: one revive, for a rewarded video or for a universal card, or giving up.
/// Its data is [ReviveType, FailType].
class UIGameRevivePage : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;

    void OnAdBtnClick();
    void OnAdCardBtnClick();
    void OnCloseBtnClick();
    void OnBackBtnClick();
    void OnContinueBtnClick() { Close(); }

private:
    void Revive();

    Ref<Label> descText;
    std::vector<Ref<Node>> imageObjs;
    /// The strip of revive packs under the page.
    Ref<GiftBottomContainer> giftBottomContainer;
    ReviveType reviveType = ReviveType::None;
    FailType failType = FailType::None;
};
