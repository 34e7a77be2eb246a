/*
 * Checks the driver's own play command on real levels: that it can win, that it reports a full
 * bar, and that it finds no screw to tap while a page covers them.
 */
#include "drive/LevelSight.h"
#include "ingame/InGameTest.h"

namespace {

using PlayCommand = InGameTest;

TEST_F(PlayCommand, ThePlainStrategyWinsALevelWithSpecialScrews) {
    Play(3);
    EXPECT_EQ(Do("play")["result"], "win");
    EXPECT_TRUE(Pages().IsShowView(UIConfig::UIGameWinPage3));
}

TEST_F(PlayCommand, RandomTapsFillABarOfOneCell) {
    Play(2);
    GlobalConfig::DefaultSpareSlotNum = 1;
    // Loads the level once more, so that its bar is built with the new number of cells.
    Do("level 2");
    driver->Wait(kIntroSeconds);
    EXPECT_EQ(Do("play random")["result"], "full");
    EXPECT_TRUE(Pages().IsShowView(UIConfig::UIGameRevivePage));
}

TEST_F(PlayCommand, AScrewBehindAPageIsOutOfReach) {
    // A finger on a head that shows through the page's dim would press the page instead.
    Play(3);
    const auto inReach = [] {
        // The list can hold empty entries, which are passed over before the sight is asked.
        return std::ranges::count_if(LevelStage::AllNails(), [](const Ref<NailObj>& nail) {
            return nail && LevelSight::WhereToTap(nail).has_value();
        });
    };
    // Without a screw in reach at first, the zero at the end would prove nothing.
    ASSERT_GT(inReach(), 0);
    Pages().PushView(UIConfig::UIGamePausePage);
    Do("until UIGamePausePage");
    EXPECT_EQ(inReach(), 0);
}

}  // namespace
