#pragma once

#include <vector>

#include "engine/canvas/CountdownLabel.h"
#include "home/buttons/HomeBtn.h"

/// The race's entry on the home page: the time left in the race day and, once joined, the player's place.
class HomeRaceBtn : public HomeBtn {
public:
    Ref<CountdownLabel> countDownText;
    /// The group of place badges; badge i shows place i + 1.
    Ref<Node> rankTran;
    std::vector<Ref<Node>> rankObjs;

    FIELDS_AFTER(HomeBtn, countDownText, rankTran, rankObjs)

    bool IsValid() override;
    void UpdateUI() override;
    void OnBtnClick() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
