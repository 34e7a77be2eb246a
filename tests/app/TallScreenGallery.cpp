#include "events_pass/pass/PassController.h"
#include "gameplay/level/rules/LevelManager.h"
#include "support/Gallery.h"
#include "ui/pages/UIManager.h"

namespace {

/// The tallest phones we lay out for: the pages are drawn for 750 wide and must fill the height that is left over.
constexpr const char* kTallScreen = "750x1624";
constexpr int kLevel = 40;

/// Home buttons and the page each of them opens.
constexpr std::array<std::pair<const char*, const char*>, 5> kOpened = {{
    {"Top/SettingBtn", "UISettingPage"},
    {"RightBottom/HomeShopBtn", "UIShopFullPage"},
    {"LeftTop/HomePassBtn/Tile", "UIPassPage"},
    {"LeftTop/HomeWeeklyTaskBtn/Tile", "UIWeeklyTaskPage"},
    {"LeftTop/PuzzleBtn/Tile", "UIPuzzlePage"},
}};

}  // namespace

TEST_P(Gallery, OnATallScreen) {
    GiveRecord("PlayerSaveData", {{"level", kLevel}, {"autoReview", 1}});
    Start({"--size", kTallScreen});
    PassController::instance().ActivatePassEvent();
    ReachHomeWithNothingOverIt(3);
    Shoot("Tall-UIHomePage");

    for (const auto& [button, page] : kOpened) {
        SCOPED_TRACE(page);
        Tap(std::string("UIHomePage/") + button);
        const bool shop = std::string(page) == UIConfig::UIShopFullPage;
        // The shop waits for the home's edges to slide away.
        if (shop) {
            Wait(0.2);
            Shoot("Tall-ShopOverHomeClearing");
        }
        Do(std::string("until ") + page);
        Wait(1.5);
        Shoot(std::string("Tall-") + page);
        Pages().CloseView(page);
        Wait(1);
        if (shop) Shoot("Tall-ShopOverHomeBack");
    }

    Tap("UIHomePage/Bottm/HomeStartBtn");
    Do("until UIGamePage");
    ASSERT_TRUE(driver->WaitUntil([] { return LevelManager::instance && !LevelManager::instance->isPause; }, 10));
    Wait(1.2);
    Shoot("Tall-GameIntro");
    Wait(2.1);
    ReadThePuzzleStoryIfShown();
    Shoot("Tall-UIGamePage");

    // The win page as its piggy coins fly.
    Pages().PushView(UIConfig::UIGameWinPage3);
    Do("until UIGameWinPage3");
    Wait(1.3);
    Shoot("Tall-UIGameWinPage3");
}
