#include <cstdlib>
#include <ctime>

#include "engine/storage/Prefs.h"
#include "events_collect/weekly/WeeklyTaskController.h"
#include "events_collect/weekly/pages/WeeklyTaskTypes.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "support/GameTest.h"

namespace {

constexpr int kDay = 86400;
constexpr int64_t kNoon = 1'700'049'600;
constexpr int64_t kWeekEnd = kNoon - kDay / 2 + 7 * kDay;
constexpr char kPage[] = "UIWeeklyTaskPage/Panel/";
constexpr char kCells[] = "UIWeeklyTaskPage/Panel/Scroll View/Viewport/Content";
/// Ten wins, red screws, Add hole; the first chest fills at 30 points and holds 200 nuts.
constexpr int kWins = 101, kRedScrews = 103, kAddHole = 105;
constexpr int kFirstChestNuts = 200;

/// The weekly tasks as a player meets them: by taps, from the home page, over the game's own clock.
class WeeklyTaskJourney : public GameTest {
protected:
    void SetUp() override {
        setenv("TZ", "UTC0", 1);
        tzset();
    }
    /// At level 8, past the houses' tutorial; `introduced` says whether the tasks have opened by themselves before.
    static Json Player(bool introduced) {
        Json player = {{"level", 8}, {"guideDic", {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}}}};
        if (introduced) player["systemUnlockDic"] = {{"4", 1}};
        return player;
    }
    /// Nine wins of ten and all red screws pulled, at 20 points.
    static Json Week() {
        const auto task = [](int id, const std::string& key, int curNum, int maxNum) {
            return Json{{"id", id}, {"key", key}, {"curNum", curNum}, {"maxNum", maxNum}, {"isCollect", false}};
        };
        return {{"round", 1},
                {"group", 1},
                {"weeklyZeroStampEnd", kWeekEnd},
                {"boxProgress", 20},
                {"currentInfoList",
                 {task(kWins, "WeeklyTask_3_0", 9, 10), task(kRedScrews, "WeeklyTask_1_701", 60, 60),
                  task(kAddHole, "WeeklyTask_4_2", 0, 2)}}};
    }
    void GivePlayer(bool introduced) { GiveRecord("PlayerSaveData", Player(introduced)); }
    void GiveWeek() { GiveRecord("WeeklyTaskSaveData", Week()); }
    void StartAtHome() {
        Start();
        Do("until UIHomePage");
        driver->Wait(2);
    }
    void OpenTheTasks() {
        Tap("UIHomePage/LeftTop/HomeWeeklyTaskBtn/Tile");
        Do("until UIWeeklyTaskPage");
        driver->Wait(3);
    }
    void ClaimTheFirstChest() {
        Tap(std::string(kPage) + "Top/Progress/Box1");
        Do("until UIRewardPage");
        driver->Wait(2.5);
        Tap("UIRewardPage/Panel/Btn");
        driver->Wait(1);
    }
    static bool Shown(const std::string& page) { return Pages().IsShowView(page); }
    static bool Visible(const std::string& path) {
        try {
            return FindShown(std::string(kPage) + path)->IsActiveInHierarchy();
        } catch (const std::exception&) {
            return false;
        }
    }
    static WeeklyTaskController& Model() { return WeeklyTaskController::instance(); }
    static int Nuts() { return ItemController::instance().GetItemCount(ItemId::Nutsert); }
};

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
    const int nuts = Nuts();
    ClaimTheFirstChest();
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
    queue(Model().GetRound() - 1);
    queue(Model().GetRound());
    driver->Wait(3);
    EXPECT_EQ(collected, std::vector<int>{Model().GetRound()});
}

// A chest is claimed in one frame: killed before it the chest waits, killed after it the nuts are there, and
// either way a second claim pays nothing more. The sessions share one save, so it is written by the game itself.
TEST_F(WeeklyTaskJourney, KillingTheGameAtAnyPointOfAClaimPaysItOnce) {
    for (int frames = 0; frames <= 3; ++frames) {
        SCOPED_TRACE(frames);
        Session([&] {
            Start();
            Prefs::SetString("PlayerSaveData0", WriteJson(Player(true)));
            Prefs::SetString("WeeklyTaskSaveData0", WriteJson(Week()));
            Prefs::Flush();
            Prefs::Commit();
            Kill();
        });
        Session([&] {
            StartAtHome();
            OpenTheTasks();
            Prefs::SetString("weekly-test-nuts", std::to_string(Nuts()));
            Do(fmt::format("tap {}Top/Progress/Box1", kPage));
            Frames(frames);
            Kill();
        });
        Session([&] {
            StartAtHome();
            const int before = std::stoi(Prefs::GetString("weekly-test-nuts"));
            const bool claimed = Model().IsBoxStageCollect(1);
            EXPECT_EQ(Nuts(), before + (claimed ? kFirstChestNuts : 0));
            EXPECT_TRUE(Model().GetTaskInfo(kRedScrews)->isCollect) << "the task collected before the claim stays";
            OpenTheTasks();
            if (!claimed) ClaimTheFirstChest();
            Model().CollectBoxStage(1);
            driver->Wait(3);
            EXPECT_EQ(Nuts(), before + kFirstChestNuts);
        });
    }
}

}  // namespace
