#pragma once

#include "engine/canvas/Button.h"
#include "foundation/events/PubSubManager.h"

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
    /// The same for a callback that is handed `data` on every tap.
    template <class T>
    void SetClickCallback(std::function<void(T)> callback, T data) {
        SetClickCallback(nullptr);
        cb1 = [callback = std::move(callback)](const Payload& given) { callback(given.As<T>()); };
        param = std::move(data);
    }
    /// With EnableHoldToTrigger, `callback` runs at the press and repeats every 0.1 s between `onStart` and `onEnd`
    /// while the button is held. The click of a lifted finger runs it once more; the mouse's click does not.
    void SetContinueClickCallback(Action callback, Action onStart = nullptr, Action onEnd = nullptr);
    /// Forgets the callback and stops the pulse; the hold's start and end stay.
    void ResetData();
    void ExecuteCallback();
    /// The guarded path of a tap.
    void OnClickFunction();
    void TouchCallback() { OnClickFunction(); }
    bool canClick() const { return _canClick && interactable; }
    void SetCanClick(bool can) { _canClick = can; }

    bool EnableBreathingEffect() const { return enableBreathingEffect; }
    void EnableBreathingEffect(bool enable);
    void StartBreathingEffect();
    /// Puts the scale back to 1.
    void StopBreathingEffect();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override { ResetData(); }

private:
    Task TriggerContinuously();
    /// After a release: the hold goes on while a finger stays down on the button, and ends on the second frame in a
    /// row with no finger down.
    Task ContinueCheckTouch();
    bool TouchKeepsHolding(int& missedFrames) const;
    Task Breathe();
    Task ScaleOverTime(float target, float duration);

    Action cb, startClick, endClick;
    std::function<void(const Payload&)> cb1;
    Payload param;
    bool _canClick = true, isHolding = false;
    TaskHandle holding, releaseCheck, breathing;
};
