/*
 * Keeps a home button's countdown in step with the supply controller. `shownEnd` holds the end the
 * clock was started for, and IsValid compares it with the current one.
 */
#include "events_collect/supply/HomeUnlimitSuppleBtn.h"

#include "events_collect/supply/UnlimitSupplyController.h"

REGISTER_COMPONENT(HomeUnlimitSuppleBtn);

void HomeUnlimitSuppleBtn::Init() {
    HomeBtn::Init();
    StartClock();
}

void HomeUnlimitSuppleBtn::StartClock() {
    shownEnd = UnlimitSupplyController::instance().ActEndTimeStamp();
    // With no label, or an end of 0, no clock starts; when one runs out, the button is updated.
    if (countDownText && shownEnd > 0) countDownText->StartCountdown(shownEnd, WhileAlive([this] { UpdateUI(); }));
}

bool HomeUnlimitSuppleBtn::IsValid() {
    UnlimitSupplyController& supply = UnlimitSupplyController::instance();
    if (!supply.IsShowUnlimitSupplyEnter()) return false;
    // A new week has a new end; the clock follows it.
    if (shownEnd != supply.ActEndTimeStamp()) StartClock();
    return true;
}

void HomeUnlimitSuppleBtn::OnBtnClick() { UnlimitSupplyController::instance().OpenUnlimitSupplyPage(); }
