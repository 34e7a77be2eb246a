#pragma once

#include "home/buttons/HomeBtn.h"

/// The album's entry on the home page, always shown.
class HomeCollectBtn : public HomeBtn {
public:
    void OnBtnClick() override;
};
