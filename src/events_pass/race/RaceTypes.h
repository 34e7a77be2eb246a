#pragma once

#include "foundation/events/PubSubManager.h"
#include "ui/pages/UIData.h"

/// Who finished the race, and in which place: the payload of "EventID_Race_UserComplete".
struct RaceUserCompleteArgs : Args {
    int id = 0, rank = 0;
};

/// What the race page is opened for.
struct UIRacePageVo : UIVo {
    static constexpr int kStandings = 0, kJustJoined = 1, kResult = 2;
    int state = kStandings;
};
