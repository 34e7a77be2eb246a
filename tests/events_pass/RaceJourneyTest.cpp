#include <cstdlib>
#include <ctime>

#include "engine/core/Files.h"
#include "engine/storage/Prefs.h"
#include "events_pass/race/RaceController.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "support/GameTest.h"

namespace {

constexpr int kLevel = 13;
constexpr int64_t kDay = 24 * 3600;
constexpr int kSlow = 600;
/// The end of the test clock's first day, at midnight.
constexpr int64_t kEndOfTheTestDay = 1'700'092'800;

/// The race as a player meets it: from the home page, by taps, over the game's own clock.
class RaceJourney : public GameTest {
protected:
    void SetUp() override {
        setenv("TZ", "UTC0", 1);
        tzset();
    }
    /// A race joined at `startLevel` this morning, against four opponents who stand on `opponentLevels`; the first
    /// three finish a level every `minutes`, and the last has not started and finishes one every ten hours.
    void GiveRace(int startLevel, int opponentLevels, int minutes) {
        Json users = Json::array({{{"isOwn", true}, {"id", 1}, {"rank", 1}}});
        for (int id = 2; id <= 5; ++id) {
            users.push_back({{"id", id},
                             {"name", fmt::format("Racer{}", id)},
                             {"rank", id},
                             {"skinId", 1},
                             {"passLevel", id == 5 ? 0 : opponentLevels},
                             {"durationMinute", id == 5 ? kSlow : minutes},
                             {"randomPassLevels", {1, 1}},
                             {"lastTimeStamp", kEndOfTheTestDay - kDay / 2}});
        }
        GiveRecord("RaceSaveData", {{"isJoin", true},
                                    {"isAutoPop", false},
                                    {"lastTimeStamp", kEndOfTheTestDay},
                                    {"startLevel", startLevel},
                                    {"endLevel", startLevel + 3},
                                    {"raceUserInfos", users}});
    }
    void StartAtHome() {
        // The houses' tutorial is behind the player.
        GiveRecord("PlayerSaveData", {{"level", kLevel}, {"guideDic", {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}}}});
        Start();
        Do("until UIHomePage");
        driver->Wait(2);
        CloseTheWeeklyTasksIfShown();
        CloseTheTurntableIfShown();
    }
    static bool Shown(const std::string& page) { return Pages().IsShowView(page); }
    static RaceSaveData& Record() { return Saved<RaceSaveData>(); }
    static bool Visible(const std::string& path) {
        try {
            return FindShown(path)->IsActiveInHierarchy();
        } catch (const std::exception&) {
            return false;
        }
    }
};

// Three levels into the race, the fourth win decides it: the result shows first place and pays the gold chest.
TEST_F(RaceJourney, TheFourthWinTakesFirstPlaceAndIsPaidOnReturn) {
    GiveRace(kLevel - 3, 0, kSlow);
    StartAtHome();
    const int cards = ItemController::instance().GetItemCount(ItemId::UniversalCard);
    WinALevelAndGoHome();

    Do("until UIRacePage");
    ASSERT_TRUE(driver->WaitUntil([] { return Visible("UIRacePage/Result/Rank/Rs/R1"); }, 5));
    EXPECT_NE(TextOf("UIRacePage/Result/Rank/Text").find("You won the race!"), std::string::npos);
    Do("until UIRewardPage");
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::UniversalCard), cards + 2);
    EXPECT_EQ(Json::parse(Prefs::GetString("RaceSaveData0"))["isComplete"], true) << "saved as closed";
    EXPECT_TRUE(Visible("UIRacePage/Result")) << "the result waits for the reward";
    const auto tracked = Tracked();
    EXPECT_NE(std::ranges::find(tracked, std::pair<std::string, Json>{"Event_01_rank", {{"rank_num", 1}}}),
              tracked.end());
}

// However soon after the race's result comes up the game is killed, the next start has paid the prize exactly once.
TEST_F(RaceJourney, AKillDuringTheResultPaysThePrizeOnce) {
    const std::filesystem::path before = Scratch() / "cards.txt";
    for (const int frames : {0, 10, 30, 60, 90, 150, 240}) {
        SCOPED_TRACE(fmt::format("killed {} frames into the result", frames));
        Session([&] {
            GiveRace(kLevel - 3, 0, kSlow);
            StartAtHome();
            WriteFile(before, std::to_string(ItemController::instance().GetItemCount(ItemId::UniversalCard)));
            WinALevelAndGoHome();
            Do("until UIRacePage");
            Frames(frames);
            Kill();
        });
        Session([&] {
            Start();
            Do("until UIHomePage");
            // The season's introduction comes first at a start; past it, a race left unpaid shows its result again
            // and pays then.
            for (const char* page : {UIConfig::UIPassTipsPage, UIConfig::UIPassPage}) {
                if (driver->WaitUntil([&] { return Shown(page); }, 2)) Pages().CloseView(page);
                driver->Wait(0.5);
            }
            driver->WaitUntil([] { return Record().isComplete; }, 10);
            driver->Wait(3);
            const int cards = std::stoi(ReadFile(before));
            EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::UniversalCard), cards + 2);
            EXPECT_TRUE(Record().isComplete);
        });
    }
}

