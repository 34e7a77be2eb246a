#include "events_collect/supply/UnlimitSupplyController.h"
#include "support/Gallery.h"

namespace {

// The chain near its first box, with a bought pack among the cards.
TEST_P(Gallery, TheSupplyChain) {
    GiveRecord("PlayerSaveData", {{"level", 12}, {"guideDic", {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}}}});
    GiveRecord("UnlimitSupplySaveData", {{"curSupplyId", 3}, {"curScore", 45}, {"isOpenView", true}});
    Start();
    Do("until UIHomePage");
    Wait(2);
    DeclineTheRaceInvitation();
    UnlimitSupplyController::instance().OpenUnlimitSupplyPage();
    Do("until UIGiftUnlimitSupplyPage");
    Wait(1);
    Shoot("UIGiftUnlimitSupplyPage");

    // The tenth pack lifts the box over the page.
    Tap("UIGiftUnlimitSupplyPage/Panel/AwardObj/Card/FreeBtn");
    Do("until UIRewardPage");
    Wait(1.5);
    Tap("UIRewardPage/Panel/Btn");
    const Ref<Node> blocker = Pages().GetUI(UIConfig::UIGiftUnlimitSupplyPage)->node->Find("Panel/MaskBlock");
    ASSERT_TRUE(driver->WaitUntil([&] { return blocker->IsActive(); }, 8));
    Wait(0.5);
    Shoot("UIGiftUnlimitSupplyPageBox");
}

}  // namespace
