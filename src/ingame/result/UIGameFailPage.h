#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/pages/UIBase.h"

/// Ends a lost level: how far it got, and the ways on, a restart or home.
class UIGameFailPage : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;

    void OnRestartBtnClick();
    void OnBackBtnClick();
    static void OnShareBtnClick();

private:
    Ref<Node> progressBg, progressIcon;
    Ref<Image> iconImg;
    Ref<Label> progressText, levText;
};
