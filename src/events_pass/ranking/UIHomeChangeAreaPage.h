#pragma once

#include "engine/canvas/Label.h"
#include "ui/controls/AButton.h"
#include "ui/pages/UIBase.h"

/// One region of the picker: a chosen and a plain look, each with the region's name.
class ChangeAreaItem : public ASceneComponent {
public:
    Ref<Node> onObj, offObj;
    Ref<Label> text1, text2;
    Ref<AButton> btn;
    int id = 0;
    FIELDS(onObj, offObj, text1, text2, btn)

    void Init(int areaId, const std::string& name);
    /// Shows the chosen look on the player's region.
    void Refresh();

protected:
    void InitEvent() override;
};

/// Lists the regions and lets the player choose one. It is built afresh at every open, so the names follow the
/// language, and it closes itself soon after a new choice.
class UIHomeChangeAreaPage : public UIBase {
public:
    /// Seconds between a new choice and the page closing, on the real clock.
    static constexpr float kCloseDelay = 0.1f;

    void InitEvent() override;

private:
    void OnChangeArea();

    std::vector<Ref<ChangeAreaItem>> list;
};
