#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ingame/props/PropTypes.h"
#include "ui/controls/AButton.h"

/// The bar that replaces the prop row while the break prop waits for its plate: what to do, and a button that
/// cancels.
class GameBottomPropTips : public Component {
public:
    Ref<Label> nameText, descText;
    Ref<Image> iconImg;
    Ref<AButton> btn;
    FIELDS(nameText, descText, iconImg, btn)

    ::PropType PropType = ::PropType::None;

    void Init(::PropType type, Action cancel);
    void Close();
    void OnBtnClick();

protected:
    void OnCreate() override;

private:
    Action btnAction;
};
