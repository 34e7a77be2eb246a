#include "foundation/settings/GlobalConfig.h"
#include "foundation/settings/LevelGlobal.h"
#include "foundation/tables/ConfigData.h"
#include "gameplay/progress/LevelController.h"
#include "support/GameTest.h"

namespace {

using HousePace = GameTest;

// A level pays a nut a screw, three screws a box. The first levels build the first steps, and sixty levels, in the
// order that the rounds play them, build every house without leaving the last one long idle.
TEST_F(HousePace, TheFirstLevelsBuildAStepAndSixtyLevelsBuildEveryHouse) {
    Start();
    LevelController& levels = LevelController::instance();
    std::vector<int> earned;  // nuts after each level
    for (int level = 1; level <= 60; ++level) {
        const int row = levels.GetRealLevId();
        const int screws =
            3 * static_cast<int>(GlobalConfig::LevelCfgs.at(static_cast<size_t>(row - 1))->match_indexs.size());
        earned.push_back((earned.empty() ? 0 : earned.back()) + screws);
        levels.GetRealid();
        LevelGlobal::MaxNailNum = screws;
        levels.LevelWin();
    }
    int firstStep = 0, everything = 0;
    for (const Checked<Game_BuildCfg>& row : ConfigData::game_build->GetAll()) {
        if (row->group == 1 && row->buildId == 1) firstStep = row->enableCost;
        everything += row->enableCost;
    }
    RecordProperty("nuts of sixty levels", earned.back());
    RecordProperty("cost of every house", everything);
    EXPECT_LE(firstStep, earned[3]) << "four levels build the first step";
    EXPECT_LE(everything, earned[59]) << "sixty levels build every house";
    EXPECT_GT(everything, earned[44]) << "the houses last beyond forty-five levels";
    TakeErrors();
}

}  // namespace
