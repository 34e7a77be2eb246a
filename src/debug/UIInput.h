#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"

/// A number that the tester types, or steps up and down by `step` with the two buttons beside it.
class UIInput : public Component {
public:
    Ref<InputField> inputF;
    Ref<Button> btnAdd, btnSub;
    float step = 1;

    FIELDS(inputF, btnAdd, btnSub, step)

    /// The value. A text that does not read as a number leaves it as it was.
    float curNum = 0;

    void SetNum(float num);
    float GetNum() const { return curNum; }

protected:
    void OnCreate() override;

private:
    void Show();
};