// Three opponents are one level short of the end and run fast: the player comes fourth, sees the same text as
// fifth, wins nothing, and the race leaves the home page until the next day invites again.
TEST_F(RaceJourney, ALostRaceShowsFourthPlaceAndTheNextDayInvitesAgain) {
    GiveRace(kLevel, 3, 1);
    StartAtHome();
    Do("clock 600");
    const int nuts = ItemController::instance().GetItemCount(ItemId::Nutsert);
    Tap("UIHomePage/LeftTop/HomeRaceBtn/Tile");
    Do("until UIRacePage");
    ASSERT_TRUE(driver->WaitUntil([] { return Visible("UIRacePage/Result/Rank/Rs/R4"); }, 5));
    EXPECT_EQ(TextOf("UIRacePage/Result/Rank/Text"), "Not this time. Try again tomorrow!");
    ASSERT_TRUE(driver->WaitUntil([] { return Record().isComplete; }, 5));
    driver->Wait(0.2);
    EXPECT_FALSE(Visible("UIRacePage/Result")) << "nothing to pay, so the result goes at once";
    EXPECT_FALSE(Shown("UIRewardPage"));
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::Nutsert), nuts);
    EXPECT_FALSE(Visible("UIHomePage/LeftTop/HomeRaceBtn")) << "the race has closed";
    Tap("UIRacePage/Top/CloseBtn");

    Do(fmt::format("clock {}", kDay));
    WinALevelAndGoHome();
    Do("until UIRaceJoinPage");
    EXPECT_EQ(TextOf("UIRaceJoinPage/Panel/Desc"), "Win 4 levels before anyone else! The race ends at level 17.");
    Tap("UIRaceJoinPage/Panel/JoinBtn");
    Do("until UIRacePage");
    EXPECT_TRUE(Record().isJoin);
    EXPECT_FALSE(Record().isComplete);
    EXPECT_EQ(Record().startLevel, kLevel + 1);
    EXPECT_EQ(TextOf("UIRacePage/Title/Top2/Text"), "First to level 17 wins!");
    EXPECT_FALSE(Visible("UIRacePage/Result"));
    Tap("UIRacePage/Top/CloseBtn");
    ASSERT_TRUE(driver->WaitUntil([] { return Visible("UIHomePage/LeftTop/HomeRaceBtn/Tile/Ranks/K1"); }, 3))
        << "the button shows the player's place once joined";
}

// The fourth win comes at ten to midnight and the player plays on with Next into the new day: the race is decided
// at that win, so the next visit home, after midnight, still shows first place and pays it.
TEST_F(RaceJourney, AWinJustBeforeMidnightIsPaidAfterIt) {
    GiveRace(kLevel - 3, 0, kSlow);
    GiveRecord("PlayerSaveData", {{"level", kLevel}, {"guideDic", {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}}}});
    Start({"--now", std::to_string(kEndOfTheTestDay - 10 * 60)});
    Do("until UIHomePage");
    driver->Wait(2);
    CloseTheWeeklyTasksIfShown();
    CloseTheTurntableIfShown();
    const int cards = ItemController::instance().GetItemCount(ItemId::UniversalCard);
    const auto playOn = [&] {
        WinTheLevelOnScreen();
        CloseTheRatingIfAsked();
    };
    Tap("UIHomePage/Bottm/HomeStartBtn");
    playOn();
    EXPECT_TRUE(RaceController::instance().IsOwnComplete()) << "decided at the win";
    Do("clock 1200");
    Tap("UIGameWinPage3/Panel/Group/NextBtn");
    ASSERT_TRUE(driver->WaitUntil([] { return !Shown("UIGameWinPage3"); }, 10));
    if (driver->WaitUntil([] { return Shown("UINoAdPanel"); }, 1)) Tap("UINoAdPanel/Panel/Return_Btn");
    playOn();
    Tap("UIGameWinPage3/Panel/Group/BackBtn");
    ASSERT_TRUE(driver->WaitUntil([] { return Shown("UIHomePage") || Shown("UINoAdPanel"); }, 10));
    if (Shown("UINoAdPanel")) Tap("UINoAdPanel/Panel/Return_Btn");

    Do("until UIRacePage");
    ASSERT_TRUE(driver->WaitUntil([] { return Visible("UIRacePage/Result/Rank/Rs/R1"); }, 5));
    Do("until UIRewardPage");
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::UniversalCard), cards + 2);
    EXPECT_TRUE(Record().isComplete);
    EXPECT_TRUE(Shown("UIRacePage")) << "the day's end does not close a result still being paid";
}

}  // namespace
