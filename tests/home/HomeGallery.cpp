#include "support/Gallery.h"

namespace {

// At level 13, in front of the first house with five of its seven steps built.
TEST_P(Gallery, TheHomePage) {
    constexpr int kStepsBuilt = 5;
    GiveRecord("PlayerSaveData", {{"level", 13}});
    GiveRecord("BuildHomeData",
               {{"_buildHomeDataProesses", {{{"Group", 1}, {"BuildId", kStepsBuilt}, {"isComplete", 0}}}}});
    Start();
    Do("until UIHomePage");
    Wait(3);
    Shoot("UIHomePage");
}

}  // namespace
