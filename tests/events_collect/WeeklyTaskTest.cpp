/*
 * Checks the rules of the weekly tasks on the controller itself, without opening their page. A
 * test writes a week into the save, starts the game, feeds progress by direct calls, bus events or
 * the systems that count it, and reads the result from the model or the live record. The fixed
 * clock and the table's task ids tie the tests together: a stored task must carry the key its
 * table row has, or its progress is not kept.
 */
#include <cstdlib>
#include <ctime>

#include "events_collect/weekly/WeeklyTaskController.h"
#include "events_pass/race/RaceTypes.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/tables/ConfigData.h"
#include "home/decoration/BuildHomeController.h"
#include "platform/sdk/OrvaneSDK.h"
#include "support/GameTest.h"

namespace {

constexpr int kDay = 86400;
/// The test clock's Wednesday noon, its midnight and the end of a week begun that day.
constexpr int64_t kNoon = 1'700'049'600;
constexpr int64_t kMidnight = kNoon - kDay / 2;
// Counted from midnight, so a week begun at noon has six and a half days to run: 1,700,006,400 +
// 604,800 = 1,700,611,200.
constexpr int64_t kWeekEnd = kMidnight + 7 * kDay;
/// Tasks of the first week: ten wins, 300 screws, 60 red screws, two uses of Add hole, three logins, top three.
constexpr int kWins = 101, kScrews = 102, kRedScrews = 103, kAddHole = 105, kLogins = 108, kRaceTop3 = 110;

/// A player whose first week has begun, with the introduction of the tasks already seen.
class WeeklyTasks : public GameTest {
protected:
    void SetUp() override {
        // Local time is pinned to UTC, so that local midnight is kMidnight on a machine in any
        // zone; tzset makes the C library take up the change.
        setenv("TZ", "UTC0", 1);
        tzset();
        GiveRecord("PlayerSaveData", {{"level", 8}, {"systemUnlockDic", {{"4", 1}}}});
    }
    static WeeklyTaskController& Model() { return WeeklyTaskController::instance(); }
    static WeeklyTaskSaveData& Record() { return Saved<WeeklyTaskSaveData>(); }
    // Only for a task of the current week: GetTaskInfo gives null for an id that is not in it.
    static int Progress(int id) { return Model().GetTaskInfo(id)->curNum; }
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const WeeklyTaskInfo& task : Model().GetWeeklyTaskInfos()) ids.push_back(task.id);
        return ids;
    }
    // The key joins the kind of task and its parameter, as in WeeklyTask_1_700 for screws of
    // parameter 700. Feeds find their tasks by it.
    static Json Task(int id, const std::string& key, int curNum, int maxNum, bool collected = false) {
        return {{"id", id}, {"key", key}, {"curNum", curNum}, {"maxNum", maxNum}, {"isCollect", collected}};
    }
    // Writes a running first week that ends at kWeekEnd. Call it before Start, as the tests here
    // do; claimed holds the numbers of the chests already paid out.
    void GiveWeek(const Json& tasks, int points = 0, const Json& claimed = Json::array()) {
        GiveRecord("WeeklyTaskSaveData", {{"round", 1},
                                          {"group", 1},
                                          {"weeklyZeroStampEnd", kWeekEnd},
                                          {"currentInfoList", tasks},
                                          {"boxProgress", points},
                                          {"boxCollectList", claimed}});
    }
};

TEST_F(WeeklyTasks, ANewPlayersFirstWeekIsTheFirstGroupAndEndsSevenMidnightsOn) {
    GiveRecord("PlayerSaveData", {{"level", 2}});
    Start();
    EXPECT_EQ(Record().round, 1);
    EXPECT_EQ(Record().group, 1);
    EXPECT_EQ(Record().weeklyZeroStampEnd, kWeekEnd);
    std::vector<int> firstGroup;
    for (const auto& row : ConfigData::game_weeklytask->GetAll()) {
        // Kept in table order, since the comparison below also checks the order of the tasks.
        if (row->Group == 1) firstGroup.push_back(row->id);
    }
    EXPECT_EQ(Ids(), firstGroup);
    for (const WeeklyTaskInfo& task : Model().GetWeeklyTaskInfos()) EXPECT_EQ(task.curNum, 0) << task.id;
}

TEST_F(WeeklyTasks, TheWeekTurnsTheSecondAfterItsEndToAnotherGroupAndUnclaimedChestsLapse) {
    // 65 points fill chests 1 and 2 but not 3. Chest 1 is already claimed, so 2 is the only one
    // left to lapse.
    GiveWeek(Json::array({Task(kWins, "WeeklyTask_3_0", 4, 10)}), 65, {1});
    // The game starts two seconds before the end, so that the two waits of 1.5 s look once before
    // the turn and once after it.
    Start({"--now", std::to_string(kWeekEnd - 2)});
    Wait(1.5);
    EXPECT_EQ(Record().round, 1) << "at the end's second itself the week goes on";
    Wait(1.5);
    EXPECT_EQ(Record().round, 2);
    EXPECT_NE(Record().group, 1);
    EXPECT_EQ(Record().boxProgress, 0);
    EXPECT_TRUE(Record().boxCollectList.empty());
    EXPECT_EQ(Record().boxCollectCacheList, std::vector<int>{2}) << "the filled, unclaimed chest lapses";
    // The new end is counted from the old one and not from the moment of the turn, so weeks keep
    // ending at midnight.
    EXPECT_EQ(Record().weeklyZeroStampEnd, kWeekEnd + 7 * kDay);
    for (const int id : Ids()) EXPECT_EQ(ConfigData::game_weeklytask->GetById(id)->Group, Record().group);
}

