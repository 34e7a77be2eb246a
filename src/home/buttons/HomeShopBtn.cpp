/*
 * Opens the shop from the home page, showing a red dot from creation until a tap and setting its
 * title at creation and on each language change.
 */
#include "home/buttons/HomeShopBtn.h"

#include "foundation/language/LanguageManager.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(HomeShopBtn);

namespace {

constexpr int kShopTitle = 7209;

}  // namespace

void HomeShopBtn::OnCreate() {
    if (redDot) redDot->SetActive(true);
    OnLanguageChanged();
}

void HomeShopBtn::OnBtnClick() {
    Pages().PushView(UIConfig::UIShopFullPage);
    if (redDot) redDot->SetActive(false);
}

void HomeShopBtn::OnLanguageChanged() {
    if (shopTitle) shopTitle->SetText(Localised(kShopTitle));
}
