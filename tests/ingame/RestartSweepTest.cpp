#include "engine/core/Random.h"
#include "gameplay/level/physics/ItemObj.h"
#include "ingame/InGameTest.h"
#include "ui/pages/UIManager.h"

namespace {

using RestartSweep = InGameTest;

/// What a freshly loaded level holds, to compare each restart with.
struct Census {
    int models = 0, plates = 0, screws = 0, boxes = 0, inTheBar = 0;
    friend bool operator==(const Census&, const Census&) = default;
};

Census Take() {
    const LevelManager& level = *LevelManager::instance;
    Census census;
    census.models = level.model ? level.model->ChildCount() : 0;
    census.plates = level.levelObj ? static_cast<int>(level.levelObj->GetAllInChildren<ItemObj>(true).size()) : 0;
    census.screws = static_cast<int>(LevelStage::AllNails().size());
    census.boxes = static_cast<int>(
        std::ranges::count_if(level.matchObjs, [](const auto& box) { return static_cast<bool>(box); }));
    census.inTheBar = level.GetSpareObjNum();
    return census;
}

// A restart, a jump to another level or a way out may come at any moment: mid-flight, mid-fall, while the model still
// loads. Each leaves one whole level and nothing of the last; under the sanitizers, nothing freed is touched.
TEST_F(RestartSweep, ARestartOrExitAtAnyMomentLeavesNothingBehind) {
    Play(2);
    const Census fresh = Take();
    ASSERT_GT(fresh.screws, 0);
    constexpr int kTrials = 100;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE(trial);
        // Send a few free screws on their way, then break off after a random number of frames.
        const std::vector<Ref<NailObj>> nails = LevelStage::AllNails();
        for (int pulls = Random::Range(0, 4); pulls > 0; --pulls) {
            const Ref<NailObj>& nail = nails[static_cast<size_t>(Random::Range(0, static_cast<int>(nails.size())))];
            if (nail && nail->State() == NailObjState::None && nail->CanSelect()) {
                LevelManager::instance->SelectNail(nail, false, true);
            }
            driver->Wait(Random::Range(0, 30) / 60.0);
        }
        switch (trial % 3) {
            case 0: Bus().Publish(EventId_Game_LevelRestart); break;
            case 1: LevelManager::instance->LevelExit(); break;
            default: break;  // the driver's own load below comes over whatever runs
        }
        driver->Wait(Random::Range(0, 20) / 60.0);
        Do("level 2");
        // Its boxes slide in; a count left over from the last level would keep it from ever coming to rest.
        ASSERT_TRUE(driver->WaitUntil([] { return LevelManager::instance->IsAtRest(); }, 5));
        EXPECT_EQ(Take(), fresh);
        EXPECT_FALSE(Pages().IsShowView(UIConfig::UILoadingScenePage)) << "the cover is down once the level stands";
    }
}

// A box that is closing as the player leaves the level closes no further: its next box would be chosen from the
// screws of a model that has gone.
TEST_F(RestartSweep, ABoxThatClosesAsTheLevelIsLeftGoesWithIt) {
    Play(2);
    const Json level = Do("level");
    const auto box = std::ranges::find_if(level["boxes"], [](const Json& colour) { return colour != 0; });
    ASSERT_NE(box, level["boxes"].end());
    std::vector<int> pulls;
    for (const Json& screw : level["screws"]) {
        if (screw["colour"] == *box && screw["free"] == true) pulls.push_back(screw["id"]);
    }
    const Ref<MatchObj> closing = Level().matchObjs.at(static_cast<size_t>(box - level["boxes"].begin()));
    for (size_t pull = 0; pull < pulls.size() && !closing->IsDestroy(); ++pull) Do(fmt::format("pull {}", pulls[pull]));
    ASSERT_TRUE(closing->IsDestroy()) << "the box filled";
    Level().LevelExit();
    driver->Wait(1);
    EXPECT_FALSE(closing);
    EXPECT_TRUE(std::ranges::none_of(Level().matchObjs, [](const auto& each) { return static_cast<bool>(each); }));
}

}  // namespace
