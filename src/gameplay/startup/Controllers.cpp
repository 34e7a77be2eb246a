/*
 * Sets up the feature controllers one after another, in a fixed order. InitGameIEn calls this
 * after the save data, the tables and the server time have been dealt with, and before the pages
 * are set up and the first screen opens. A new controller belongs after those that its own set-up
 * uses.
 */
#include "events_collect/puzzle/PuzzleController.h"
#include "events_collect/supply/UnlimitSupplyController.h"
#include "events_collect/turntable/TurntableController.h"
#include "events_collect/weekly/WeeklyTaskController.h"
#include "events_pass/album/CollectController.h"
#include "events_pass/pass/PassController.h"
#include "events_pass/profile/DailyController.h"
#include "events_pass/profile/ProfileController.h"
#include "events_pass/race/RaceController.h"
#include "events_pass/ranking/RankingController.h"
#include "events_pass/skins/SkinController.h"
#include "foundation/inventory/ItemController.h"
#include "gameplay/progress/LevelController.h"
#include "gameplay/startup/GameManager.h"
#include "home/decoration/BuildHomeController.h"
#include "home/sidebar/ByteLeftBarController.h"
#include "ingame/tutorial/GuideController.h"
#include "shop/deposit/DepositController.h"
#include "shop/purchase/PayController.h"
#include "shop/purchase/ShopController.h"
#include "shop/starter/StarterPackController.h"
#include "ui/badges/RedPointController.h"

// The order matters, since a controller may use those before it:
// level, daily sign-in, items, album, ranking, avatars, tutorial, decoration, side bar, shop, payments, piggy bank,
// pass, race, profile, weekly tasks, puzzle collection, turntable, starter pack, unlimited supply, badges.
void GameManager::InitController() {
    // Can come first although a win calls items, album, pass and others: this step only registers
    // handlers and fetches the save data, and start-up publishes its level start later.
    LevelController::instance().Init();
    DailyController::instance().Init();
    ItemController::instance().Init();
    CollectController::instance().Init();
    RankingController::instance().Init();
    SkinController::instance().Init();
    GuideController::instance().Init();
    // OpenFirstScreen shows the home through this controller and waits for its house.
    BuildHomeController::instance().Init();
    ByteLeftBarController::instance().Init();
    ShopController::instance().init();
    PayController::instance().init();
    DepositController::instance().Init();
    PassController::instance().Init();
    RaceController::instance().Init();
    ProfileController::instance().Init();
    // InitGameIEn reports the login days to this controller soon after the whole list has run.
    WeeklyTaskController::instance().Init();
    PuzzleController::instance().Init();
    TurntableController::instance().Init();
    StarterPackController::instance().Init();
    UnlimitSupplyController::instance().Init();
    RedPointController::instance().init();
}
