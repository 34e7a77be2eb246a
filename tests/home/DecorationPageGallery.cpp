#include "foundation/inventory/ItemController.h"
#include "home/decoration/BuildHomeController.h"
#include "support/Gallery.h"

namespace {

/// The decoration page over the first house: building, with nothing left to spend, and a finished house's panel.
TEST_P(Gallery, TheDecorationPage) {
    GiveRecord("PlayerSaveData", {{"level", 40}, {"itemDic", {{"6", 120}}}});
    Start();
    BuildHomeController& houses = BuildHomeController::instance();
    houses.ShowHome();
    ASSERT_TRUE(driver->WaitUntil([&] { return houses.LoadFinish(); }));
    Pages().PushView(UIConfig::UIBuildHomePage);
    Do("until UIBuildHomePage");
    driver->Wait(0.6);
    Shoot("UIBuildHomePage");

    Pages().CloseView(UIConfig::UIBuildHomePage);
    ItemController::instance().UseItem(ItemId::Nutsert, 120);
    Pages().PushView(UIConfig::UIBuildHomePage);
    driver->Wait(0.6);
    Shoot("UIBuildHomePage-NoNuts");

    Pages().GetUI(UIConfig::UIBuildHomePage)->node->FindByName("BuildHomeRewardPage")->SetActive(true);
    driver->Wait(0.4);
    Shoot("UIBuildHomePage-Finished");
}

}  // namespace
