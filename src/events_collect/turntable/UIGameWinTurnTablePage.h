#pragma once

#include "engine/canvas/Image.h"
#include "events_collect/turntable/GameWinTurnTable.h"
#include "ui/pages/UIBase.h"

/// The turntable page: the two wheels with their tabs and arrows, each wheel's bar towards its next box, and the
/// box that opens at every fifth spin. During a spin a mask over the screen skips to the prize at its second tap.
class UIGameWinTurnTablePage : public UIBase {
public:
    /// Ends the running spin; set by the wheel that last spun.
    static inline Action turntableSkip;
    static inline int Type = 0;  ///< the wheel shown
    static constexpr int MaxType = 1;
    static inline int State = 0;  ///< 0 before the first open

    void InitEvent() override;
    void InitView() override;
    void Close() override;

    void SetType(int type, bool anim);

private:
    void UpdateLRBtn();
    void UpdateTopProgress(bool anim);
    void OnRollStart();
    void OnRollRewardEnd();
    void OnMaskClick();
    Task OpenBox(int type);

    std::vector<Ref<Node>> titleBtns;
    std::vector<Ref<Image>> progressImgs;
    Ref<Node> boxParent;
    std::vector<Ref<Node>> boxImgs;
    Ref<GameWinTurnTable> winTurnTable;
    Ref<Node> leftBtn, rightBtn, maskBtn, closeBtn, maskBlockObj;
    std::optional<UIVo> vo;
    int maskBtnClickNum = 0;
};
