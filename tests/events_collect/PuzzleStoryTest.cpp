#include "foundation/settings/LevelGlobal.h"
#include "support/GameTest.h"

namespace {

constexpr int kFirstIceLevel = 15;
/// A seed on which the first level with ice screws, reached from a fresh save, also carries a puzzle block.
constexpr const char* kSeedWithABlock = "2";

// The first ice level explains its screws; when it also holds the first puzzle block, the puzzle's story waits until
// the player has read that, rather than open over it.
TEST_F(GameTest, OneStoryAtATimeWhenALevelHasBoth) {
    Start({"--seed", kSeedWithABlock});
    Do("until UIGamePage");
    Do(fmt::format("level {}", kFirstIceLevel));
    ASSERT_TRUE(LevelGlobal::IsGeneratePuzzleCube) << "the seed no longer gives this level a block";
    Do("until UIScrewGuidePage");
    driver->Wait(3);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIPuzzleSturyPage));
    Tap("UIScrewGuidePage/Panel/FrozenScrew/FrozenScrewBtn");
    Do("until UIPuzzleSturyPage");
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIScrewGuidePage));
}

}  // namespace