TEST(WeeklyTaskGroups, AWeekDrawsAnotherGroupWhileOneExistsAndElseKeepsItsOwn) {
    // The draw is random, hence the many repeats: a picker that returned the current group one
    // time in three would get through fifty draws less than once in a hundred million runs.
    for (int draw = 0; draw < 50; ++draw) {
        const int group = WeeklyTaskController::DrawGroup(3, 2);
        EXPECT_TRUE(group == 1 || group == 3) << group;
    }
    // With one group or none there is nothing to change to, so the current group comes back.
    EXPECT_EQ(WeeklyTaskController::DrawGroup(1, 1), 1);
    EXPECT_EQ(WeeklyTaskController::DrawGroup(0, 1), 1);
}

TEST_F(WeeklyTasks, StoredTasksFollowTheTableAndLeaveWithTheirRow) {
    // Three stored tasks for three outcomes: the first has its row's key, the second has no row,
    // and the third has a key that differs from its row's.
    GiveWeek({Task(kWins, "WeeklyTask_3_0", 4, 12), Task(999, "WeeklyTask_3_0", 1, 5),
              Task(kScrews, "WeeklyTask_6_0", 40, 300)});
    Start();
    EXPECT_EQ(Ids(), (std::vector<int>{kWins, kScrews})) << "a task whose row is gone is dropped";
    EXPECT_EQ(Model().GetTaskInfo(kWins)->maxNum, 12) << "a task of the same key keeps its goal";
    EXPECT_EQ(Progress(kWins), 4);
    EXPECT_EQ(Model().GetTaskInfo(kScrews)->key, "WeeklyTask_1_700");
    EXPECT_EQ(Progress(kScrews), 0) << "a task whose key changed starts again";
    EXPECT_EQ(Model().GetTaskInfo(999), nullptr);
}

TEST_F(WeeklyTasks, FeedsAddOrRaiseTheOpenTasksOfTheirKeyUpToTheGoal) {
    GiveWeek({Task(kWins, "WeeklyTask_3_0", 0, 10), Task(kScrews, "WeeklyTask_1_700", 0, 25),
              Task(kLogins, "WeeklyTask_2_0", 0, 3), Task(kRaceTop3, "WeeklyTask_103_0", 0, 1, true)});
    Start();
    // AddTask adds its amount to what is there: 10, 20, then 30 cut to the goal of 25.
    for (int win = 0; win < 3; ++win) Model().AddTask(WeeklyTaskType::Level, 10, 700);
    EXPECT_EQ(Progress(kScrews), 25) << "30 screws fill a goal of 25 and no more";
    Model().AddTask(WeeklyTaskType::Level, 10, 701);
    EXPECT_EQ(Progress(kScrews), 25);

    // SetTask reports a total instead of an amount to add. Of 2, 1 and 9 the first stands, the
    // second is lower and ignored, and the third is cut to the goal of 3.
    Model().SetTask(WeeklyTaskType::Login, 2, 0);
    Model().SetTask(WeeklyTaskType::Login, 1, 0);
    EXPECT_EQ(Progress(kLogins), 2) << "a lower value never lowers progress";
    Model().SetTask(WeeklyTaskType::Login, 9, 0);
    EXPECT_EQ(Progress(kLogins), 3);

    // This task was stored as collected at 0 of 1, so an event that would otherwise finish it must
    // leave it at 0.
    Bus().Publish(EventID_Race_UserComplete, RaceUserCompleteArgs{{}, 1, 3});
    Frames(2);
    EXPECT_EQ(Progress(kRaceTop3), 0) << "a collected task never moves";
}

TEST_F(WeeklyTasks, ATaskOfALaterLevelKeepsNothingUntilThatLevel) {
    // The second week's universal card opens at level 10.
    GiveRecord("PlayerSaveData", {{"level", 9}, {"systemUnlockDic", {{"4", 1}}}});
    GiveWeek(Json::array({Task(205, "WeeklyTask_4_1", 0, 1)}));
    Start();
    Model().AddTask(WeeklyTaskType::UseItem, 1, 1);
    EXPECT_EQ(Progress(205), 0);
    // Changing the live save is enough, because the level is compared at each feed and not just
    // when the week is loaded.
    Saved<PlayerSaveData>().level = 10;
    Model().AddTask(WeeklyTaskType::UseItem, 1, 1);
    EXPECT_EQ(Progress(205), 1);
}

