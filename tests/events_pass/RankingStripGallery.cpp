#include "support/Gallery.h"

namespace {

constexpr int64_t kMidnight = 1'700'006'400;  // the day the game's clock starts on, in universal time

// The player's region, with today's wins, in the middle of the strip.
TEST_P(Gallery, TheRankingStrip) {
    GiveRecord("PlayerSaveData", {{"level", 13}, {"areaId", 6}, {"dailyPassDic", {{std::to_string(kMidnight), 9}}}});
    GiveRecord("BuildHomeData", {{"_buildHomeDataProesses", {{{"Group", 1}, {"BuildId", 3}, {"isComplete", 0}}}}});
    Start();
    ReachHomeWithNothingOverIt(3);
    Shoot("UIHomePageRanking");
}

}  // namespace
