/*
 * Takes pictures of the game page, its intro and tutorial, the prop offer and the screw stories.
 * Most are taken at a fixed time after a step, so a change in an animation's length calls for a
 * look at the waits here.
 */
#include "foundation/settings/BMSConfig.h"
#include "ingame/props/PropTypes.h"
#include "ingame/tutorial/UIScrewGuidePage.h"
#include "support/Gallery.h"

namespace {

TEST_P(Gallery, TheGamePageWithItsTutorial) {
    GiveRecord("PlayerSaveData", {{"itemDic", {{"2", 3}}}});
    Start();
    Do("until UIGamePage");
    driver->Wait(0.9);
    Shoot("GameIntro");
    // Together with the wait above this makes 3.9 s, past the intro.
    driver->Wait(3);
    Shoot("GameTutorialTap");
}

// The intro's card for counts of one, two and three digits: grown in, and as its screw sets off for the pill.
TEST_P(Gallery, TheIntroCards) {
    GiveRecord("PlayerSaveData", {{"level", 2}});
    GiveRecord("PuzzleData", {{"isFirst", false}});  // the puzzle's story has been read
    Start();
    Do("until UIGamePage");
    for (const int level : {1, 12, 60}) {
        Do(fmt::format("level {}", level));
        driver->Wait(1.4);
        Shoot(fmt::format("GameIntro{}", level));
        // The second picture follows 1.85 s after the level was loaded.
        driver->Wait(0.45);
        Shoot(fmt::format("GameIntro{}Flying", level));
        // Brings the total to 4.25 s, so that the intro is over before the next level starts its
        // own.
        driver->Wait(2.4);
    }
}

TEST_P(Gallery, TheGetAPropPageAndTheBreakTips) {
    Start();
    Do("until UIGamePage");
    driver->Wait(4);
    // The save holds no break prop, so the tap leads to the offer and not straight to the tips.
    Tap("UIGamePage/Bottom/Break");
    Do("until UIGamePropPage");
    driver->Wait(0.6);
    Shoot("GamePropPage");
    Tap("UIGamePropPage/Panel/Content/Ad/Btn");
    driver->Wait(0.6);
    Shoot("GameBreakTips");
}

TEST_P(Gallery, TheSpecialScrewStories) {
    Start();
    Do("until UIGamePage");
    Pages().PushView(UIConfig::UIScrewGuidePage, UIScrewGuidePageType::FrozenScrew);
    driver->Wait(2.2);
    Shoot("ScrewGuideFrozen");
    // Both stories live on one page, so it is closed before it is opened with the other type.
    Pages().CloseView(UIConfig::UIScrewGuidePage);
    Pages().PushView(UIConfig::UIScrewGuidePage, UIScrewGuidePageType::SwitchScrew);
    driver->Wait(2.6);
    Shoot("ScrewGuideSwitch");
}

}  // namespace
