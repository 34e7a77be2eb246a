/*
 * Takes pictures of the weekly tasks' pages in set states. Each test fixes the time zone, gives
 * the player's and the week's records, starts the game, and waits for the page to open without a
 * tap; the waits before the shots choose the moment that is caught.
 */
#include <cstdlib>
#include <ctime>

#include "support/Gallery.h"

namespace {

// The first number is a multiple of 86,400, so a midnight in UTC, and the week ends at the
// midnight three days later.
constexpr int64_t kWeekEnd = 1'700'006'400 + 3 * 86'400;

// A task at its maximum without `collected`, as 202 at 60 of 60, is finished but not yet taken,
// which is what makes it fly in.
Json Task(int id, const std::string& key, int curNum, int maxNum, bool collected = false) {
    return {{"id", id}, {"key", key}, {"curNum", curNum}, {"maxNum", maxNum}, {"isCollect", collected}};
}

// The second week at level 9: one task collected, one finished that flies in, some under way, and the universal
// card still locked until level 10.
TEST_P(Gallery, TheWeeklyTasks) {
    setenv("TZ", "UTC0", 1);
    tzset();
    GiveRecord("PlayerSaveData", {{"level", 8}, {"guideDic", {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}}}});
    GiveRecord("WeeklyTaskSaveData", {{"round", 2},
                                      {"group", 2},
                                      {"weeklyZeroStampEnd", kWeekEnd},
                                      {"boxProgress", 35},
                                      {"boxCollectList", {1}},
                                      {"currentInfoList",
                                       {Task(201, "WeeklyTask_3_0", 15, 15, true),
                                        Task(202, "WeeklyTask_1_702", 60, 60), Task(203, "WeeklyTask_1_6", 420, 800),
                                        Task(204, "WeeklyTask_4_3", 1, 2), Task(205, "WeeklyTask_4_1", 0, 2),
                                        Task(206, "WeeklyTask_5_0", 0, 4), Task(207, "WeeklyTask_6_0", 2, 5),
                                        Task(208, "WeeklyTask_2_0", 3, 5), Task(209, "WeeklyTask_8_0", 12, 45),
                                        Task(210, "WeeklyTask_102_0", 0, 1), Task(211, "WeeklyTask_7_0", 1, 5)}}});
    Start();
    Do("until UIWeeklyTaskPage");
    // Early enough to catch the finished task on its way in; the next shot, three seconds later,
    // shows the page after that.
    driver->Wait(0.9);
    Shoot("UIWeeklyTaskPage-Collecting");
    driver->Wait(3);
    Shoot("UIWeeklyTaskPage");
    Tap("UIWeeklyTaskPage/Panel/Top/Progress/Box3");
    driver->Wait(0.6);
    Shoot("UIWeeklyTaskPage-Chest");
    driver->Wait(0.5);
    Tap("UIWeeklyTaskPage/Panel/TipsBtn");
    Do("until UIWeeklyTaskTipsPage");
    driver->Wait(4);
    Shoot("UIWeeklyTaskTipsPage");
    Tap("UIWeeklyTaskTipsPage/ContinueBtn");
    Tap("UIWeeklyTaskPage/Panel/CloseBtn");
    driver->Wait(1);
    Shoot("UIHomePage-WeeklyTasks");
}

TEST_P(Gallery, TheWeeklyTasksAllDone) {
    setenv("TZ", "UTC0", 1);
    tzset();
    GiveRecord("PlayerSaveData", {{"level", 8}, {"guideDic", {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}}}});
    // The record lists no tasks and marks no chest as collected, though it holds 100 points.
    GiveRecord("WeeklyTaskSaveData", {{"round", 1}, {"weeklyZeroStampEnd", kWeekEnd}, {"boxProgress", 100}});
    Start();
    Do("until UIWeeklyTaskPage");
    driver->Wait(1.5);
    Shoot("UIWeeklyTaskPage-AllDone");
}

}  // namespace
