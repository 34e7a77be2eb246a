#include "engine/core/Files.h"
#include "engine/storage/Prefs.h"
#include "events_collect/WeeklyTaskJourney.h"

namespace {

/// Frames after the frame of a claim at which the game is killed; 0 is within that frame, before it is saved.
constexpr int kMostFrames = 3;

/// A chest (1 to 3) and the frames after its claim.
class WeeklyChestKill : public WeeklyTaskJourney, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    static int Chest() { return std::get<0>(GetParam()); }
    static int Frames() { return std::get<1>(GetParam()); }
    /// How many are held of each item that the chest pays, and with `paid`, what it adds to them.
    static std::map<int, int> Holdings(std::map<int, int> held = {}, bool paid = false) {
        for (const RewardInfo& reward : WeeklyTaskController::GetBoxStageRewardInfos(Chest())) {
            if (!paid) held[reward.id] = ItemController::instance().GetItemCount(reward.id);
            if (paid) held[reward.id] += reward.count;
        }
        return held;
    }
};

// However soon after a chest's tap the game is killed, even within the frame of the claim itself, the chest is
// either claimed and paid or still waiting, and claiming what waits pays it once.
TEST_P(WeeklyChestKill, PaysOnce) {
    const std::filesystem::path seen = Scratch() / "before.json";
    GivePlayer(true);
    GiveWeek(WeeklyTaskController::MaxBoxProgress);
    Session([&] {
        StartAtHome();
        OpenTheTasks();
        WriteFile(seen, WriteJson(Json(Holdings())));
        KillWhen([] { return Model().IsBoxStageCollect(Chest()); }, Frames());
        Do(fmt::format("tap {}Top/Progress/Box{}", kPage, Chest()));
        driver->Wait(3);
        ADD_FAILURE() << "the chest was not claimed";
    });
    Session([&] {
        StartAtHome();
        const auto before = ParseJson(ReadFile(seen)).get<std::map<int, int>>();
        const bool claimed = Model().IsBoxStageCollect(Chest());
        EXPECT_EQ(claimed, Frames() > 0) << "a claim is saved with the frame that makes it";
        EXPECT_EQ(Holdings(), claimed ? Holdings(before, true) : before);
        OpenTheTasks();
        if (!claimed) ClaimTheChest(Chest());
        Model().CollectBoxStage(Chest());
        driver->Wait(3);
        EXPECT_EQ(Holdings(), Holdings(before, true));
    });
}

INSTANTIATE_TEST_SUITE_P(Weekly, WeeklyChestKill,
                         testing::Combine(testing::Range(1, 4), testing::Range(0, kMostFrames + 1)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return fmt::format("Chest{}After{}Frames", std::get<0>(info.param),
                                                std::get<1>(info.param));
                         });

class WeeklyTaskCollectKill : public WeeklyTaskJourney, public testing::WithParamInterface<int> {};

// The same for the task that the page collects as it opens: its points are added once.
TEST_P(WeeklyTaskCollectKill, AddsItsPointsOnce) {
    constexpr int kBefore = 20, kAfter = 30;
    GivePlayer(true);
    GiveWeek(kBefore);
    Session([&] {
        StartAtHome();
        KillWhen([] { return Model().GetTaskInfo(kRedScrews)->isCollect; }, GetParam());
        OpenTheTasks();
        ADD_FAILURE() << "the task was not collected";
    });
    Session([&] {
        StartAtHome();
        const bool collected = Model().GetTaskInfo(kRedScrews)->isCollect;
        EXPECT_EQ(collected, GetParam() > 0);
        EXPECT_EQ(Model().GetBoxProgress(), collected ? kAfter : kBefore);
        OpenTheTasks();
        EXPECT_TRUE(Model().GetTaskInfo(kRedScrews)->isCollect);
        EXPECT_EQ(Model().GetBoxProgress(), kAfter);
    });
}

INSTANTIATE_TEST_SUITE_P(Weekly, WeeklyTaskCollectKill, testing::Range(0, kMostFrames + 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return fmt::format("After{}Frames", info.param);
                         });

// The first opening is kept with its own frame: a game killed just after it does not count a first opening again.
TEST_F(WeeklyTaskJourney, AFirstOpeningIsKeptThoughTheGameIsKilledJustAfter) {
    GivePlayer(true);
    GiveWeek();
    Session([&] {
        StartAtHome();
        KillWhen([] { return Prefs::GetString("weekly_task_first_open") == "1"; }, 1);
        OpenTheTasks();
        ADD_FAILURE() << "the tasks did not open";
    });
    Session([&] {
        StartAtHome();
        EXPECT_EQ(Prefs::GetString("weekly_task_first_open"), "1");
        driver->TakeCalls();
        OpenTheTasks();
        EXPECT_EQ(std::ranges::count(Tracked(), std::pair<std::string, Json>{"WeeklyTask", nullptr}), 0);
    });
}

}  // namespace
