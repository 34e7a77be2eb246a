#pragma once

#include "engine/canvas/Label.h"
#include "ui/pages/UIBase.h"

/// The page over the level being played: the pause button and the level's title.
class UIGamePage : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;

private:
    void InitUI();

    Ref<Label> titleText;
    /// The start-up's loading ends with the first level shown.
    static inline bool loadingDone = false;
};
