#pragma once

#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

struct PlayerSaveData;

/// Lists the languages; the n-th button picks language n. A pick takes effect at once, on every label.
class UILanguagePage : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;
    /// Marks the language in use.
    void UpdateUI();
    void OnCloseBtnClick();

private:
    Ref<AButton> closeBtn;
    std::vector<Ref<AButton>> languageBtns;
    PlayerSaveData* playerSaveData = nullptr;
    int languageId = -1;
};
