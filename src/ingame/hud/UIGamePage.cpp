#include "ingame/hud/UIGamePage.h"

#include "foundation/audio/AudioConfig.h"
#include "gameplay/progress/LevelController.h"
#include "gameplay/startup/GameManager.h"
#include "ingame/result/WinRules.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(UIGamePage);

void UIGamePage::InitEvent() {
    titleText = Child<Label>("Top/Title/Text");
    Child<AButton>("Top/PauseBtn")->onClick.Add(this, [] { Pages().PushView(UIConfig::UIGamePausePage); });
    Bus().Register(EventId_Game_LevelRestart, this, [this] { InitUI(); });
    Bus().Register(EventId_Game_LevelNext, this, [this] { InitUI(); });
}

void UIGamePage::InitView() {
    if (GameManager::instance) GameManager::instance->CurrentBGM = AudioConfig::BGM;
    Bus().Publish(EventId_ChangeBGMState, true);
    InitUI();
    if (!std::exchange(loadingDone, true)) Bus().Publish(EventId_Loading_SetProgress, 1.0f);
}

void UIGamePage::InitUI() { titleText->SetText(LevelTitle(LevelController::instance().LevelId())); }
