/*
 * Offers one shop row with three ways out that all end in Close: a successful purchase, the return
 * button and the close button. InitEvent wires them along with the label's language text, and
 * InitView starts the animation.
 */
#include "shop/noads/UINoAdPanel.h"

#include "foundation/language/LanguageManager.h"
#include "foundation/tables/ConfigData.h"
#include "gameplay/progress/LevelController.h"
#include "shop/noads/NoAdsAnimation.h"

REGISTER_COMPONENT(UINoAdPanel);

namespace {

constexpr int kNoThanks = 7205;

}  // namespace

void UINoAdPanel::InitEvent() {
    Purchase_BtnText = Child<Label>("Panel/Purchase_Btn/Purchase_BtnText");
    Return_BtnText = Child<Label>("Panel/Return_Btn/Return_BtnText");
    Purchase_Btn = Child<PurchaseProp>("Panel/Purchase_Btn");
    chuiziSkel = Child<Animator>("Panel/chuiziSkel");

    Purchase_Btn->SetData(kShopId, kScene);
    Purchase_Btn->SetSuccessCB([this](const Game_ShopCfg&) { Close(); });
    OnClick("Panel/Return_Btn", [this] { Close(); });
    OnClick("Panel/closeBtn", [this] { Close(); });
    LanguageManager::instance->RegisterLabelText(Return_BtnText, kNoThanks);
}

void UINoAdPanel::InitView() {
    // The handle is not kept: unlike UINoAdPackPage, this page closes straight after a purchase
    // and has no last smash to make room for.
    RunWhileActive(NoAdsAnimation::Loop(chuiziSkel));
    LogManager::Log(fmt::format("弹出去广告弹窗{}", LevelController::instance().LevelId()));
}
