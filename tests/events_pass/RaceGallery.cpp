/*
 * Drives the game to the race's invitation, race, prize, tips and result pages and takes a picture
 * of each. Every case fixes the time zone and the player's level before the start, then joins
 * through the invitation, because the later steps edit a race that must already exist. Progress is
 * written straight into the live records, and the race page is pushed again to show it.
 */
#include <cstdlib>
#include <ctime>

#include "events_pass/race/RaceController.h"
#include "events_pass/race/RaceTypes.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "support/Gallery.h"

namespace {

constexpr int kLevel = 13;

TEST_P(Gallery, TheRaceInvitationAndTheRace) {
    setenv("TZ", "UTC0", 1);
    tzset();
    GiveRecord("PlayerSaveData", {{"level", kLevel}});
    Start();
    Do("until UIRaceJoinPage");
    driver->Wait(0.8);
    Shoot("UIRaceJoinPage");
    Tap("UIRaceJoinPage/Panel/JoinBtn");
    Do("until UIRacePage");
    driver->Wait(0.5);
    CloseTheWeeklyTasksIfShown();
    // Two wins take level 13 to 15, short of the four that finish, so no result covers the page.
    Saved<PlayerSaveData>().level += 2;
    // The hour must pass before the page is pushed, so that opponents with shorter steps have
    // moved too.
    Do("clock 3600");
    Pages().PushView(UIConfig::UIRacePage, UIRacePageVo{});
    driver->Wait(1.5);
    Shoot("UIRacePage");
    Tap("UIRacePage/BgTop/R1Btn");
    driver->Wait(0.6);
    Shoot("UIRacePage-Prizes");
    Tap("UIRacePage/Top/TipsBtn");
    Do("until UIRaceTipsPage");
    driver->Wait(4);
    Shoot("UIRaceTipsPage");
}

TEST_P(Gallery, TheRaceResult) {
    setenv("TZ", "UTC0", 1);
    tzset();
    GiveRecord("PlayerSaveData", {{"level", kLevel}});
    Start();
    Do("until UIRaceJoinPage");
    Tap("UIRaceJoinPage/Panel/JoinBtn");
    Do("until UIRacePage");
    driver->Wait(0.5);
    CloseTheWeeklyTasksIfShown();
    // Four wins, 13 to 17, finish the race.
    Saved<PlayerSaveData>().level += 4;
    Pages().PushView(UIConfig::UIRacePage, UIRacePageVo{});
    driver->Wait(3.2);
    Shoot("UIRacePage-Result");
}

// Three opponents finish first: the longest of the result's lines, beside the fourth place's badge.
TEST_P(Gallery, TheRaceLost) {
    setenv("TZ", "UTC0", 1);
    tzset();
    GiveRecord("PlayerSaveData", {{"level", kLevel}});
    Start();
    Do("until UIRaceJoinPage");
    Tap("UIRaceJoinPage/Panel/JoinBtn");
    Do("until UIRacePage");
    driver->Wait(0.5);
    CloseTheWeeklyTasksIfShown();
    // Id 1 is the player and 5 stays unfinished, which leaves the player fourth.
    for (int id = 2; id <= 4; ++id) {
        auto& user = *const_cast<RaceUserInfo*>(RaceController::instance().GetRaceUserInfo(id));
        user.passLevel = RaceController::LevelDuration;
    }
    Pages().PushView(UIConfig::UIRacePage, UIRacePageVo{});
    driver->Wait(3.2);
    Shoot("UIRacePage-Result-Lost");
}

}  // namespace
