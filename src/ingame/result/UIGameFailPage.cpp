/*
 * Shows how far a lost level got and sends the player on. InitView reads the progress once and
 * uses it for the marker, the bar and the percentage, so the three agree. The restart and back
 * buttons close the page and then publish an event that leaves the level change to its listeners,
 * while sharing keeps the page open.
 */
#include "ingame/result/UIGameFailPage.h"

#include "engine/tween/Tweens.h"
#include "events_pass/skins/SkinController.h"
#include "gameplay/progress/LevelController.h"
#include "ingame/result/WinRules.h"
#include "platform/sdk/OrvaneSDK.h"
#include "ui/controls/AButton.h"

REGISTER_COMPONENT(UIGameFailPage);

namespace {

constexpr float kMarkerSeconds = 1;

}  // namespace

void UIGameFailPage::InitEvent() {
    progressBg = Child("Panel/Progress/Bg");
    progressIcon = Child("Panel/Progress/Bg/Icon");
    iconImg = Child<Image>("Panel/Progress/Bg/Icon/Avatar");
    progressText = Child<Label>("Panel/Progress/Bg/Icon/Num");
    levText = Child<Label>("Panel/TxtLev");
    Child<AButton>("Panel/RestartBtn")->onClick.Add(this, [this] { OnRestartBtnClick(); });
    Child<AButton>("Panel/BackBtn")->onClick.Add(this, [this] { OnBackBtnClick(); });
    Child<AButton>("ShareBtn")->onClick.Add(this, [] { OnShareBtnClick(); });
}

void UIGameFailPage::InitView() {
    const float p = LevelController::LevelProgress();
    const float width = progressBg->Size().x;
    // The marker's x is measured from the middle of the bar, so it starts at the left end. With a
    // width of 400 and a progress of 0.25 it moves from -200 to -100.
    progressIcon->SetLocalPosition({-width / 2, progressIcon->LocalPosition().y, 0});
    Tweens::LocalMoveX(progressIcon, -width / 2 + p * width, kMarkerSeconds);
    // Emptied first so that the fill starts from zero and runs beside the marker for the same
    // second.
    Child<Image>("Panel/Progress/Bg/Fill")->fillAmount = 0;
    Tweens::Fill(Child<Image>("Panel/Progress/Bg/Fill"), p, kMarkerSeconds);
    progressText->SetText(fmt::format("{:.0f}%", p * 100));
    levText->SetText(LevelTitle(LevelController::instance().LevelId()));
    ShowSkinIcon(iconImg, SkinController::instance().CurrentSkinId());
    Bus().Publish(EventId_PlayAudio, "GameLose");
}

void UIGameFailPage::OnRestartBtnClick() {
    Close();
    Bus().Publish(EventId_Game_LevelRestart);
}

void UIGameFailPage::OnBackBtnClick() {
    Close();
    Bus().Publish(EventId_Game_LevelExit, LevelExitType::Fail);
}

void UIGameFailPage::OnShareBtnClick() { OrvaneSDK::instance().Share(); }
