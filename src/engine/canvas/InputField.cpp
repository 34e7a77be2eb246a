/*
 * Edits the label's text directly, once a frame while focused: deletions first, then typed
 * characters, then the test for losing focus. The label is the only store of the text, so it must
 * be set before the field is created.
 */
#include "engine/canvas/InputField.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

REGISTER_COMPONENT(InputField);

void InputField::OnCreate() { label->richText = false; }

void InputField::SetText(const std::string& text) {
    // The old text comes back from the exchange, so the signal stays silent on frames that change
    // nothing.
    if (std::exchange(label->text, text) != text) onValueChanged(text);
}

void InputField::OnUpdate() {
    if (focused_) Edit();
    if (placeholder) placeholder->SetActive(GetText().empty() && !focused_);
    if (!caret) return;
    caret->SetActive(focused_ && std::fmod(Time::RealNow(), 1.0) < 0.6);
    if (focused_) caret->SetPosition(label->node->ToWorld({label->EndOfText() + Vec2(4, 0), 0}));
}

void InputField::Edit() {
    std::u32string characters = Text::Decode(GetText());
    // Works on decoded characters, so one press removes a whole one; the minimum stops the size
    // from wrapping below zero.
    characters.resize(characters.size() -
                      std::min<size_t>(characters.size(), Input::KeyPresses(Input::Key::Backspace)));
    for (const char32_t typed : Text::Decode(Input::TypedText())) {
        const bool allowed = digitsOnly ? (typed >= U'0' && typed <= U'9') || typed == U'-' : typed >= U' ';
        if (allowed && std::ssize(characters) < characterLimit) characters += typed;
    }
    SetText(Text::Encode(characters));

    // A press on this field itself keeps the focus.
    const bool pressedElsewhere =
        Input::PointerPressed() && EventSystem::ControlAt(Input::PointerPosition()).Get() != this;
    if (pressedElsewhere || Input::KeyPresses(Input::Key::Enter) > 0) {
        focused_ = false;
        onEndEdit(GetText());
    }
}
