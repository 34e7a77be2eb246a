#include "engine/canvas/ScrollRect.h"
#include "support/Gallery.h"
#include "ui/pages/UIManager.h"

namespace {

TEST_P(Gallery, TheShop) {
    Start();
    Pages().PushView(UIConfig::UIShopFullPage);
    Do("until UIShopFullPage");
    Wait(1.2);
    Shoot("UIShopFullPage");
    // Further down: the prop bundles and the nuts.
    const auto scroll = Pages().GetUI(UIConfig::UIShopFullPage)->node->Get<ScrollRect>("ScrollView");
    scroll->SetVerticalNormalizedPosition(0.45f);
    Wait(0.1);
    Shoot("UIShopFullPageMiddle");
    scroll->SetVerticalNormalizedPosition(0);
    Wait(0.1);
    Shoot("UIShopFullPageEnd");
}

// The home's edges slide away, the shop rises over the house alone, and the edges come back once it has gone.
TEST_P(Gallery, TheShopOverHome) {
    GiveRecord("PlayerSaveData", {{"level", 5}, {"guideDic", {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}}}});
    Start();
    ReachHomeWithNothingOverIt(2);
    Tap("UIHomePage/RightBottom/HomeShopBtn");
    Wait(0.2);
    Shoot("ShopOverHome1Clearing");
    Do("until UIShopFullPage");
    Wait(0.1);
    Shoot("ShopOverHome2Rising");
    Wait(1);
    Tap("UIShopFullPage/CloseBtn");
    Wait(0.2);
    Shoot("ShopOverHome3Returning");
    Wait(1);
    Shoot("ShopOverHome4Back");
}

TEST_P(Gallery, TheSmallShop) {
    Start();
    Pages().PushView(UIConfig::UIShopPage);
    Do("until UIShopPage");
    Wait(1.2);
    Shoot("UIShopPage");
}

}  // namespace
