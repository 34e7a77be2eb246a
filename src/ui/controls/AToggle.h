#pragma once

#include "ui/controls/AButton.h"

/// A toggle with a sound and one callback.
class AToggle : public Toggle {
public:
    ButtonSound Sound = ButtonSound::ButtonClick;
    /// Hides the check mark until the toggle is first switched.
    bool HideGraphic = false;
    /// Reports a tap even when it changed nothing.
    bool RepeatClick = false;

    FIELDS_AFTER(Toggle, Sound, HideGraphic, RepeatClick)

    void SetClickCallback(Action callback);
    void resetData();
    /// Selects it without the sound.
    void TouchCallback();

protected:
    void OnCreate() override;

private:
    void OnClickFunction(bool on);

    Action cb;
    bool oldIsOn = false, playSound = true;
};
