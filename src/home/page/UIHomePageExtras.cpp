// Operations of the home page that nothing in the game calls: the start button does the starting.
#include "gameplay/progress/LevelController.h"
#include "home/decoration/BuildHomeController.h"
#include "home/page/UIHomePage.h"

namespace {

constexpr int kStarterPopupFrom = 10, kStarterPopupEvery = 5;

}  // namespace

void UIHomePage::OnStartBtnClick() {
    if (LevelController::instance().IsMaxLevel()) return;
    Bus().Publish(EventId_Game_LevelStart);
    BuildHomeController::instance().CloseHome();
    Close();
}

bool UIHomePage::ShouldShowStarterPopup(int currentLevel) {
    return currentLevel >= kStarterPopupFrom && (currentLevel - kStarterPopupFrom) % kStarterPopupEvery == 0;
}
