#pragma once

#include "ui/popup/UIPopupPage.h"

/// A text with a close button.
class PopupTips : public PopupItem {
public:
    void InitView(const PopupData& data) override;
};

/// Switches for music and vibration. They are stored with the next save of all records.
class PopupSetting : public PopupItem {
public:
    void InitView(const PopupData& data) override;

private:
    void OnChangeMusic();
    void OnChangeVibrate();
    void ShowSwitch(const std::string& name, bool on, bool slide);
};
