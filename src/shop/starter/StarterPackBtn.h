#pragma once

#include "engine/canvas/CountdownLabel.h"
#include "foundation/core/Checked.h"
#include "foundation/tables/ShopRows.h"
#include "home/buttons/HomeBtn.h"

/// The starter pack on the home page, with the time left in its window, while the pack can still be bought.
class StarterPackBtn : public HomeBtn {
public:
    Ref<CountdownLabel> countDownText;

    FIELDS_AFTER(HomeBtn, countDownText)

    void Init() override;
    bool IsValid() override;
    void OnBtnClick() override;

private:
    Checked<Game_ShopCfg> shopCfg;
};
