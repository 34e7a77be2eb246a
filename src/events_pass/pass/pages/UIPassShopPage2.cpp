/*
 * Sells a single pass, chosen by the current theme. InitEvent wires the buttons and the three
 * fixed lines once, while InitView fills in the name, the price and the picture. Display and
 * purchase both take their shop row from ShopRowOf, so a change of the mapping reaches both.
 */
#include "events_pass/pass/pages/UIPassShopPage2.h"

#include "events_pass/pass/PassController.h"
#include "events_pass/pass/pages/PassPurchase.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/tables/ConfigData.h"
#include "shop/purchase/ShopController.h"

REGISTER_COMPONENT(UIPassShopPage2);

namespace {

/// What the pass opens, in three lines.
constexpr int kLine1Text = 9045, kLine2Text = 9043, kLine3Text = 9044;

}  // namespace

const std::map<int, int> UIPassShopPage2::themeShops{{1, PassController::kBasicPassShopId},
                                                     {2, PassController::kHighPassShopId}};

int UIPassShopPage2::ShopRowOf(int theme) {
    // ShopRowOf(2) finds the high pass; ShopRowOf(3) finds no entry and falls back to the basic
    // pass.
    const auto found = themeShops.find(theme);
    return found != themeShops.end() ? found->second : PassController::kBasicPassShopId;
}

void UIPassShopPage2::InitEvent() {
    InitUIComponents({"closeBtn", "BuyBtn", "BuyBtnText", "text1", "text2", "text3"});
    closeBtn = GetUIComponent<AButton>("closeBtn");
    BuyBtn = GetUIComponent<AButton>("BuyBtn");
    BuyBtnText = GetUIComponent<Label>("BuyBtnText");
    closeBtn->SetClickCallback([this] { Close(); });
    BuyBtn->SetClickCallback([this] { BuyPass(); });
    // One entry has to spell out std::pair, since braces alone would give the loop no element
    // type.
    for (const auto& [name, id] : {std::pair{"text1", kLine1Text}, {"text2", kLine2Text}, {"text3", kLine3Text}}) {
        LanguageManager::instance->RegisterLabelText(GetUIComponent<Label>(name), id);
    }
}

// The name, the price and the picture follow the theme of each open, so that the page sells what it shows.
void UIPassShopPage2::InitView() {
    const int theme = PassController::instance().PassTheme();
    const auto row = ConfigData::game_shop->GetById(ShopRowOf(theme));
    // The row's Name holds a text id written as digits, hence the conversion; a name that does not
    // start with a number would give 0.
    LanguageManager::instance->RegisterLabelText(Child<Label>("Panel/Title/Text"), std::atoi(row->Name.c_str()));
    BuyBtnText->SetText(ShopController::instance().GetFromPrice(row->id));
    for (const Ref<Node>& art : node->Find("Panel/Themes")->Children()) {
        // For theme 2 only the child named "Theme2" stays visible; a theme without a picture of
        // its own leaves them all hidden.
        art->SetActive(art->name == fmt::format("Theme{}", theme));
    }
}

void UIPassShopPage2::RemoveView() {
    UIBase::RemoveView();
    Bus().unRegister(this);
}

void UIPassShopPage2::BuyPass() {
    BuyPassRow(*this, ShopRowOf(PassController::instance().PassTheme()), [this] { Close(); });
}
