#include "engine/core/Files.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/tables/ConfigData.h"
#include "home/decoration/BuildHomeController.h"
#include "home/scene/BuildHomeItem.h"
#include "support/GameTest.h"
#include "support/PlayerStages.h"

namespace {

enum class Stage { Empty, Half, Finished };
constexpr std::array<const char*, 3> kStageNames = {"Empty", "Half", "Finished"};

/// A picture of each house with nothing built, half built, and finished, in build/gallery/houses/.
class HousePictures : public GameTest, public testing::WithParamInterface<std::tuple<int, Stage>> {
protected:
    static constexpr size_t kMostTriangles = 12000;

    /// The save of a player who has built every house before this one, and this one to the stage.
    static Json Progress(int house, Stage stage) {
        if (stage == Stage::Finished) return HousesBuilt(house + 1, 0);
        return HousesBuilt(house, stage == Stage::Half ? LastHouseStep(house) / 2 : 0);
    }
};

TEST_P(HousePictures, Shoot) {
    const auto [house, stage] = GetParam();
    GiveRecord("PlayerSaveData", {{"level", 40}});
    GiveRecord("BuildHomeData", Progress(house, stage));
    Start();
    BuildHomeController& controller = BuildHomeController::instance();
    controller.ShowHome();
    ASSERT_TRUE(driver->WaitUntil([&] { return controller.LoadFinish(); }));
    if (stage == Stage::Half) {
        // Half of the next step, paid by taps.
        controller.JumpByGroup(house);
        driver->Wait(0.2);
        ItemController::instance().AddItem(ItemId::Nutsert, controller.GetCurrentHomeUpgradNeedCost() / 2);
        for (int tap = 0; tap < 10; ++tap) controller.CostCoin([](bool, bool, int, bool) {});
    }
    controller.JumpByGroup(house);
    driver->Wait(2.5);
    DeclineTheRaceInvitation();
    CloseTheWeeklyTasksIfShown();
    CloseTheTurntableIfShown();
    // Nothing that opens by itself at home may stand in front of the house.
    const Json shown = Do("pages")["pages"];
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "UIHomePage") << shown.dump();
    if (stage == Stage::Finished) {
        // Without a GPU triangles are the cost: a finished house must leave room for the pages over it.
        size_t triangles = 0;
        for (const Ref<MeshRenderer>& renderer : controller.currentHomeItem()->node->GetAllInChildren<MeshRenderer>()) {
            for (const Mesh::Part& part : renderer->mesh->parts) triangles += part.indices.size() / 3;
        }
        RecordProperty("triangles", static_cast<int>(triangles));
        EXPECT_LT(triangles, kMostTriangles);
    }
    std::filesystem::create_directories(BuildFolder() / "gallery/houses");
    Do(fmt::format("shot {}", (BuildFolder() / fmt::format("gallery/houses/house{}-{}.png", house,
                                                           kStageNames[static_cast<int>(stage)]))
                                  .string()));
}

INSTANTIATE_TEST_SUITE_P(Houses, HousePictures,
                         testing::Combine(testing::Range(1, 6),
                                          testing::Values(Stage::Empty, Stage::Half, Stage::Finished)),
                         [](const testing::TestParamInfo<std::tuple<int, Stage>>& info) {
                             return fmt::format("House{}{}", std::get<0>(info.param),
                                                kStageNames[static_cast<int>(std::get<1>(info.param))]);
                         });

}  // namespace
