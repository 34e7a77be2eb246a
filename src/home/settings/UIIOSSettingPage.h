#pragma once

#include "home/settings/UISettingPage.h"

/// The settings page with the licence and privacy links that one store asks for. Nothing opens it in this build.
class UIIOSSettingPage : public UISettingPage {
public:
    void InitEvent() override;
    /// Shows the game's own privacy policy, or opens the one that the settings name in the browser.
    void OnReviewBtnClick() override;
    /// Opens the store's standard licence agreement in the browser.
    void OnTipsBtnClick();
};
