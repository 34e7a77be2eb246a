/*
 * Checks the home page's turntable button against the save behind it: its win count, tip bubble,
 * red point and the page it opens. StartAtHome writes both records before the game starts, then
 * clears away pages that could cover the button. The tests tap by node path and read the texts
 * back, and their waits add up, so changing one shifts the later checks.
 */
#include "events_collect/turntable/TurntableController.h"
#include "foundation/events/GameGlobalEventConfig.h"
#include "foundation/saves/DataSaveManager.h"
#include "shop/OffersTest.h"

namespace {

constexpr const char* kButton = "UIHomePage/RightTop/HomeTurntableBtn";
constexpr int kTurntableUnlock = 6;  ///< its place in the unlock list

/// The home page at level 12, past the turntable's unlock.
class TurntableHome : public OffersTest {
protected:
    void StartAtHome(const Json& turntable, bool announced) {
        Json player = {{"level", 12}};
        // Without this entry a level 12 save counts as newly unlocked, and the home page opens the
        // wheel by itself.
        if (announced) player["systemUnlockDic"] = {{std::to_string(kTurntableUnlock), 1}};
        GiveRecord("PlayerSaveData", player);
        GiveRecord("TurntableSaveData", turntable);
        Start();
        Do("until UIHomePage");
        Wait(2);
        DeclineTheRaceInvitation();
        CloseTheWeeklyTasksIfShown();
    }
    // A mutable reference to the running game's record, so a test can change progress without a
    // restart.
    static TurntableSaveData& Record() { return Saved<TurntableSaveData>(); }
    // The bubble shows and hides by scale, with 0 meaning hidden.
    static float TipScale() {
        return Pages().GetUI(UIConfig::UIHomePage)->node->Find("RightTop/HomeTurntableBtn/Tip")->LocalScale().x;
    }
};

TEST_F(TurntableHome, TheFirstVisitAfterTheUnlockOpensTheWheelWithAFreeSpinThenTheTipPlays) {
    StartAtHome({{"currentProgress", 0}}, false);
    Do("until UIGameWinTurnTablePage");
    EXPECT_TRUE(Record().isFree);
    EXPECT_FALSE(Record().isAutoPop) << "asked for once";
    Wait(0.6);
    Tap("UIGameWinTurnTablePage/Panel/TurnTable/Btns1/DoubleGroup/FreeBtn");
    Do("until UIRewardPage");
    CloseRewards();
    Wait(0.8);
    Tap("UIGameWinTurnTablePage/Panel/CloseBtn");
    Wait(0.5);
    // The unlock's spin came from isFree, not from wins, so the count stays at 0 of 5.
    EXPECT_EQ(TextOf(std::string(kButton) + "/Name/Label"), "0/5");
    EXPECT_FALSE(Pages().GetUI(UIConfig::UIHomePage)->node->Find("RightTop/HomeTurntableBtn/RedPoint")->IsActive());
    Wait(1.2);
    EXPECT_GT(TipScale(), 0.5f) << "up a second after the sequence reached it";
    EXPECT_EQ(TextOf(std::string(kButton) + "/Tip/Bubble/Text"), "Only 5 to go to a free spin!");
    // This ends about 5.2 seconds after the close tap (0.5 + 1.2 + 3.5), past the one second delay
    // and three seconds on show.
    Wait(3.5);
    EXPECT_FLOAT_EQ(TipScale(), 0) << "gone after three seconds";

    Tap(std::string(kButton) + "/Tile");
    Do("until UIGameWinTurnTablePage");
}

TEST_F(TurntableHome, TheButtonCountsTheWinsTowardsTheNextSpin) {
    StartAtHome({{"currentProgress", 4}}, true);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIGameWinTurnTablePage));
    EXPECT_EQ(TextOf(std::string(kButton) + "/Name/Label"), "4/5");
    EXPECT_EQ(TextOf(std::string(kButton) + "/Tip/Bubble/Text"), "Only 1 to go to a free spin!");

    // Twelve wins at five a spin: the label stops at 5/5, while the page counts 12 / 5 = 2 whole
    // spins.
    Record().currentProgress = 12;
    Bus().Publish(EventID_Home_UpdateBtn);
    Wait(0.2);
    EXPECT_EQ(TextOf(std::string(kButton) + "/Name/Label"), "5/5");
    TurntableController::instance().UpdateRedPoint();
    Wait(1.2);
    EXPECT_TRUE(Pages().GetUI(UIConfig::UIHomePage)->node->Find("RightTop/HomeTurntableBtn/RedPoint")->IsActive())
        << "a free spin is owed";
    Tap(std::string(kButton) + "/Tile");
    Do("until UIGameWinTurnTablePage");
    Wait(0.6);
    EXPECT_EQ(TextOf("UIGameWinTurnTablePage/Panel/TurnTable/Btns1/DoubleGroup/FreeBtn/Count"), "2");
}

}  // namespace
