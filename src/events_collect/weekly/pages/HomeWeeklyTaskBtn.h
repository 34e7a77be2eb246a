#pragma once

#include "engine/canvas/CountdownLabel.h"
#include "home/buttons/HomeBtn.h"

/// The weekly tasks' entry on the home page, with the time left in the week.
class HomeWeeklyTaskBtn : public HomeBtn {
public:
    Ref<CountdownLabel> timeText;

    FIELDS_AFTER(HomeBtn, timeText)

    void Init() override;
    /// Starts the countdown again once a new week has begun.
    void UpdateUI() override;
    bool IsValid() override;
    void OnBtnClick() override;

private:
    void StartCountdown();

    int64_t countingTo = 0;
};
