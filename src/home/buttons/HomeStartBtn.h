#pragma once

#include "engine/canvas/Label.h"
#include "home/buttons/HomeBtn.h"

/// The big button that starts the next level, with its number on it. Always shown.
class HomeStartBtn : public HomeBtn {
public:
    /// May be absent, as may startText2.
    Ref<Label> titleText, startText1, startText2;
    /// Marks of a level's difficulty, all kept hidden here.
    std::vector<Ref<Node>> diffcults;

    FIELDS_AFTER(HomeBtn, titleText, startText1, startText2, diffcults)

    void UpdateUI() override;
    void OnBtnClick() override;
    void OnLanguageChanged() override { UpdateUI(); }
};
