#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/LevelGlobal.h"
#include "gameplay/progress/LevelController.h"
#include "support/GameTest.h"

namespace {

using Rounds = GameTest;

// The table holds three levels: round 1 plays them all, and every replay round replays all but the first, less its
// last entry, which hands on to the next round.
TEST_F(Rounds, TheTableIsPlayedOnceThenReplayedWithoutTheFirstLevel) {
    Start();
    LevelController& levels = LevelController::instance();
    struct Step {
        int level, round, row;
    };
    const std::vector<Step> expected{{1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {4, 2, 2}, {5, 3, 2}, {6, 4, 2}};
    for (const Step& step : expected) {
        SCOPED_TRACE(step.level);
        EXPECT_EQ(levels.LevelId(), step.level);
        EXPECT_EQ(levels.GetRealLevId(), step.row);
        levels.GetRealid();
        EXPECT_EQ(levels.GetCurRound(), step.round);
        levels.LevelWin();
    }
    EXPECT_EQ(Saved<LevelRoundSaveData>().levelData["2"].cacheLev, (std::vector<int>{2, 3}));
    TakeErrors();
}

TEST_F(Rounds, ASaveThatLostItsRoundIsRepaired) {
    GiveRecord("PlayerSaveData", {{"level", 4}, {"cur_round", 3}});
    Start();
    LevelController& levels = LevelController::instance();
    EXPECT_EQ(levels.GetRealLevId(), 3) << "the last row stands in";
    EXPECT_GT(levels.GetRealid(), 0);
    EXPECT_TRUE(Saved<LevelRoundSaveData>().levelData.contains(3));
}

TEST_F(Rounds, AWinCountsTheDayAndPaysOneNutAScrew) {
    Start();
    LevelGlobal::MaxNailNum = 12;
    LevelController::instance().LevelWin();
    LevelController::instance().LevelWin();
    const PlayerSaveData& player = Saved<PlayerSaveData>();
    ASSERT_EQ(player.dailyPassDic.size(), 1u);
    EXPECT_EQ(player.dailyPassDic.begin()->second, 2);
    EXPECT_EQ(player.itemDic.ValueOr(6, 0), 24);
    EXPECT_EQ(player.collectUnlockList, (std::vector<int>{1, 2}));
}

}  // namespace
