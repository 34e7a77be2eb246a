#pragma once

#include "ui/tips/UIAnimPage_1.h"

/// How the pass works, on the panel of the current theme.
class UIPassTipsPage : public UIAnimPage_1 {
public:
    void InitView() override;

protected:
    void UpdateTranform() override;

private:
    /// The theme whose panel the parts belong to.
    int shownTheme = 0;
};
