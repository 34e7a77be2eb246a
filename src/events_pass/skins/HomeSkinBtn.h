#pragma once

#include "home/buttons/HomeBtn.h"

/// The avatars' entry on the home page, always shown.
class HomeSkinBtn : public HomeBtn {
public:
    void OnBtnClick() override;
};
