/*
 * Checks the name while it is being typed. Each change is filtered, measured, given a tip and
 * written back to the field, and the confirm button then follows the field's text. Confirming
 * passes that text to the profile, closes the page and publishes an event.
 */
#include "home/settings/UIEditProfilePage.h"

#include "engine/tween/Tweens.h"
#include "events_pass/profile/ProfileController.h"
#include "foundation/language/LanguageManager.h"
#include "home/settings/PlayerName.h"

REGISTER_COMPONENT(UIEditProfilePage);

namespace {

constexpr int kNoTip = 0, kTipEmpty = 8025, kTipShort = 8024;
constexpr float kPopSeconds = 0.2f;

}  // namespace

void UIEditProfilePage::InitEvent() {
    UIBase::InitEvent();
    editNode = Child("Profile");
    editName = Child<InputField>("Profile/editName");
    btnConfirm = Child<AButton>("Profile/btn_confirm");
    editClose = Child<AButton>("Profile/btn_close");
    txt_tips = Child<Label>("Profile/txt_tips");
    btnConfirm->SetClickCallback([this] { ConfirmEdit(); });
    editClose->SetClickCallback([this] { HideEditView(); });
    editName->onValueChanged.Add(this, [this](const std::string& text) { OneditChange(text); });
}

void UIEditProfilePage::ShowTip(int id) {
    tipId = id;
    // The callback reads tipId when it runs, not when it is registered, so the id has to be stored
    // first.
    LanguageManager::instance->RegisterLabelText(
        txt_tips, [this] { txt_tips->SetText(tipId == kNoTip ? "" : LanguageManager::GetLanguageTxt(tipId)); });
}

void UIEditProfilePage::OneditChange(const std::string& text) {
    std::string name = PlayerName::Filter(text);
    // The length is taken after filtering: "a b" counts as two and gets the short tip, and blanks
    // alone count as empty.
    const size_t length = PlayerName::Length(name);
    if (length == 0) {
        ShowTip(kTipEmpty);
    } else if (length < PlayerName::kMinLength) {
        ShowTip(kTipShort);
    } else {
        name = PlayerName::Cut(name, PlayerName::kMaxLength);
        ShowTip(kNoTip);
    }
    // Filtering and cutting a finished name changes nothing, so a further pass over this text
    // gives the same result.
    editName->SetText(name);
    // This must follow SetText, because the check reads the field and not the local name.
    CheckValid();
}

void UIEditProfilePage::CheckValid() {
    btnConfirm->interactable = PlayerName::Length(editName->GetText()) >= PlayerName::kMinLength;
}

void UIEditProfilePage::ConfirmEdit() {
    ProfileController::instance().SetUserId(editName->GetText());
    Close();
    Bus().Publish(EventId_Skin_SetCurrentSkinId);
}

void UIEditProfilePage::ShowEditView() {
    editNode->SetActive(true);
    editNode->SetLocalScale(1);
    const Ref<Node> panel = editNode->Find("Panel");
    // The panel starts at nothing so that the tween has something to grow from.
    panel->SetLocalScale(0);
    Tweens::Scale(panel, 1, kPopSeconds);
    editName->SetText(ProfileController::instance().UserId());
}
