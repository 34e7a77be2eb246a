/*
 * Opens the gift page on a tap and redraws on the controller's update event; registering in
 * OnEnable and unregistering in OnDisable keeps one registration however often it is shown.
 */
#include "home/sidebar/HomeByteLeftBarBtn.h"

#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(HomeByteLeftBarBtn);

void HomeByteLeftBarBtn::InitEvent() {
    btn->SetClickCallback([this] { OnBtnClick(); });
    redDot->SetActive(false);
}

void HomeByteLeftBarBtn::OnEnable() {
    Bus().Register(EventId_Byte_LeftBarUpdate, this, [this] { UpdateUI(); });
    UpdateUI();
}

void HomeByteLeftBarBtn::OnDisable() { Bus().unRegister(this); }

void HomeByteLeftBarBtn::UpdateUI() { btn->node->SetActive(false); }

void HomeByteLeftBarBtn::OnBtnClick() { Pages().PushView(UIConfig::UIByteLeftBarPage); }
