/*
 * Shows either the way to the side bar or the collect button, by the controller's flag for this
 * run, and redraws on its update event. Collecting gives the item, counts it, then closes the
 * page.
 */
#include "home/sidebar/UIByteLeftBarPage.h"

#include "home/sidebar/ByteLeftBarController.h"
#include "ui/reward/RewardHelper.h"

REGISTER_COMPONENT(UIByteLeftBarPage);

void UIByteLeftBarPage::InitEvent() {
    UIBase::InitEvent();
    Bus().Register(EventId_Byte_LeftBarUpdate, this, [this] { UpdateUI(); });
    closeBtn = Child<AButton>("Panel/CloseBtn");
    gotoLeftBarBtn = Child<AButton>("Panel/GoBtn");
    collectBtn = Child<AButton>("Panel/CollectBtn");
    closeBtn->SetClickCallback([this] { OnCloseBtnClick(); });
    gotoLeftBarBtn->SetClickCallback([this] { GotoBtnClick(); });
    collectBtn->SetClickCallback([this] { CollectBtnClick(); });
}

void UIByteLeftBarPage::UpdateUI() {
    const bool entered = ByteLeftBarController::instance().IsLeftBarEnter();
    gotoLeftBarBtn->node->SetActive(!entered);
    collectBtn->node->SetActive(entered);
}

void UIByteLeftBarPage::CollectBtnClick() {
    RewardHelper::OnReward({{kGiftItem, kGiftCount}}, kChest, "");
    UiData->IsDestroy = true;
    // SetCollect publishes the update event that this page listens to, so it comes before Close.
    ByteLeftBarController::instance().SetCollect();
    Close();
}
