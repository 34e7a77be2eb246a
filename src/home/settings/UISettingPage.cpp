/*
 * Finds the page's controls by their scene paths, shows the saved settings in them and writes each
 * switch tap back to the save. InitEvent wires the buttons, and InitView then fetches the saved
 * record that UpdateUI draws from, so no redraw may come before InitView. The switch handlers
 * share one course: flip the field in the record, redraw the page from it, then save. The
 * remaining buttons close the page or push another one over it.
 */
#include "home/settings/UISettingPage.h"

#include "events_pass/profile/ProfileController.h"
#include "events_pass/skins/SkinController.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(UISettingPage);

void UISettingPage::Switch::Show(bool isOn) const {
    on->SetActive(isOn);
    off->SetActive(!isOn);
}

// Item 2, for example, is looked up at "Panel/Group/Item2/Btn". The button's first two children
// must be the on look and the off look, in that order, or the switch shows the reverse of its
// setting.
UISettingPage::Switch UISettingPage::BindSwitch(int item, Action onClick) {
    const Ref<AButton> button = Child<AButton>(fmt::format("Panel/Group/Item{}/Btn", item));
    button->SetClickCallback(std::move(onClick));
    return {button, button->node->Child(0), button->node->Child(1)};
}

void UISettingPage::InitEvent() {
    UIBase::InitEvent();
    closeBtn = Child<AButton>("Panel/CloseBtn");
    musicBtn = BindSwitch(1, [this] { OnMusicBtnClick(); });
    soundBtn = BindSwitch(2, [this] { OnSoundBtnClick(); });
    vibrateBtn = BindSwitch(3, [this] { OnVibrateBtnClick(); });
    rotateBtn = BindSwitch(4, [this] { OnRotateBtnClick(); });
    editProfileBtn = Child<AButton>("Panel/Profile/btn_edit");
    editProfileHead = Child<AButton>("Panel/Profile/Image_head");
    const Ref<Node> nameNode = Child("Panel/Profile/txt_uname");
    txt_username = nameNode->GetInChildren<Label>();
    // The label may be absent from the scene, and UpdateUI sets its text without a check, so one
    // is added here.
    if (!txt_username) txt_username = nameNode->Add<Label>();
    languageBtn = Child<AButton>("Panel/Language");
    reviewBtn = Child<AButton>("Panel/Review");

    closeBtn->SetClickCallback([this] { OnCloseBtnClick(); });
    editProfileBtn->SetClickCallback([this] { OnEditProfile(); });
    editProfileHead->SetClickCallback([this] { OnEditProfileHead(); });
    languageBtn->node->SetActive(true);
    languageBtn->SetClickCallback([this] { OnLanguageBtnClick(); });
    reviewBtn->SetClickCallback([this] { OnReviewBtnClick(); });
    // A new skin changes the head picture, which is drawn as part of UpdateUI.
    Bus().Register(EventId_Skin_SetCurrentSkinId, this, [this] { UpdateUI(); });
}

void UISettingPage::InitView() {
    // Points at the saved record itself, not at a copy, so a field flipped by a handler is the one
    // that SaveData writes.
    playerSaveData = &Saved<PlayerSaveData>();
    UpdateUI();
}

void UISettingPage::UpdateUI() {
    musicBtn.Show(playerSaveData->openMusic);
    soundBtn.Show(playerSaveData->openSound);
    vibrateBtn.Show(playerSaveData->openVibrate);
    rotateBtn.Show(playerSaveData->openRorate);
    txt_username->SetText(ProfileController::instance().UserId());
    ShowHead();
}

void UISettingPage::ShowHead() {
    ShowSkinIcon(editProfileHead->node->Get<Image>(), SkinController::instance().CurrentSkinId());
}

// The audio manager is told before the event goes out, because the event carries the manager's own
// answer from Music(). Published earlier, it would still carry the state from before the tap.
void UISettingPage::OnMusicBtnClick() {
    playerSaveData->openMusic = !playerSaveData->openMusic;
    AudioManager::instance().SetMusic(playerSaveData->openMusic);
    Bus().Publish(EventId_ChangeBGMState, AudioManager::instance().Music());
    UpdateUI();
    playerSaveData->SaveData();
}

void UISettingPage::OnSoundBtnClick() {
    playerSaveData->openSound = !playerSaveData->openSound;
    AudioManager::instance().SetSound(playerSaveData->openSound);
    UpdateUI();
    playerSaveData->SaveData();
}

// Unlike music and sound, this setting is handed to no manager: the saved field is all that
// changes.
void UISettingPage::OnVibrateBtnClick() {
    playerSaveData->openVibrate = !playerSaveData->openVibrate;
    UpdateUI();
    playerSaveData->SaveData();
}

void UISettingPage::OnRotateBtnClick() {
    playerSaveData->openRorate = !playerSaveData->openRorate;
    UpdateUI();
    playerSaveData->SaveData();
}

void UISettingPage::OnLanguageBtnClick() { Pages().PushView(UIConfig::UILanguagePage); }
void UISettingPage::OnReviewBtnClick() { Pages().PushView(UIConfig::UIReviewPage); }
void UISettingPage::OnEditProfile() { Pages().PushView(UIConfig::UIEditProfilePage); }
void UISettingPage::OnEditProfileHead() { Pages().PushView(UIConfig::UISkinPage); }
