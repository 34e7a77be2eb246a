#include "events_pass/pass/PassController.h"
#include "events_pass/race/RaceController.h"
#include "events_pass/ranking/RankingController.h"
#include "foundation/inventory/ItemController.h"
#include "gameplay/startup/GameManager.h"
#include "ui/badges/RedPointController.h"

// The order matters, since a controller may use those before it:
// level, daily sign-in, items, album, ranking, avatars, tutorial, decoration, side bar, shop, payments, piggy bank,
// pass, race, profile, weekly tasks, puzzle collection, turntable, starter pack, unlimited supply, badges.
void GameManager::InitController() {
    ItemController::instance().Init();
    RankingController::instance().Init();
    PassController::instance().Init();
    RaceController::instance().Init();
    RedPointController::instance().init();
}
