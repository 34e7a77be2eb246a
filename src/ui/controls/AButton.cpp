#include "ui/controls/AButton.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "foundation/audio/AudioConfig.h"
#include "foundation/util/Utils.h"

REGISTER_COMPONENT(AButton);

void AButton::SetClickCallback(Action callback) {
    ResetData();
    cb = std::move(callback);
}

void AButton::SetContinueClickCallback(Action callback, Action onStart, Action onEnd) {
    SetClickCallback(std::move(callback));
    startClick = std::move(onStart);
    endClick = std::move(onEnd);
}

void AButton::ResetData() {
    cb = nullptr;
    StopBreathingEffect();
}

void AButton::ExecuteCallback() {
    // A copy, since the callback may replace itself.
    if (const Action callback = cb) Guarded(callback);
}

void AButton::OnClickFunction() {
    if (!canClick() || isHolding) return;
    _canClick = false;
    Tweens::DelayedCall(this, clickOffset, [this] { _canClick = true; });
    ExecuteCallback();
}

void AButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (Sound == ButtonSound::ButtonClick) Utils::PlayAudio(AudioConfig::ButtonClick);
    if (!EnableHoldToTrigger) return;
    isHolding = true;
    // A quick second press finds the loop of the first still waiting, and must not double the pace.
    if (!holding.IsRunning()) holding = Run(TriggerContinuously());
}

Task AButton::TriggerContinuously() {
    constexpr float kRepeatSeconds = 0.1f;
    if (startClick) Guarded(Action(startClick));
    while (isHolding) {
        ExecuteCallback();
        co_await Seconds(kRepeatSeconds);
    }
    if (endClick) Guarded(Action(endClick));
}

void AButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    isHolding = false;
}

void AButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    isHolding = false;
}

void AButton::OnPointerClick(const PointerEvent& event) {
    Button::OnPointerClick(event);
    if (IsAlive()) OnClickFunction();
}

void AButton::OnStart() {
    if (enableBreathingEffect) StartBreathingEffect();
}

void AButton::OnDisable() {
    Button::OnDisable();
    isHolding = false;
}

void AButton::EnableBreathingEffect(bool enable) {
    enableBreathingEffect = enable;
    enable ? StartBreathingEffect() : StopBreathingEffect();
}

void AButton::StartBreathingEffect() {
    StopBreathingEffect();
    breathing = Run(Breathe());
}

void AButton::StopBreathingEffect() {
    if (!breathing.IsRunning()) return;
    breathing.Cancel();
    node->SetLocalScale(1);
}

Task AButton::Breathe() {
    for (;;) {
        co_await ScaleOverTime(ScaleMultiplier, BreathingSpeed);
        co_await ScaleOverTime(1, BreathingSpeed);
    }
}

Task AButton::ScaleOverTime(float target, float duration) {
    const Vec3 start = node->LocalScale();
    float t = 0;
    do {
        co_await NextFrame();
        t += Time::Delta();
        node->SetLocalScale(glm::mix(start, Vec3(target), t < duration ? t / duration : 1));
    } while (t < duration);
}
