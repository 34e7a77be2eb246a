#include "events_collect/weekly/pages/WeeklyTaskBoxItem.h"

#include "events_collect/weekly/WeeklyTaskController.h"
#include "events_collect/weekly/pages/UIWeeklyTaskPage.h"

REGISTER_COMPONENT(WeeklyTaskBoxItem);

void WeeklyTaskBoxItem::OnCreate() {
    if (button) button->SetClickCallback([this] { OnBtnClick(); });
}

void WeeklyTaskBoxItem::Init() {
    const WeeklyTaskController& model = WeeklyTaskController::instance();
    rewardInfos = WeeklyTaskController::GetBoxStageRewardInfos(id);
    state = model.IsBoxStageCollect(id) ? Claimed : model.IsBoxStageFill(id) ? Filled : Empty;
    openObj->SetActive(state == Claimed);
    collectObj->SetActive(state == Claimed);
    closeObj->SetActive(state != Claimed);
    // The threshold stands on a pill, which is its label's parent.
    numText->node->Parent()->SetActive(state != Claimed);
    numText->SetText(std::to_string(model.GetBoxStageProgress(id)));
    light->SetActive(state == Filled);
    if (anim) anim->Play(state == Filled ? "Box_Shake" : "Box_Idle");
}

// The chest redraws as claimed when its reward page closes; until then a second tap finds it claimed.
void WeeklyTaskBoxItem::OnBtnClick() {
    if (state == Filled) return WeeklyTaskController::instance().CollectBoxStage(id);
    if (state == Empty && UIWeeklyTaskPage::BubbleItemReward && !rewardInfos.empty())
        UIWeeklyTaskPage::BubbleItemReward->Play(rewardInfos, bubblePoint->Position());
}
