/*
 * Stages the loading screen and the pages that end or interrupt a level, and shoots a named
 * picture of each. The pictures are the result, as no value is checked. Both tests call Start
 * first: the loading screen is made under the game's UI root, and the result pages are laid over a
 * running level.
 */
#include "events_pass/album/CollectTypes.h"
#include "foundation/settings/LevelGlobal.h"
#include "gameplay/progress/LevelEnums.h"
#include "gameplay/startup/GameManager.h"
#include "gameplay/startup/LoadingScreen.h"
#include "support/Gallery.h"

namespace {

TEST_P(Gallery, TheLoadingScreen) {
    Start();
    const Ref<AppEnterPage> screen = Make("use: app-enter", GameManager::instance->uiRoot)->Get<AppEnterPage>();
    screen->SetProgress(0.6f);
    Wait(2);
    Shoot("Loading");
}

// Over level 4, as each page would stand after a win of 54 screws or a full bar with three of four boxes done.
TEST_P(Gallery, TheResultPages) {
    GiveRecord("PlayerSaveData", {{"level", 4}, {"collectUnlockList", {1, 2}}, {"autoReview", 1}});
    Start();
    Do("until UIGamePage");
    Wait(4);
    Shoot("UIGamePage");
    // Set by hand in place of a played level, after the game page is up and before the first
    // result page is pushed.
    LevelGlobal::MaxNailNum = 54;
    LevelGlobal::CurrentMatchObjNum = 3;
    LevelGlobal::MaxMatchObjNum = 4;
    const auto showOver = [this](const char* page, Payload data, const std::string& picture) {
        Pages().PushView(page, std::move(data));
        Wait(1.2);
        Shoot(picture);
        // Closed again so that the next picture does not have this page beneath it.
        Pages().CloseView(page);
    };
    showOver(UIConfig::UIGameWinPage3, {}, "UIGameWinPage3");
    showOver(UIConfig::UIGameWinPage, {}, "UIGameWinPage");
    showOver(UIConfig::UIGameWinPage2, UICollectPageVo{2, [] {}, nullptr}, "UIGameWinPage2");
    showOver(UIConfig::UIGameRevivePage, std::vector<Payload>{ReviveType::UnlockMatchObj, FailType::FullNail},
             "UIGameRevivePage");
    showOver(UIConfig::UIGameRevivePage, std::vector<Payload>{ReviveType::ClearNail, FailType::FullNail},
             "UIGameRevivePageClear");
    showOver(UIConfig::UIGameFailPage, {}, "UIGameFailPage");
    showOver(UIConfig::UIGamePausePage, {}, "UIGamePausePage");
}

}  // namespace
