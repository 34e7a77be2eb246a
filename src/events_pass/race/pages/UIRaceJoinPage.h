#pragma once

#include "engine/canvas/Label.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

/// The daily invitation to the race: how far it goes, and a button that joins it.
class UIRaceJoinPage : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;

private:
    void OnJoinBtnClick();

    Ref<AButton> joinBtn, closeBtn;
    Ref<Label> descText, btnText;
};
