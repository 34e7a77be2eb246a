#pragma once

#include "engine/tween/Tween.h"
#include "ui/pages/UIBase.h"

/// A toast: its data is the text, which fades in, rises and fades out. A second open replaces it and starts over.
class UITipsPage : public UIBase {
public:
    void InitView() override;

protected:
    /// Multiplies all its times.
    virtual float Slowness() const { return 1; }

private:
    Tween seq;
};

/// The same at half the pace.
class UITipsPage2 : public UITipsPage {
    float Slowness() const override { return 2; }
};
