/*
 * Gives the home button its countdown and its shop row, and opens the starter pack's page on a
 * click.
 */
#include "shop/starter/StarterPackBtn.h"

#include "foundation/tables/ConfigData.h"
#include "shop/purchase/ShopController.h"
#include "shop/starter/StarterPackController.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(StarterPackBtn);

void StarterPackBtn::Init() {
    HomeBtn::Init();
    if (countDownText) countDownText->StartCountdown(StarterPackController::instance().GetStarterPackStampEnd());
    shopCfg = ConfigData::game_shop->GetById(StarterPackController::kShopId);
}

// The row is tested first because CheckCanBuy takes it by reference; without a row the button is
// not valid.
bool StarterPackBtn::IsValid() { return shopCfg && ShopController::instance().CheckCanBuy(*shopCfg); }

void StarterPackBtn::OnBtnClick() { Pages().PushView(UIConfig::UIStarterPackPage); }