TEST_F(WeeklyTasks, EveryKindIsFedByWhatItCounts) {
    GiveWeek({Task(kAddHole, "WeeklyTask_4_2", 0, 2), Task(107, "WeeklyTask_6_0", 0, 3),
              Task(106, "WeeklyTask_5_0", 0, 3), Task(kRaceTop3, "WeeklyTask_103_0", 0, 1),
              Task(111, "WeeklyTask_7_0", 0, 3), Task(kLogins, "WeeklyTask_2_0", 0, 3)});
    GiveRecord("PlayerSaveData", {{"level", 8}, {"systemUnlockDic", {{"4", 1}}}, {"continuous_login_day", 1}});
    Start();
    // Compared with the live save and not with the 1 given above, so the check holds even if
    // start-up counts another login day.
    EXPECT_EQ(Progress(kLogins), Saved<PlayerSaveData>().continuous_login_day) << "the login days, at start-up";
    // Three are added but only one is used, and the task ends at 1: gaining an item does not
    // count, using it does.
    ItemController::instance().AddItem(ItemId::AddSpareItem, 3, "Test");
    ItemController::instance().UseItem(ItemId::AddSpareItem, 1, "Test");
    EXPECT_EQ(Progress(kAddHole), 1);
    OrvaneSDK::instance().ShowReward("Test", [] {});
    // The video's reward comes some time after the call, so the check has to wait for it.
    Wait(1);
    EXPECT_EQ(Progress(107), 1) << "a rewarded video watched";
    BuildHomeController::instance().onAddTask(WeeklyTaskType::HomeBuild, 1, 0);
    EXPECT_EQ(Progress(106), 1);
    Bus().Publish(EventID_Race_UserComplete, RaceUserCompleteArgs{{}, 1, 3});
    // The number sent with the event counts, not the event: one event with 2 gives two points of
    // progress.
    Bus().Publish(EventID_Pass_Upgrate, 2);
    Frames(2);
    EXPECT_EQ(Progress(kRaceTop3), 1);
    EXPECT_EQ(Progress(111), 2);
}

TEST_F(WeeklyTasks, OnlineTimeCountsAMinuteOfPlayAPoint) {
    GiveWeek(Json::array({Task(109, "WeeklyTask_8_0", 0, 30)}));
    Start();
    // Two full minutes and a second to spare, well short of a third point.
    Wait(121);
    EXPECT_EQ(Progress(109), 2);
}

TEST_F(WeeklyTasks, CollectedTasksFillTheBarUpToAHundredAndEachChestPaysOnce) {
    GiveWeek({Task(kWins, "WeeklyTask_3_0", 10, 10), Task(kScrews, "WeeklyTask_1_700", 300, 300),
              Task(kRedScrews, "WeeklyTask_1_701", 60, 60)},
             80);
    Start();
    // The bar starts at 80 and this task is worth 15, which gives 95. Collecting it again adds
    // nothing, and the screws then bring the bar to its limit of 100.
    Model().CollectTask(kWins);
    EXPECT_EQ(Model().GetBoxProgress(), 95);
    Model().CollectTask(kWins);
    EXPECT_EQ(Model().GetBoxProgress(), 95) << "once";
    Model().CollectTask(kScrews);
    EXPECT_EQ(Model().GetBoxProgress(), 100);
    EXPECT_TRUE(Model().IsFillBoxProgress());

    // Counted after the tasks are collected, so that the difference comes from the chest alone.
    // Two claims must pay its 500 nuts once and be tracked once.
    const int nuts = ItemController::instance().GetItemCount(ItemId::Nutsert);
    Model().CollectBoxStage(3);
    Model().CollectBoxStage(3);
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::Nutsert), nuts + 500);
    EXPECT_TRUE(Model().IsBoxStageCollect(3));
    const auto tracked = Tracked();
    EXPECT_EQ(std::ranges::count(tracked, std::pair<std::string, Json>{"WeeklyTask_reward", {{"reward_id", 3}}}), 1);
}

// A chest whose counts fall short of its items, as a damaged table could have, pays nothing rather than read past
// them; it is still marked claimed.
TEST_F(WeeklyTasks, AChestWithoutAllItsCountsPaysNothing) {
    GiveWeek(Json::array(), WeeklyTaskController::MaxBoxProgress);
    Start();
    // Shortens the loaded row itself. The rewards are looked up when they are asked for, so a
    // change after Start still takes effect.
    ConfigData::game_weeklytaskreward->GetById(3)->RewardAmount.pop_back();
    const int nuts = ItemController::instance().GetItemCount(ItemId::Nutsert);
    // The whole list comes back empty, not just the part that has counts.
    EXPECT_TRUE(WeeklyTaskController::GetBoxStageRewardInfos(3).empty());
    Model().CollectBoxStage(3);
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::Nutsert), nuts);
    EXPECT_TRUE(Model().IsBoxStageCollect(3));
}

}  // namespace
