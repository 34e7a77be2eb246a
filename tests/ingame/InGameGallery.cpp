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
    driver->Wait(3);
    Shoot("GameTutorialTap");
}

TEST_P(Gallery, TheGetAPropPageAndTheBreakTips) {
    Start();
    Do("until UIGamePage");
    driver->Wait(4);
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
    Pages().CloseView(UIConfig::UIScrewGuidePage);
    Pages().PushView(UIConfig::UIScrewGuidePage, UIScrewGuidePageType::SwitchScrew);
    driver->Wait(2.6);
    Shoot("ScrewGuideSwitch");
}

}  // namespace
