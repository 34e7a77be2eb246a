#pragma once

#include "ui/pages/UIBase.h"

/// Holds the level still while it is shown; every way out lets it go on.
class UIGamePausePage : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;
    void Close() override;

    void OnContinueBtnClick() { Close(); }
    void OnRestartBtnClick();
    void OnBackBtnClick();
};
