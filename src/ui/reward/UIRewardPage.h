#pragma once

#include "engine/animation/Animator.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"
#include "ui/reward/RewardItem.h"

struct UIRewardPageVo {
    std::vector<RewardInfo> infos;
    int boxId = 0;
    Action openCB, closeCB;
};

/// A chest drops, opens, and throws its rewards into their slots. A second tap skips to the end.
class UIRewardPage : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;
    void Close() override;
    void InitViewImmediate();

protected:
    void OnUpdate() override;

private:
    void FillSlots(const std::vector<RewardInfo>& infos);
    void ShowChest(int boxId);
    Task PlayChest();

    std::vector<Ref<RewardItem>> rewardItems, showList;
    Ref<Animator> boxAnim;
    Ref<AButton> btn;
    Ref<Node> lastFx;
    /// Of the display shown; those that it replaced wait too, and follow it when the page closes.
    Action closeCB;
    std::vector<Action> replacedCBs;
    TaskHandle chestSequence;
    double enterTimer = 0;  ///< real time of the open
    int clickNum = 0;
};
