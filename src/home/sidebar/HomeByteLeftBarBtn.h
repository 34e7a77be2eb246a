#pragma once

#include "ui/controls/AButton.h"
#include "ui/pages/ASceneComponent.h"

/// The home page's way to the side-bar gift. Nothing yet tells when it is due, so it hides itself whenever it is
/// shown, and stops listening as it goes.
class HomeByteLeftBarBtn : public ASceneComponent {
public:
    Ref<AButton> btn;
    Ref<Node> redDot;
    FIELDS(btn, redDot)

    void UpdateUI();
    void OnBtnClick();

protected:
    void InitEvent() override;
    void OnEnable() override;
    void OnDisable() override;
};
