#pragma once

#include "engine/canvas/CountdownLabel.h"
#include "home/buttons/HomeBtn.h"

/// The supply chain on the home page, on weekdays once it is unlocked, with the time left in the week.
class HomeUnlimitSuppleBtn : public HomeBtn {
public:
    Ref<CountdownLabel> countDownText;

    FIELDS_AFTER(HomeBtn, countDownText)

    void Init() override;
    bool IsValid() override;
    void OnBtnClick() override;

private:
    void StartClock();

    int64_t shownEnd = 0;
};
