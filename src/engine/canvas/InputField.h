#pragma once

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Label.h"

/// One line of text that the player types. A tap gives it the keyboard; Enter or a tap elsewhere takes it away.
class InputField : public Component, public PointerHandler {
public:
    Ref<Label> label;
    /// Shown while the field is empty.
    Ref<Node> placeholder;
    /// Blinks after the text while the field has the keyboard.
    Ref<Node> caret;
    int characterLimit = 64;
    bool digitsOnly = false;

    FIELDS(label, placeholder, caret, characterLimit, digitsOnly)

    Signal<const std::string&> onValueChanged, onEndEdit;

    const std::string& GetText() const { return label->text; }
    void SetText(const std::string& text);
    bool IsFocused() const { return focused_; }
    void Focus() { focused_ = true; }

    void OnPointerDown(const PointerEvent&) override { Focus(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { focused_ = false; }

private:
    void Edit();

    bool focused_ = false;
};
