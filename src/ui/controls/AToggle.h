#pragma once

#include "ui/controls/AButton.h"

/// A toggle with a sound and one callback, which runs when a tap changes it.
class AToggle : public Toggle {
public:
    ButtonSound Sound = ButtonSound::ButtonClick;
    /// Hides the check mark until the toggle is first switched.
    bool HideGraphic = false;
    /// Reports a tap even when it changed nothing.
    bool RepeatClick = false;

    FIELDS_AFTER(Toggle, Sound, HideGraphic, RepeatClick)

    void SetClickCallback(Action callback);
    /// The same for a callback that is handed `data` on every change.
    template <class T>
    void SetClickCallback(std::function<void(T)> callback, T data) {
        SetClickCallback(nullptr);
        cb1 = [callback = std::move(callback)](const Payload& given) { callback(given.As<T>()); };
        param = std::move(data);
    }
    void resetData();
    /// Selects it without the sound.
    void TouchCallback();

protected:
    void OnCreate() override;
    void OnDestroy() override { resetData(); }

private:
    void OnClickFunction(bool on);

    Action cb;
    std::function<void(const Payload&)> cb1;
    Payload param;
    bool oldIsOn = false, playSound = true;
};
