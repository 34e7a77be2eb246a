#pragma once

#include "ui/pages/UIBase.h"

/// The first win page, kept registered though no flow opens it: next or home, each followed by the interstitial rule.
class UIGameWinPage : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;

private:
    Task ReviewLater();
};
