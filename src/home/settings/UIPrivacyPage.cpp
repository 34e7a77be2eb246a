/*
 * Both buttons simply close the page; neither records that the policy was accepted.
 */
#include "home/settings/UIPrivacyPage.h"

#include "ui/controls/AButton.h"

REGISTER_COMPONENT(UIPrivacyPage);

void UIPrivacyPage::InitEvent() {
    UIBase::InitEvent();
    Child<AButton>("Panel/CloseBtn")->SetClickCallback([this] { Close(); });
    Child<AButton>("Panel/OkBtn")->SetClickCallback([this] { Close(); });
}
