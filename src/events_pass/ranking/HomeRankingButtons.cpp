/*
 * Connects two home page buttons to the ranking: one moves the strip to the player's region or
 * opens the region choice, the other requests the rank list.
 */
#include "events_pass/ranking/HomeRankingButtons.h"

#include "events_pass/ranking/RankingController.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(HomeLocalBtn);
REGISTER_COMPONENT(HomeRankingBtn);

void HomeLocalBtn::OnBtnClick() {
    const int area = RankingController::instance().GetOwnerAreaId();
    if (area == -1) {
        Pages().PushView(UIConfig::UIHomeChangeAreaPage);
    } else {
        Bus().Publish(EventId_Home_MoveToTargetArea, area);
    }
}

void HomeRankingBtn::OnCreate() {
    if (!button) button = node->GetInChildren<AButton>();
    if (button) button->SetClickCallback([] { RankingController::instance().GetImRankList(); });
}
