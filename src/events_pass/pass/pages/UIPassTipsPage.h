#pragma once

#include "ui/tips/UIAnimPage_1.h"

/// How the pass works, on the panel of the theme that is current at its first open.
class UIPassTipsPage : public UIAnimPage_1 {
protected:
    void UpdateTranform() override;
};
