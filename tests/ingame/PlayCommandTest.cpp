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
    Do("level 2");
    driver->Wait(kIntroSeconds);
    EXPECT_EQ(Do("play random")["result"], "full");
    EXPECT_TRUE(Pages().IsShowView(UIConfig::UIGameRevivePage));
}

}  // namespace
