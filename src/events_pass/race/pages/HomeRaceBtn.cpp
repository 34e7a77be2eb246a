/*
 * Shows the race on the home page and keeps it current through the event bus: joining or a new
 * ranking redraws it, while the race's completion or the end of the countdown hides it. The
 * countdown and the validity check take the same end time from the race controller. A tap leads to
 * the standings, or to the invitation before joining.
 */
#include "events_pass/race/pages/HomeRaceBtn.h"

#include "events_pass/race/RaceController.h"
#include "events_pass/race/RaceTypes.h"
#include "foundation/time/TimerUtil.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(HomeRaceBtn);

// The end of the race day hides the button, also while a won race waits there for its result.
bool HomeRaceBtn::IsValid() {
    const RaceController& race = RaceController::instance();
    return race.IsShowUI() && TimerUtil::GetTimeStamp() < race.GetLastTimeStamp();
}

void HomeRaceBtn::OnEnable() {
    Bus().Register(EventID_Race_Complete, this, [this] { OnHide(); });
    Bus().Register(EventID_Race_Join, this, [this] { UpdateUI(); });
    Bus().Register(EventID_Race_UpdateRank, this, [this] { UpdateUI(); });
}

void HomeRaceBtn::OnDisable() { Bus().unRegister(this); }

void HomeRaceBtn::UpdateUI() {
    const RaceController& race = RaceController::instance();
    if (countDownText) countDownText->StartCountdown(race.GetLastTimeStamp(), [this] { OnHide(); });
    const bool joined = race.IsJoin();
    if (rankTran) rankTran->SetActive(joined);
    if (!joined) return;
    // Place 2 lights badge 1 and turns the others off; a place beyond the last badge turns them
    // all off.
    for (size_t i = 0; i < rankObjs.size(); ++i) rankObjs[i]->SetActive(static_cast<int>(i) + 1 == race.GetOwnRank());
}

void HomeRaceBtn::OnBtnClick() {
    if (RaceController::instance().IsJoin()) {
        Pages().PushView(UIConfig::UIRacePage, UIRacePageVo{});
    } else {
        Pages().PushView(UIConfig::UIRaceJoinPage, UIVo{});
    }
}
