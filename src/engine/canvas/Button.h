#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"

/// Takes taps on its node's rectangle, and sinks with all below it while it is pressed.
class Button : public Component, public PointerHandler, public CanvasModifier {
public:
    bool interactable = true;
    /// Off for a button that covers the screen.
    bool sinks = true;
    bool greyWhenOff = false;
    /// The back key clicks it while nothing covers it.
    bool backKey = false;

    FIELDS(interactable, sinks, greyWhenOff, backKey)

    Signal<> onClick;

    void OnPointerDown(const PointerEvent&) override { pressed_ = interactable; }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
    void OnPointerExit(const PointerEvent&) override { pressed_ = false; }
    void OnPointerClick(const PointerEvent&) override;
    bool AnswersBackKey() const override { return backKey && interactable; }
    void Modify(CanvasState& state) const override;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool pressed_ = false;
    float sunk_ = 0;  ///< 0 to 1
};

/// A button that switches between on and off.
class Toggle : public Button {
public:
    bool isOn = false;
    /// Shown while on, and while off.
    Ref<Node> graphic, offGraphic;
    /// Of the toggles below this node that name it, only one is on, and a tap cannot switch that one off.
    Ref<Node> group;

    FIELDS_AFTER(Button, isOn, graphic, offGraphic, group)

    Signal<bool> onValueChanged;

    void SetIsOn(bool on, bool notify = true);
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override { ShowState(); }

private:
    void ShowState();
};

/// Marks the node that its toggles name as their group.
class ToggleGroup : public Component {};
