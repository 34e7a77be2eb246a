#pragma once

#include "home/settings/UISettingPage.h"

/// The settings page with the licence and privacy links that one store asks for. Nothing opens it in this build.
class UIIOSSettingPage : public UISettingPage {
public:
    void InitEvent() override;
    /// Opens the privacy policy in the browser.
    void OnReviewBtnClick() override;
    /// Opens the store's standard licence agreement in the browser.
    void OnTipsBtnClick();
};
