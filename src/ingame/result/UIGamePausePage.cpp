/*
 * Pauses the level while the page is open and offers to continue, restart or leave. InitView
 * publishes the pause and Close publishes its end, so the handlers that close the page need not
 * resume the level themselves.
 */
#include "ingame/result/UIGamePausePage.h"

#include "foundation/settings/LevelGlobal.h"
#include "gameplay/progress/LevelController.h"
#include "ingame/result/ResultPages.h"
#include "platform/analytics/GameTrackEvent.h"
#include "ui/controls/AButton.h"

REGISTER_COMPONENT(UIGamePausePage);

void UIGamePausePage::InitEvent() {
    Child<AButton>("Panel/Btns/BackBtn")->onClick.Add(this, [this] { OnBackBtnClick(); });
    Child<AButton>("Panel/Btns/RestartBtn")->onClick.Add(this, [this] { OnRestartBtnClick(); });
    Child<AButton>("Panel/Btns/ContinueBtn")->onClick.Add(this, [this] { OnContinueBtnClick(); });
    Child<AButton>("Panel/CloseBtn")->onClick.Add(this, [this] { OnContinueBtnClick(); });
}

void UIGamePausePage::InitView() { Bus().Publish(EventId_Game_LevelPause, true); }

void UIGamePausePage::Close() {
    UIBase::Close();
    Bus().Publish(EventId_Game_LevelPause, false);
}

void UIGamePausePage::OnRestartBtnClick() {
    Close();
    // Close has already published the end of the pause, so the restart doesn't begin in a paused
    // level.
    Bus().Publish(EventId_Game_LevelRestart);
}

void UIGamePausePage::OnBackBtnClick() {
    // May run later, from the confirmation page, so it is bound to the life of this page.
    const Action leave = WhileAlive([this] {
        Close();
        Bus().Publish(EventId_Game_LevelExit, LevelExitType::Exit);
        GameTrackEvent::TrackEvent("Level_lose", {{"level_id", LevelController::instance().LevelId()},
                                                  {"lose_type", 0},
                                                  {"level_progress", LevelController::LevelProgress()}});
    });
    // Only a collected puzzle piece calls for confirmation. Backing out does the same as the
    // continue button.
    if (LevelGlobal::IsCollectPuzzleCube) return ConfirmLeaving(leave, WhileAlive([this] { OnContinueBtnClick(); }));
    leave();
}
