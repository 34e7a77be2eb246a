/*
 * Checks which table row and round each level number leads to, and what a win writes to the save.
 * The tests call LevelController directly instead of playing levels, then compare its answers with
 * the saved records. A prepared save has to be given before Start, while LevelGlobal's screw count
 * is set after it.
 */
#include <numeric>

#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/GlobalConfig.h"
#include "foundation/settings/LevelGlobal.h"
#include "gameplay/progress/LevelController.h"
#include "support/GameTest.h"

namespace {

using Rounds = GameTest;

// Round 1 plays the whole table; every replay round replays all but the first level, less its last entry, which
// hands on to the next round.
TEST_F(Rounds, TheTableIsPlayedOnceThenReplayedWithoutTheFirstLevel) {
    Start();
    LevelController& levels = LevelController::instance();
    const int rows = static_cast<int>(GlobalConfig::LevelCfgs.size());
    // With two rows the second loop below would add nothing, leaving round 2 without a level.
    ASSERT_GE(rows, 3);
    struct Step {
        int round, row;
    };
    std::vector<Step> expected;
    // With five rows this expects rows 1 to 5 in round 1, rows 2 to 4 in round 2, then row 2 in
    // round 3.
    for (int row = 1; row <= rows; ++row) expected.push_back({1, row});
    for (int row = 2; row < rows; ++row) expected.push_back({2, row});
    expected.push_back({3, 2});
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(levels.LevelId(), static_cast<int>(i) + 1);
        EXPECT_EQ(levels.GetRealLevId(), expected[i].row);
        levels.GetRealid();
        EXPECT_EQ(levels.GetCurRound(), expected[i].round);
        levels.LevelWin();
    }
    // The stored list keeps the last row although round 2 never plays it: 2, 3, 4, 5 for five
    // rows.
    std::vector<int> replayed(static_cast<size_t>(rows - 1));
    std::iota(replayed.begin(), replayed.end(), 2);
    EXPECT_EQ(Saved<LevelRoundSaveData>().levelData["2"].cacheLev, replayed);
    TakeErrors();
}

TEST_F(Rounds, ASaveThatLostItsRoundIsRepaired) {
    GiveRecord("PlayerSaveData", {{"level", 4}, {"cur_round", 3}});
    Start();
    LevelController& levels = LevelController::instance();
    // Every event's snapshot reads the design number of the level, which repairs the round as the level starts.
    LevelRoundSaveData& rounds = Saved<LevelRoundSaveData>();
    ASSERT_TRUE(rounds.levelData.contains(3));
    const RoundData& round = rounds.levelData["3"];
    // The index counts from zero, and at() throws if the repaired round points outside its list.
    EXPECT_EQ(levels.GetRealLevId(), round.cacheLev.at(static_cast<size_t>(round.roundLevIndex)));
    EXPECT_GT(levels.GetRealid(), 0);
}

TEST_F(Rounds, AWinCountsTheDayAndPaysOneNutAScrew) {
    Start();
    LevelGlobal::MaxNailNum = 12;
    LevelController::instance().LevelWin();
    LevelController::instance().LevelWin();
    const PlayerSaveData& player = Saved<PlayerSaveData>();
    ASSERT_EQ(player.dailyPassDic.size(), 1u);
    // Both wins fall under one day's entry, and item 6 gains 12 for each, so 24.
    EXPECT_EQ(player.dailyPassDic.begin()->second, 2);
    EXPECT_EQ(player.itemDic.ValueOr(6, 0), 24);
    EXPECT_EQ(player.collectUnlockList, (std::vector<int>{1, 2}));
}

}  // namespace
