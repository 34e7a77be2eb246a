/*
 * Eases a button between raised and sunk from the flag that the pointer hooks set, and turns that
 * depth into a smaller, darker, lower picture. A toggle adds an on state and, when it turns on,
 * switches off the others of its group.
 */
#include "engine/canvas/Button.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Time.h"

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Button::OnPointerClick(const PointerEvent&) {
    if (IsLive() && interactable) onClick();
}

void Button::OnUpdate() {
    constexpr float kSinkSeconds = 0.05f, kRiseSeconds = 0.12f;
    // The negative divisor makes the depth fall: a full press takes 0.05 seconds, a full release
    // 0.12.
    sunk_ = Clamp01(sunk_ + Time::RealDelta() / (pressed_ ? kSinkSeconds : -kRiseSeconds));
}

void Button::OnDisable() {
    pressed_ = false;
    sunk_ = 0;
}

void Button::Modify(CanvasState& state) const {
    // Only the picture moves: the node's own scale stays free for pulses and tweens.
    constexpr float kShrink = 0.06f, kDarken = 0.08f, kDrop = 3 / Canvas::kUnitsPerWorldUnit;
    state.grey = state.grey || (greyWhenOff && !interactable);
    if (!sinks || sunk_ <= 0) return;
    const Vec3 middle = node->ToWorld({node->LocalRect().Center(), 0});
    state.toScreen = glm::translate(state.toScreen, middle - kUp * kDrop * sunk_);
    // Scales about the node's middle, not the origin; fully sunk, the picture is 0.94 of its size.
    state.toScreen = glm::translate(glm::scale(state.toScreen, Vec3(1 - kShrink * sunk_)), -middle);
    state.tint = state.tint * (kWhite * (1 - kDarken * sunk_)).WithAlpha(1);
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (std::exchange(isOn, on) == on) return;
    ShowState();
    if (on && group) {
        for (const Ref<Toggle>& other : group->GetAllInChildren<Toggle>(true)) {
            if (other && other.Get() != this && other->group == group) other->SetIsOn(false, notify);
        }
    }
    if (notify) onValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (!IsLive() || !interactable) return;
    // A grouped toggle that is already on keeps its state, but listeners still hear of the tap.
    isOn&& group ? onValueChanged(true) : SetIsOn(!isOn);
    Button::OnPointerClick(event);
}

void Toggle::ShowState() {
    if (graphic) graphic->SetActive(isOn);
    if (offGraphic) offGraphic->SetActive(!isOn);
}
