/*
 * Adds two links to the settings page, each with a label that follows the language. The licence
 * link opens the browser, while the privacy link opens a page in the game or the browser,
 * depending on the configured address.
 */
#include "home/settings/UIIOSSettingPage.h"

#include "foundation/language/LanguageManager.h"
#include "foundation/settings/GlobalConfig.h"
#include "foundation/util/SpareUtils.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(UIIOSSettingPage);

namespace {

constexpr int kLicenceText = 2014, kPrivacyText = 2015;

}  // namespace

void UIIOSSettingPage::InitEvent() {
    UISettingPage::InitEvent();
    LanguageManager::instance->RegisterLabelText(Child<Label>("Panel/TipsBtn/Text1"), kLicenceText);
    Child<AButton>("Panel/TipsBtn")->SetClickCallback([this] { OnTipsBtnClick(); });
    const Ref<Node> privacy = Child("Panel/Private");
    LanguageManager::instance->RegisterLabelText(privacy->GetInChildren<Label>(), kPrivacyText);
    privacy->Get<AButton>()->SetClickCallback([this] { OnReviewBtnClick(); });
}

void UIIOSSettingPage::OnReviewBtnClick() {
    // The two addresses are compared as they stand; only an exact match opens the page inside the
    // game.
    if (GlobalConfig::PrivacyPolicyUrl == GlobalConfig::OwnPrivacyPolicy)
        return Pages().PushView(UIConfig::UIPrivacyPage);
    Utils::OpenUrl(GlobalConfig::PrivacyPolicyUrl);
}

void UIIOSSettingPage::OnTipsBtnClick() { Utils::OpenUrl(GlobalConfig::LicenceAgreementUrl); }
