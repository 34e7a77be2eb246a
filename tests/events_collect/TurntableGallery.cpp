#include "events_collect/turntable/UIGameWinTurnTablePage.h"
#include "support/Gallery.h"
#include "ui/pages/UIManager.h"

namespace {

// Two prizes of the cycle won, three spins towards the chest and a free spin owed; then the golden wheel.
TEST_P(Gallery, TheTurntable) {
    GiveRecord("PlayerSaveData", {{"level", 4}, {"autoReview", 1}});
    GiveRecord("TurntableSaveData", {{"totalCollectNum", 3},
                                     {"progressDic", {{"0", 3}}},
                                     {"collectIdDic", {{"0", {1, 4}}}},
                                     {"currentProgress", 5}});
    Start();
    Do("until UIGamePage");
    Wait(4);
    Pages().PushView(UIConfig::UIGameWinTurnTablePage);
    Wait(1.2);
    Shoot("UIGameWinTurnTablePage");
    Tap("UIGameWinTurnTablePage/Panel/RightBtn");
    Wait(1);
    Shoot("UIGameWinTurnTablePageGolden");
}

}  // namespace

namespace {

// Four wins towards the next free spin: the home button's bubble pops up once the race's invitation is away.
TEST_P(Gallery, TheTurntableTip) {
    GiveRecord("PlayerSaveData", {{"level", 13}, {"systemUnlockDic", {{"6", 1}}}});
    GiveRecord("TurntableSaveData", {{"currentProgress", 4}});
    Start();
    Do("until UIHomePage");
    Wait(3);
    DeclineTheRaceInvitation();
    Wait(1.5);
    Shoot("UIHomePageTurntableTip");
}

}  // namespace
