/*
 * Fills in the level number, hides the next button at the last level, plays the win sound and then
 * offers the review from a coroutine, so the page is not held up by the wait.
 */
#include "ingame/result/UIGameWinPage.h"

#include "engine/canvas/Label.h"
#include "gameplay/progress/LevelController.h"
#include "ingame/result/WinRules.h"
#include "platform/sdk/OrvaneSDK.h"
#include "ui/controls/AButton.h"

REGISTER_COMPONENT(UIGameWinPage);

namespace {

constexpr float kReviewDelaySeconds = 0.2f;

}  // namespace

void UIGameWinPage::InitEvent() {
    WinRules::BindNextAndHome(*this);
    Child<AButton>("ShareBtn")->onClick.Add(this, [] { OrvaneSDK::instance().Share(); });
}

void UIGameWinPage::InitView() {
    // LevelId is already the level to play next: at 8, the title names level 7.
    Child<Label>("Panel/LevelNumber/Text")->SetText(LevelTitle(LevelController::instance().LevelId() - 1));
    Child("Panel/Group/NextBtn")->SetActive(!LevelController::instance().IsMaxLevel());
    Bus().Publish(EventId_PlayAudio, "GameWin");
    Run(ReviewLater());
}

Task UIGameWinPage::ReviewLater() {
    co_await RealSeconds(kReviewDelaySeconds);
    OfferReview(LevelController::instance().LevelId() - 1);
}
