#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Task.h"
#include "engine/storage/Prefs.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/startup/GameManager.h"
#include "gameplay/startup/StartUpSteps.h"
#include "home/decoration/BuildHomeController.h"
#include "support/GameTest.h"

namespace {

/// The level rows as the game ships them.
Json LevelTable() {
    return ParseJson(ReadFile(BuildFolder() / "assets/Assets/Adr/Config/Game_LevelCfg.json"))["game_level"];
}

class StartUp : public GameTest {
protected:
    /// With settings, the game starts against a local service that answers them.
    std::vector<float> Progress(const Json& settings = nullptr) {
        Bus().Register(EventId_Loading_SetProgress, &self,
                       [this](const Payload& p) { progress.push_back(p.As<float>()); });
        settings.is_null() ? Start() : StartWithService(settings);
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
    GiveRecord("PlayerSaveData", {{"level", static_cast<int>(LevelTable().size()) + 1}});
    // With decoration still locked, so that the level is the first screen.
    const std::vector<float> seen = Progress({{"SYSTEM_LEVEL", std::vector<int>(8, 999)}});
    EXPECT_EQ(std::ranges::count(seen, 0.8f), 0);
    EXPECT_EQ(seen.back(), 1.0f);
}

/// Keeps loads that find nothing queued ahead of the game's own, frame after frame, so that each of its loads waits a
/// few frames as it would on a slow phone.
void SlowTheLoads() {
    constexpr int kLoadsAFrame = 32, kBacklog = 3 * kLoadsAFrame;
    const auto nothing = [] { Assets::LoadAsync("Test/Nothing", [](const std::shared_ptr<Asset>&) {}); };
    for (int i = 0; i < kBacklog; ++i) nothing();
    Tasks::Start(nullptr, [nothing]() -> Task {
        for (;;) {
            for (int i = 0; i < kLoadsAFrame; ++i) nothing();
            co_await EndOfFrame();
        }
    });
}

// A player past the houses' unlock meets the home with its house standing, however slowly it loads: the home page
// opens, and the loading screen lifts, only once the house has loaded.
TEST_F(StartUp, APlayerPastTheHousesMeetsTheHomeOnlyOnceTheHouseStands) {
    GiveRecord("PlayerSaveData", {{"level", 8}});
    struct Seen {
        bool slowed = false, ended = false, houseStood = false, homeAsked = false;
    };
    auto seen = std::make_shared<Seen>();
    Bus().Register(EventId_Loading_SetProgress, &self, [seen](const Payload& p) {
        if (!std::exchange(seen->slowed, true)) SlowTheLoads();
        if (p.As<float>() < 1 || seen->ended) return;
        seen->ended = true;
        seen->houseStood = BuildHomeController::instance().LoadFinish();
        seen->homeAsked = Pages().IsShowView(UIConfig::UIHomePage) || Pages().IsLoading(UIConfig::UIHomePage);
    });
    Start();
    ASSERT_TRUE(seen->ended);
    EXPECT_TRUE(seen->houseStood);
    EXPECT_TRUE(seen->homeAsked);
    Do("until UIHomePage");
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
    std::vector<int> ids;
    std::vector<std::string> local;
    for (const Json& row : LevelTable()) {
        ids.push_back(row["id"].get<int>());
        local.push_back(row["template_path"].get<std::string>());
    }
    const std::vector<int> backwards(ids.rbegin(), ids.rend());
    const std::vector<std::string> backwardsModels(local.rbegin(), local.rend());
    const auto with = [](std::vector<int> order, size_t at, int id) {
        order.at(at) = id;
        return order;
    };
    struct Case {
        std::vector<int> order;
        std::vector<std::string> models;
    };
    for (const Case& c : std::vector<Case>{{backwards, backwardsModels},
                                           {std::vector<int>(backwards.begin() + 1, backwards.end()), local},
                                           {with(backwards, 1, backwards[0]), local},
                                           {with(backwards, 1, 9999), local}}) {
        Session([&] {
            StartWithService({{"LEVEL_IDS", c.order}});
            std::vector<std::string> models;
            for (const auto& row : GlobalConfig::LevelCfgs) models.push_back(row->template_path);
            EXPECT_EQ(models, c.models) << Json(c.order);
            EXPECT_EQ(GlobalConfig::LevelCfgs.front()->id, 1);
        });
    }
}

}  // namespace

namespace {

TEST_F(StartUp, PlainBlockColoursPairWhiteWithOneOther) {
    Start();
    const Ref<GameManager> game = GameManager::instance;
    EXPECT_TRUE(game->GetRandomCubeColor(false).colors.empty()) << "nothing before they are loaded";
    Tasks::Start(game.Get(), game->InitRandomCubeColors());
    driver->Wait(0.5);
    ASSERT_EQ(game->randomCubeColorList.size(), GameManager::randomColors.size());
    ASSERT_EQ(game->randomCubeColorTList.size(), GameManager::randomColorTs.size());
    const CubeColorPair pair = game->GetRandomCubeColor(false);
    ASSERT_EQ(pair.colors.size(), 2u);
    EXPECT_EQ(pair.colors[0], game->randomCubeColorList[0]);
    EXPECT_NE(pair.colors[1], game->randomCubeColorList[0]);
    const auto other = std::ranges::find(game->randomCubeColorList, pair.colors[1]) - game->randomCubeColorList.begin();
    EXPECT_EQ(pair.colorTs[1], game->randomCubeColorTList[static_cast<size_t>(other)]) << "each with its own twin";
    EXPECT_EQ(game->GetRandomCubeColor(true).colors[1], game->randomCubeColorList[0]) << "white last when reversed";
}

}  // namespace
