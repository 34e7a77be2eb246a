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

TEST_P(Gallery, TheSmallShop) {
    Start();
    Pages().PushView(UIConfig::UIShopPage);
    Do("until UIShopPage");
    Wait(1.2);
    Shoot("UIShopPage");
}

}  // namespace
