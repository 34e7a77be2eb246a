/*
 * Offers the ad-free packs on the home page until one is owned. It hides at once when a purchase
 * event names either pack, while IsValid decides whether it belongs on the page at all. A tap
 * opens the pack page.
 */
#include "shop/noads/HomeNoAdsBtn.h"

#include "foundation/language/LanguageManager.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/progress/LevelController.h"
#include "shop/purchase/ShopController.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(HomeNoAdsBtn);

namespace {

constexpr int kTitle = 29104;

}  // namespace

void HomeNoAdsBtn::Init() {
    HomeBtn::Init();
    Bus().Register(Shop_BuyCharge, this, [this](const Payload& bought) {
        if (!bought.Is<ShopController::Row>()) return;
        const int id = bought.As<ShopController::Row>()->id;
        if (id == ShopController::kNoAdsWeek || id == ShopController::kNoAdsForever) node->SetActive(false);
    });
    OnLanguageChanged();
}

// From the first level that shows interstitials on.
bool HomeNoAdsBtn::IsValid() {
    if (ShopController::instance().IsNotAD()) return false;
    const std::vector<int>& rule = GlobalConfig::InterInfo();
    // The level must exceed the rule's first number: with 5, the button starts at level 6. An
    // empty rule keeps it away.
    return !rule.empty() && LevelController::instance().LevelId() > rule.front();
}

void HomeNoAdsBtn::OnBtnClick() { Pages().PushView(UIConfig::GetId(UIConfig::UINoAdPackPage)); }

void HomeNoAdsBtn::OnLanguageChanged() {
    if (text) text->SetText(Localised(kTitle));
}
