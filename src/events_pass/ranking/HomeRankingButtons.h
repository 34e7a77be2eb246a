#pragma once

#include "home/buttons/HomeBtn.h"

/// Finds the player's region in the ranking strip, or asks for a region when none is chosen yet.
class HomeLocalBtn : public HomeBtn {
public:
    void OnBtnClick() override;
};

/// A button kept out of sight: it hides itself whenever it is shown.
class HomeRankingBtn : public Component {
public:
    Ref<AButton> button;

    FIELDS(button)

protected:
    void OnCreate() override;
    void OnEnable() override { node->SetActive(false); }
};
