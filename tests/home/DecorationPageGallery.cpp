#include "foundation/events/PubSubManager.h"
#include "foundation/inventory/ItemController.h"
#include "gameplay/progress/LevelEnums.h"
#include "home/decoration/BuildHomeController.h"
#include "support/Gallery.h"

namespace {

/// The decoration page over the first house: building, with nothing left to spend, and a finished house's panel.
TEST_P(Gallery, TheDecorationPage) {
    GiveRecord("PlayerSaveData", {{"level", 40}, {"itemDic", {{"6", 120}}}});
    Start();
    ReachHomeWithNothingOverIt(1);
    Tap("UIHomePage/Bottm/HomeBuildBtn");
    Do("until UIBuildHomePage");
    driver->Wait(0.6);
    Shoot("UIBuildHomePage");

    Tap("UIBuildHomePage/BackBtn");
    ItemController::instance().UseItem(ItemId::Nutsert, 120);
    driver->Wait(1);
    Tap("UIHomePage/Bottm/HomeBuildBtn");
    Do("until UIBuildHomePage");
    driver->Wait(0.6);
    Shoot("UIBuildHomePage-NoNuts");

    Tap("UIBuildHomePage/NextBtn");
    driver->Wait(0.8);
    Shoot("UIBuildHomePage-NextHouse");
    Tap("UIBuildHomePage/LastBtn");
    driver->Wait(0.8);

    Pages().GetUI(UIConfig::UIBuildHomePage)->node->FindByName("BuildHomeRewardPage")->SetActive(true);
    driver->Wait(0.4);
    Shoot("UIBuildHomePage-Finished");
}

/// The home page with its build button and the bubble over the house's next step, then locked for a new player.
TEST_P(Gallery, TheHomeBuildButton) {
    GiveRecord("PlayerSaveData", {{"level", 40}, {"itemDic", {{"6", 12}}}});
    GiveRecord("BuildHomeData", {{"_buildHomeDataProesses", Json::array({{{"Group", 1}, {"BuildId", 3}}})}});
    Start();
    Pages().PushView(UIConfig::UIHomePage);
    Do("until UIHomePage");
    driver->Wait(1.5);
    CloseTheWeeklyTasksIfShown();
    Shoot("UIHomePage-Build");
}

TEST_P(Gallery, TheHomeBuildButtonLocked) {
    GiveRecord("PlayerSaveData", {{"level", 3}});
    Start();
    Do("until UIGamePage");
    Bus().Publish(EventId_Game_LevelExit, LevelExitType::None);
    Do("until UIHomePage");
    driver->Wait(1.5);
    Shoot("UIHomePage-BuildLocked");
}

}  // namespace
