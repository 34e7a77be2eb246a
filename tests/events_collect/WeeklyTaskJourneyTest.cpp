/*
 * Plays the weekly tasks as a player meets them, by taps on the real pages, and checks both the
 * model and what the screen shows. A test first writes its saves, then starts at the home page and
 * opens the tasks. The long one carries one running state from a first collection through a chest
 * and a won level into the next week, so its steps can't be reordered.
 */
#include "engine/storage/Prefs.h"
#include "events_collect/WeeklyTaskJourney.h"
#include "events_collect/weekly/pages/WeeklyTaskTypes.h"

namespace {

TEST_F(WeeklyTaskJourney, FinishCollectClaimAndTurnTheWeekByTaps) {
    GivePlayer(false);
    GiveWeek();
    StartAtHome();
    // The first visit after the unlock opens the tasks by themselves, and the finished one flies into the bar.
    Do("until UIWeeklyTaskPage");
    driver->Wait(3);
    EXPECT_TRUE(Model().GetTaskInfo(kRedScrews)->isCollect);
    EXPECT_EQ(Model().GetBoxProgress(), 30);
    EXPECT_EQ(TextOf(std::string(kPage) + "Top/Progress/Num"), "30/100");
    EXPECT_EQ(Prefs::GetString("weekly_task_first_open"), "1");
    const auto tracked = Tracked();
    EXPECT_EQ(std::ranges::count(tracked, std::pair<std::string, Json>{"WeeklyTask", nullptr}), 1);
    EXPECT_EQ(std::ranges::count(tracked, std::pair<std::string, Json>{"WeeklyTask_rank", {{"WeeklyTask_rank", 30}}}),
              1);

    // An empty chest only shows what it holds.
    Tap(std::string(kPage) + "Top/Progress/Box2");
    driver->Wait(0.5);
    EXPECT_TRUE(Visible("BubbleItemReward3"));
    EXPECT_FALSE(Model().IsBoxStageCollect(2));
    driver->Wait(0.5);
    // Counted right before the claim, so the difference is what the first chest alone pays.
    const int nuts = Nuts();
    ClaimTheChest();
    EXPECT_EQ(Nuts(), nuts + kFirstChestNuts);
    EXPECT_TRUE(Model().IsBoxStageCollect(1));
    EXPECT_TRUE(Visible("Top/Progress/Box1/Open"));
    Tap(std::string(kPage) + "CloseBtn");

    // A won level finishes the tenth win, which the next opening collects.
    WinALevelAndGoHome();
    driver->Wait(2);
    DeclineTheRaceInvitation();
    EXPECT_EQ(Model().GetTaskInfo(kWins)->curNum, 10);
    OpenTheTasks();
    EXPECT_TRUE(Model().GetTaskInfo(kWins)->isCollect);
    // The ten wins are worth 15 points, on top of the 30 from the red screws.
    EXPECT_EQ(Model().GetBoxProgress(), 45);
    Tap(std::string(kPage) + "CloseBtn");

    // A week later the home button counts down the new week, and the page shows the new tasks.
    const std::string before = TextOf("UIHomePage/LeftTop/HomeWeeklyTaskBtn/Name/Text");
    Do(fmt::format("clock {}", 7 * kDay));
    driver->Wait(2.5);
    EXPECT_EQ(Model().GetRound(), 2);
    EXPECT_EQ(Model().GetBoxProgress(), 0);
    EXPECT_EQ(TextOf("UIHomePage/LeftTop/HomeWeeklyTaskBtn/Name/Text"), before) << "counting to the new week's end";
    OpenTheTasks();
    EXPECT_EQ(TextOf(std::string(kPage) + "Top/Progress/Num"), "0/100");
    EXPECT_FALSE(Visible("Top/Progress/Box1/Open"));
    EXPECT_GT(FindShown(kCells)->Children().size(), 1U);
}

TEST_F(WeeklyTaskJourney, AtAHundredPointsTheListMakesWayForTheWeeksEnd) {
    GivePlayer(true);
    GiveRecord("WeeklyTaskSaveData", {{"round", 1}, {"weeklyZeroStampEnd", kWeekEnd}, {"boxProgress", 100}});
    StartAtHome();
    OpenTheTasks();
    EXPECT_TRUE(Visible("NoTips"));
    EXPECT_FALSE(Visible("Scroll View"));
    EXPECT_TRUE(Visible("Top/Progress/Box3/Light"));
}

TEST_F(WeeklyTaskJourney, ACollectionQueuedInAWeekThatHasTurnedIsDropped) {
    GivePlayer(true);
    GiveRecord("WeeklyTaskSaveData", {{"round", 1}, {"weeklyZeroStampEnd", kWeekEnd}});
    StartAtHome();
    OpenTheTasks();
    std::vector<int> collected;
    const auto queue = [&](int round) {
        Bus().Publish(
            EventID_WeeklyTask_TaskCollect,
            WeeklyTaskCollectInfo{0, nullptr, [&collected, round] { collected.push_back(round); }, nullptr, round});
    };
    // The saved round is 1, so this entry carries round 0 and the next one round 1. Each callback
    // records its own round, which shows which of the two ran.
    queue(Model().GetRound() - 1);
    queue(Model().GetRound());
    // The callbacks write into a local vector by reference, so the queue must be worked off before
    // the test ends.
    driver->Wait(3);
    EXPECT_EQ(collected, std::vector<int>{Model().GetRound()});
}

}  // namespace
