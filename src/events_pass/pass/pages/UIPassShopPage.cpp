/*
 * Puts the basic pass, the high pass and the upgrade on one page, each button tied to its own shop
 * row. InitEvent finds the parts by name, sets texts and prices and subscribes to the pass clock;
 * InitView then settles the buttons and the time left. A purchase goes through BuyPassRow, whose
 * callback closes the page and refreshes the buttons a little later. Which buttons show depends on
 * the saved purchase flags alone.
 */
#include "events_pass/pass/pages/UIPassShopPage.h"

#include "engine/tween/Tweens.h"
#include "events_pass/pass/PassController.h"
#include "events_pass/pass/pages/PassPageTypes.h"
#include "events_pass/pass/pages/PassPurchase.h"
#include "foundation/language/LanguageManager.h"
#include "shop/purchase/ShopController.h"

REGISTER_COMPONENT(UIPassShopPage);

namespace {

/// Seconds after a purchase before the buttons follow it.
constexpr float kRefreshDelay = 0.5f;

PassController& Pass() { return PassController::instance(); }

/// The labels and their texts; the prices are filled from the shop.
constexpr std::pair<const char*, int> kTexts[] = {
    {"l1", 7048}, {"l2", 9039}, {"l3", 9040}, {"l5", 7052}, {"r1", 7049},
    {"r2", 9039}, {"r3", 9040}, {"r4", 9041}, {"r5", 9042},
};
// These are the ids the buttons buy with, so a label shows the price of the row that is sold: "l4"
// belongs to BasicBtn, "r6" to UpgradeBtn and "r7" to HighBtn.
constexpr std::pair<const char*, int> kPrices[] = {
    {"l4", PassController::kBasicPassShopId},
    {"r6", PassController::kUpgradePassShopId},
    {"r7", PassController::kHighPassShopId},
};

}  // namespace

void UIPassShopPage::InitEvent() {
    std::vector<std::string> names{"closeBtn", "BasicBtn", "HighBtn", "UpgradeBtn", "Time"};
    // The names come from the two tables, so a label added to a table is looked up and filled
    // without a change here.
    for (const auto& [name, id] : kTexts) names.emplace_back(name);
    for (const auto& [name, id] : kPrices) names.emplace_back(name);
    InitUIComponents(names);
    closeBtn = GetUIComponent<AButton>("closeBtn");
    basicBtn = GetUIComponent<AButton>("BasicBtn");
    highBtn = GetUIComponent<AButton>("HighBtn");
    upgradeBtn = GetUIComponent<AButton>("UpgradeBtn");
    timeText = GetUIComponent<Label>("Time");

    closeBtn->SetClickCallback([this] { Close(); });
    basicBtn->SetClickCallback([this] { BuyPass(PassController::kBasicPassShopId); });
    highBtn->SetClickCallback([this] { BuyPass(PassController::kHighPassShopId); });
    upgradeBtn->SetClickCallback([this] { BuyPass(PassController::kUpgradePassShopId); });
    for (const auto& [name, id] : kTexts) LanguageManager::instance->RegisterLabelText(GetUIComponent<Label>(name), id);
    for (const auto& [name, id] : kPrices)
        GetUIComponent<Label>(name)->SetText(ShopController::instance().GetFromPrice(id));
    Pass().OnTimeChane.Add(this, [this] { OnPassTimeChane(); });
}

void UIPassShopPage::InitView() {
    RefreshButtons();
    // The time is written here as well, so the label does not wait for the next change of the
    // clock.
    OnPassTimeChane();
}

void UIPassShopPage::RemoveView() {
    UIBase::RemoveView();
    Bus().unRegister(this);
}

// The upgrade is for a player who holds the basic pass and nothing higher; the high pass only for one who holds none.
void UIPassShopPage::RefreshButtons() {
    const PassData& data = Pass().passData();
    // With no flag set, the basic and the high button show. Once IsBuyPass alone is set, both go
    // and the upgrade takes their place; with IsBuyHeightPass or IsBuyUpgratePass set too, no
    // button is left.
    basicBtn->node->SetActive(!data.IsBuyPass);
    highBtn->node->SetActive(!data.IsBuyPass && !data.IsBuyHeightPass && !data.IsBuyUpgratePass);
    upgradeBtn->node->SetActive(data.IsBuyPass && !data.IsBuyHeightPass && !data.IsBuyUpgratePass);
}

void UIPassShopPage::BuyPass(int shopId) {
    BuyPassRow(*this, shopId, [this] {
        Close();
        Tweens::DelayedCall(this, kRefreshDelay, [this] { RefreshButtons(); });
    });
}

void UIPassShopPage::OnPassTimeChane() { timeText->SetText(PassCountdownText()); }
