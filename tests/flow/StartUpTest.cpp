#include "engine/storage/Prefs.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/startup/GameManager.h"
#include "gameplay/startup/StartUpSteps.h"
#include "support/GameTest.h"

namespace {

class StartUp : public GameTest {
protected:
    std::vector<float> Progress() {
        Bus().Register(EventId_Loading_SetProgress, &self,
                       [this](const Payload& p) { progress.push_back(p.As<float>()); });
        Start();
        Do("until UIGamePage");
        driver->Wait(1);
        return progress;
    }

    std::vector<float> progress;
};

TEST_F(StartUp, AFreshInstallReportsEveryStepThenTheLevelEndsTheLoading) {
    EXPECT_EQ(Progress(),
              (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.41f, 0.45f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 0.9f, 1.0f}));
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIHomePage));
    EXPECT_TRUE(Prefs::HasKey("device_active"));
}

TEST_F(StartUp, APlayerBeyondTheLevelListPrefetchesNoLevel) {
    GiveRecord("PlayerSaveData", {{"level", 4}});
    const std::vector<float> seen = Progress();
    EXPECT_EQ(std::ranges::count(seen, 0.8f), 0);
    EXPECT_EQ(seen.back(), 1.0f);
}

// Days by the calendar: the next day adds to the streak, a missed day restarts it, the same day counts nothing.
TEST_F(StartUp, LoginDaysCountStreaksByTheCalendar) {
    Start();
    const PlayerSaveData& player = Saved<PlayerSaveData>();
    EXPECT_EQ(player.total_login_day, 1);
    EXPECT_EQ(player.continuous_login_day, 1);
    const std::string firstLaunch = player.first_login_time;
    struct Step {
        int hours, total, streak;
    };
    for (const Step& step : std::vector<Step>{{3, 1, 1}, {24, 2, 2}, {23, 3, 3}, {49, 4, 1}, {24, 5, 2}}) {
        Do(fmt::format("clock {}", step.hours * 3600));
        StartUpSteps::NoteLaunch();
        SCOPED_TRACE(step.total);
        EXPECT_EQ(player.total_login_day, step.total);
        EXPECT_EQ(player.continuous_login_day, step.streak);
    }
    EXPECT_EQ(player.first_login_time, firstLaunch) << "the first launch is marked once";
}

TEST_F(StartUp, ALastLoginThatIsNoNumberCountsAsNone) {
    GiveRecord("PlayerSaveData", {{"last_login_time", "soon"}, {"total_login_day", 7}, {"continuous_login_day", 3}});
    Start();
    EXPECT_EQ(Saved<PlayerSaveData>().total_login_day, 8);
    EXPECT_EQ(Saved<PlayerSaveData>().continuous_login_day, 4);
}

}  // namespace

namespace {

// The remote order takes effect only when it names every level once; else the table's own order stands.
TEST_F(StartUp, ARemoteLevelOrderIsTakenOnlyWhenItNamesEveryLevelOnce) {
    struct Case {
        Json order;
        std::vector<std::string> models;
    };
    const std::vector<std::string> local{"Levels/Level01", "Levels/Level02", "Levels/Level03"};
    for (const Case& c :
         std::vector<Case>{{Json::array({3, 1, 2}), {"Levels/Level03", "Levels/Level01", "Levels/Level02"}},
                           {Json::array({3, 1}), local},
                           {Json::array({3, 3, 1}), local},
                           {Json::array({3, 9, 1}), local}}) {
        Session([&] {
            StartWithService({{"LEVEL_IDS", c.order}});
            std::vector<std::string> models;
            for (const auto& row : GlobalConfig::LevelCfgs) models.push_back(row->template_path);
            EXPECT_EQ(models, c.models) << c.order;
            EXPECT_EQ(GlobalConfig::LevelCfgs.front()->id, 1);
        });
    }
}

}  // namespace
