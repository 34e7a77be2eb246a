/*
 * Turns a click on the n-th button into a language id and shows which one is in use. A click only
 * sets the language; the marks move when the update event calls UpdateUI.
 */
#include "home/settings/UILanguagePage.h"

#include "foundation/language/LanguageManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"

REGISTER_COMPONENT(UILanguagePage);

void UILanguagePage::InitEvent() {
    UIBase::InitEvent();
    Bus().Register(EventId_Language_Update, this, [this] { UpdateUI(); });
    closeBtn = Child<AButton>("Panel/CloseBtn");
    closeBtn->SetClickCallback([this] { OnCloseBtnClick(); });
    const Ref<Node> content = Child("Panel/Bg/Scroll View/Viewport/Content");
    for (const Ref<AButton>& button : content->GetAllInChildren<AButton>()) {
        // The id is the count of buttons so far, so the first is 0. The order of the buttons under
        // Content must match the language ids.
        const int id = static_cast<int>(languageBtns.size());
        button->SetClickCallback([id] { LanguageManager::instance->SetLanguageId(id); });
        languageBtns.push_back(button);
    }
}

void UILanguagePage::InitView() {
    playerSaveData = &Saved<PlayerSaveData>();
    UpdateUI();
}

void UILanguagePage::UpdateUI() {
    languageId = LanguageManager::LanguageId();
    for (int i = 0; i < std::ssize(languageBtns); ++i) {
        languageBtns[i]->node->Find("On")->SetActive(i == languageId);
        languageBtns[i]->node->Find("Off")->SetActive(i != languageId);
    }
}

void UILanguagePage::OnCloseBtnClick() {
    Close();
    // The pointer is set in InitView, which has to run before the page is closed.
    playerSaveData->SaveData();
}
