/*
 * Invites the player to the daily race and names the level to reach, which the controller works
 * out from the present level while the race is not joined. Joining hands over to the controller,
 * which draws the opponents and opens the race page.
 */
#include "events_pass/race/pages/UIRaceJoinPage.h"

#include "events_pass/race/RaceController.h"
#include "foundation/language/LanguageManager.h"
#include "platform/analytics/GameTrackEvent.h"

REGISTER_COMPONENT(UIRaceJoinPage);

namespace {

constexpr int kDescText = 9301, kJoinText = 9302;

}  // namespace

void UIRaceJoinPage::InitEvent() {
    joinBtn = Child<AButton>("Panel/JoinBtn");
    closeBtn = Child<AButton>("Panel/CloseBtn");
    descText = Child<Label>("Panel/Desc");
    btnText = Child<Label>("Panel/JoinBtn/Text");
    joinBtn->SetClickCallback([this] { OnJoinBtnClick(); });
    closeBtn->SetClickCallback([this] { Close(); });
}

void UIRaceJoinPage::InitView() {
    descText->SetText(Localised(kDescText, RaceController::instance().GetRaceEndLevel()));
    btnText->SetText(Localised(kJoinText));
}

void UIRaceJoinPage::OnJoinBtnClick() {
    // The invitation closes before RaceJoin opens the next page.
    Close();
    RaceController::instance().RaceJoin();
    GameTrackEvent::TrackEvent("Event_01_join");
}
