/*
 * Shows the weekly entry with a countdown to the end of the week, and opens the task page on a
 * click.
 */
#include "events_collect/weekly/pages/HomeWeeklyTaskBtn.h"

#include "events_collect/weekly/WeeklyTaskController.h"
#include "gameplay/startup/GameManager.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(HomeWeeklyTaskBtn);

void HomeWeeklyTaskBtn::Init() {
    HomeBtn::Init();
    StartCountdown();
}

void HomeWeeklyTaskBtn::UpdateUI() {
    // The end stamp moves when the week turns, so a countdown already running to the right end is
    // left alone.
    if (countingTo != WeeklyTaskController::instance().GetWeeklyZeroStampEnd()) StartCountdown();
}

void HomeWeeklyTaskBtn::StartCountdown() {
    countingTo = WeeklyTaskController::instance().GetWeeklyZeroStampEnd();
    if (timeText) timeText->StartCountdown(countingTo);
}

bool HomeWeeklyTaskBtn::IsValid() { return GameManager::IsSystemUnlock(SystemUnlockType::WeeklyTask); }

void HomeWeeklyTaskBtn::OnBtnClick() { Pages().PushView(UIConfig::UIWeeklyTaskPage); }
