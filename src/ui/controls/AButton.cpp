#include "ui/controls/AButton.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/AudioConfig.h"
#include "foundation/util/Utils.h"

REGISTER_COMPONENT(AButton);

namespace {

constexpr float kRepeatSeconds = 0.1f;
/// Frames in a row without any touch after which a release check gives up.
constexpr int kMissedFramesToLetGo = 1;

}  // namespace

void AButton::SetClickCallback(Action callback) {
    ResetData();
    // The click passes the tap path twice, as a listener and directly; the lock-out lets only the first through.
    onClick.Add(this, [this] { OnClickFunction(); });
    cb = std::move(callback);
}

void AButton::SetContinueClickCallback(Action callback, Action onStart, Action onEnd) {
    ResetData();
    cb = std::move(callback);
    startClick = std::move(onStart);
    endClick = std::move(onEnd);
}

void AButton::ResetData() {
    cb = nullptr;
    cb1 = nullptr;
    param = {};
    onClick.Remove(this);
    StopBreathingEffect();
}

void AButton::ExecuteCallback() {
    // Copies, since the callback may replace itself.
    if (const auto withParam = cb1) {
        Guarded([&] { withParam(param); });
    } else if (const Action callback = cb) {
        Guarded(callback);
    }
}

void AButton::OnClickFunction() {
    if (!_canClick || !interactable || isHolding) return;
    _canClick = false;
    Tweens::DelayedCall(this, clickOffset, [this] { _canClick = true; });
    ExecuteCallback();
}

void AButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (Sound == ButtonSound::ButtonClick) Utils::PlayAudio(AudioConfig::ButtonClick);
    if (!EnableHoldToTrigger) return;
    const bool wasHolding = std::exchange(isHolding, true);
    if (holding.IsRunning()) {
        if (wasHolding) return;
        // The loop of a hold that has just ended may not have woken to see it yet. This press is a hold of its own,
        // repeating at its own pace; two loops side by side would double the pace.
        holding.Cancel();
        if (endClick) Guarded(Action(endClick));
    }
    holding = Run(TriggerContinuously());
}

Task AButton::TriggerContinuously() {
    if (startClick) Guarded(Action(startClick));
    while (isHolding) {
        ExecuteCallback();
        co_await Seconds(kRepeatSeconds);
    }
    if (endClick) Guarded(Action(endClick));
}

void AButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    releaseCheck.Cancel();
    if (isHolding) releaseCheck = Run(ContinueCheckTouch());
}

Task AButton::ContinueCheckTouch() {
    int missedFrames = 0;
    while (isHolding) {
        isHolding = TouchKeepsHolding(missedFrames);
        if (isHolding) co_await NextFrame();
    }
}

// The mouse is no finger here: after its release the hold lasts one frame more, so the click of that release finds
// it still held and adds no tap, while a lifted finger ends the hold at once and its click taps once more.
bool AButton::TouchKeepsHolding(int& missedFrames) const {
    const std::vector<Touch> touches = Input::Fingers();
    if (touches.empty()) return ++missedFrames <= kMissedFramesToLetGo;
    missedFrames = 0;
    const Touch& first = touches.front();
    switch (first.phase) {
        case TouchPhase::Began: return true;
        case TouchPhase::Ended: return false;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: return Canvas::ScreenRect(*node).Contains(first.position);
    }
    return false;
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
    if (BreathingSpeed <= 0) co_return;
    for (;;) {
        co_await ScaleOverTime(ScaleMultiplier, BreathingSpeed);
        co_await ScaleOverTime(1, BreathingSpeed);
    }
}

Task AButton::ScaleOverTime(float target, float duration) {
    const Vec3 start = node->LocalScale();
    for (float t = 0; t < duration; t += Time::Delta()) {
        node->SetLocalScale(glm::mix(start, Vec3(target), Clamp01(t / duration)));
        co_await NextFrame();
    }
    node->SetLocalScale(Vec3(target));
}
