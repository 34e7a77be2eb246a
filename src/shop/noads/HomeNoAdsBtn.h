#pragma once

#include "engine/canvas/Label.h"
#include "home/buttons/HomeBtn.h"

/// The no-ads pack on the home page, from the level of the first interstitial until a no-ads pack is owned.
class HomeNoAdsBtn : public HomeBtn {
public:
    Ref<Label> text;

    FIELDS_AFTER(HomeBtn, text)

    void Init() override;
    bool IsValid() override;
    void OnBtnClick() override;
    void OnLanguageChanged() override;
};
