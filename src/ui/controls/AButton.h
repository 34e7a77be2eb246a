#pragma once

#include "engine/canvas/Button.h"

enum class ButtonSound { Empty, ButtonClick };

/// The button of every page: it clicks when pressed, ignores a second tap for a moment, and can repeat or pulse.
/// Listeners of `onClick` run on every click, without the lock-out.
class AButton : public Button {
public:
    ButtonSound Sound = ButtonSound::ButtonClick;
    bool enableBreathingEffect = false;
    bool EnableHoldToTrigger = false;
    float clickOffset = 0.2f;  ///< seconds of lock-out
    float ScaleMultiplier = 1.1f;
    float BreathingSpeed = 1;  ///< seconds of each half of the pulse

    FIELDS_AFTER(Button, Sound, enableBreathingEffect, EnableHoldToTrigger, clickOffset, ScaleMultiplier,
                 BreathingSpeed)

    /// Replaces the callback, and stops the pulse.
    void SetClickCallback(Action callback);
    /// With EnableHoldToTrigger, `callback` repeats every 0.1 s between `onStart` and `onEnd` while the button is held.
    void SetContinueClickCallback(Action callback, Action onStart = nullptr, Action onEnd = nullptr);
    void ResetData();
    void ExecuteCallback();
    /// The guarded path of a tap.
    void OnClickFunction();
    void TouchCallback() { OnClickFunction(); }
    bool canClick() const { return _canClick && interactable; }

    void EnableBreathingEffect(bool enable);
    void StartBreathingEffect();
    void StopBreathingEffect();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    Task TriggerContinuously();
    Task Breathe();
    Task ScaleOverTime(float target, float duration);

    Action cb, startClick, endClick;
    bool _canClick = true, isHolding = false;
    TaskHandle holding, breathing;
};
