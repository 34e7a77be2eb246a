#pragma once

#include <cstdlib>
#include <ctime>

#include "events_collect/weekly/WeeklyTaskController.h"
#include "foundation/inventory/ItemController.h"
#include "support/GameTest.h"

/// The weekly tasks as a player meets them: by taps, from the home page, over the game's own clock.
class WeeklyTaskJourney : public GameTest {
protected:
    static constexpr int kDay = 86400;
    static constexpr int64_t kNoon = 1'700'049'600;
    static constexpr int64_t kWeekEnd = kNoon - kDay / 2 + 7 * kDay;
    static constexpr char kPage[] = "UIWeeklyTaskPage/Panel/";
    static constexpr char kCells[] = "UIWeeklyTaskPage/Panel/Scroll View/Viewport/Content";
    /// Ten wins, red screws, Add hole; the first chest fills at 30 points and holds 200 nuts.
    static constexpr int kWins = 101, kRedScrews = 103, kAddHole = 105;
    static constexpr int kFirstChestNuts = 200;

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
    /// Nine wins of ten and all red screws pulled, at `points`.
    static Json Week(int points = 20) {
        const auto task = [](int id, const std::string& key, int curNum, int maxNum) {
            return Json{{"id", id}, {"key", key}, {"curNum", curNum}, {"maxNum", maxNum}, {"isCollect", false}};
        };
        return {{"round", 1},
                {"group", 1},
                {"weeklyZeroStampEnd", kWeekEnd},
                {"boxProgress", points},
                {"currentInfoList",
                 {task(kWins, "WeeklyTask_3_0", 9, 10), task(kRedScrews, "WeeklyTask_1_701", 60, 60),
                  task(kAddHole, "WeeklyTask_4_2", 0, 2)}}};
    }
    void GivePlayer(bool introduced) { GiveRecord("PlayerSaveData", Player(introduced)); }
    void GiveWeek(int points = 20) { GiveRecord("WeeklyTaskSaveData", Week(points)); }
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
    /// Taps chest `box` (1 to 3), and closes its reward page.
    void ClaimTheChest(int box = 1) {
        Tap(fmt::format("{}Top/Progress/Box{}", kPage, box));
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
