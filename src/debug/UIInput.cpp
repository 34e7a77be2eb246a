/*
 * The buttons go through SetNum, which stores the value and writes the text; typing goes the other
 * way, from text to curNum, without rewriting what was typed.
 */
#include "debug/UIInput.h"

#include "engine/core/Text.h"

REGISTER_COMPONENT(UIInput);

void UIInput::OnCreate() {
    btnAdd->onClick.Add(this, [this] { SetNum(curNum + step); });
    btnSub->onClick.Add(this, [this] { SetNum(curNum - step); });
    inputF->onValueChanged.Add(this, [this](const std::string& text) {
        if (const std::optional<float> value = Text::ParseNumber<float>(text)) curNum = *value;
    });
}

void UIInput::SetNum(float num) {
    curNum = num;
    Show();
}

void UIInput::Show() { inputF->SetText(fmt::format("{}", curNum)); }
