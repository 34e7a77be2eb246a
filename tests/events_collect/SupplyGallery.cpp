#include "events_collect/supply/UnlimitSupplyController.h"
#include "support/Gallery.h"

namespace {

// The chain near its first box, with a bought pack among the cards.
TEST_P(Gallery, TheSupplyChain) {
    GiveRecord("PlayerSaveData", {{"level", 12}, {"guideDic", {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}}}});
    GiveRecord("UnlimitSupplySaveData", {{"curSupplyId", 3}, {"curScore", 35}, {"isOpenView", true}});
    Start();
    Do("until UIHomePage");
    Wait(2);
    DeclineTheRaceInvitation();
    UnlimitSupplyController::instance().OpenUnlimitSupplyPage();
    Do("until UIGiftUnlimitSupplyPage");
    Wait(1);
    Shoot("UIGiftUnlimitSupplyPage");
}

}  // namespace
