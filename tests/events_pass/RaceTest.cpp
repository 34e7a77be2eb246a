#include <cstdlib>
#include <ctime>

#include "engine/storage/Prefs.h"
#include "events_pass/race/RaceController.h"
#include "events_pass/race/RaceTypes.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/time/TimerUtil.h"
#include "support/GameTest.h"
#include "ui/pages/UIManager.h"

namespace {

constexpr int kRaceLevel = 10;
constexpr int kMinute = 60;

/// The game's clock starts at noon; the race opens at six.
class Race : public GameTest {
protected:
    void SetUp() override {
        setenv("TZ", "UTC0", 1);
        tzset();
        GiveRecord("PlayerSaveData", {{"level", kRaceLevel}});
    }
    static RaceController& Controller() { return RaceController::instance(); }
    static RaceSaveData& Record() { return Saved<RaceSaveData>(); }
    static RaceUserInfo& User(int id) { return *const_cast<RaceUserInfo*>(Controller().GetRaceUserInfo(id)); }
    /// Puts every opponent on a pace of one level per `minutes`, counted from now.
    static void Pace(int minutes) {
        for (int id = 2; id <= 5; ++id) {
            User(id).durationMinute = minutes;
            User(id).randomPassLevels = {1, 1};
            User(id).lastTimeStamp = TimerUtil::GetTimeStamp();
        }
    }
    void Join() {
        Controller().RaceJoin();
        driver->Wait(0.5);
    }
};

TEST_F(Race, TheDayOpensAtSixAndAnEarlierDaysRecordWaitsUntilThen) {
    GiveRecord("RaceSaveData", {{"isJoin", true}, {"isComplete", true}, {"lastTimeStamp", 1'699'999'000}});
    Start({"--now", std::to_string(1'700'049'600 - 6 * 3600 - kMinute)});  // 05:59
    EXPECT_FALSE(Controller().IsShowUI());
    EXPECT_TRUE(Record().isJoin) << "yesterday's record is kept before six";

    Do(fmt::format("clock {}", 2 * kMinute));
    Controller().UpdateData();
    EXPECT_TRUE(Controller().IsShowUI());
    EXPECT_FALSE(Record().isJoin);
    EXPECT_TRUE(Record().isAutoPop);
    EXPECT_EQ(Record().lastTimeStamp, 1'700'092'800) << "the next midnight";
}

TEST_F(Race, AFirstRaceTakesTheFirstRuleAndASecondJoinChangesNothing) {
    Start();
    EXPECT_EQ(Controller().GetOwnRank(), 5);
    EXPECT_EQ(Controller().GetRaceEndLevel(), kRaceLevel + 3);
    Join();
    ASSERT_EQ(Record().raceUserInfos.size(), 5u);
    EXPECT_EQ(Record().startLevel, kRaceLevel);
    EXPECT_EQ(Record().endLevel, kRaceLevel + 3);
    // Rule 1 puts half the opponents on its first pace.
    for (int id : {2, 3}) EXPECT_EQ(User(id).durationMinute, 40);
    for (int id : {4, 5}) EXPECT_EQ(User(id).durationMinute, 75);
    EXPECT_TRUE(User(1).isOwn);
    EXPECT_FALSE(User(2).name->empty());
    const std::string before = WriteJson(Record().ToJson());
    Controller().RaceJoin();
    EXPECT_EQ(WriteJson(Record().ToJson()), before);
}

// A step of 30 minutes adds one level: 65 minutes make two and carry five over; three hours later it stops at four.
TEST_F(Race, OpponentsAdvanceByWholeStepsAndStopAtTheFinish) {
    Start();
    Join();
    Pace(30);
    Do(fmt::format("clock {}", 65 * kMinute));
    Controller().UpdateRank();
    EXPECT_EQ(User(2).passLevel, 2);
    EXPECT_EQ(User(2).lastTimeStamp, TimerUtil::GetTimeStamp() - 5 * kMinute);
    Do(fmt::format("clock {}", 180 * kMinute));
    Controller().UpdateRank();
    EXPECT_EQ(User(2).passLevel, 4);
}

TEST_F(Race, ThreeOpponentsFinishingTogetherTakeTheTopPlacesInTheirOrder) {
    Start();
    Join();
    Pace(30);
    User(5).durationMinute = 600;
    Do(fmt::format("clock {}", 2 * 60 * kMinute));
    Controller().UpdateRank();
    EXPECT_EQ(User(2).rank, 1);
    EXPECT_EQ(User(3).rank, 2);
    EXPECT_EQ(User(4).rank, 3);
    EXPECT_TRUE(Controller().CheckRaceComplete());
    EXPECT_GE(Controller().GetOwnRank(), 4);

    const int nuts = ItemController::instance().GetItemCount(ItemId::Nutsert);
    int closed = 0;
    Controller().OnRaceComplete([&] { ++closed; });
    EXPECT_EQ(closed, 1) << "no reward, so at once";
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::Nutsert), nuts);
    EXPECT_EQ(Json::parse(Prefs::GetString("RaceSaveData0"))["isComplete"], true) << "saved as closed";
    EXPECT_EQ(Record().lastRank, Controller().GetOwnRank());
    EXPECT_FALSE(Controller().CheckRaceComplete());
    EXPECT_FALSE(Controller().IsShowUI());
}

// Level by level with an opponent; on the finish the player takes the better place and is paid for it.
TEST_F(Race, ThePlayerWinsATieAndTheFirstPlaceIsPaidOnce) {
    Start();
    Join();
    Pace(15);
    for (int id : {3, 4, 5}) User(id).durationMinute = 600;
    std::vector<int> finishes;
    Bus().Register(EventID_Race_UserComplete, &self,
                   [&](const Payload& args) { finishes.push_back(args.As<RaceUserCompleteArgs>().rank); });
    Saved<PlayerSaveData>().level += 4;
    Do(fmt::format("clock {}", 60 * kMinute));
    Controller().UpdateRank();
    driver->Frame();
    EXPECT_EQ(User(1).rank, 1);
    EXPECT_EQ(User(2).rank, 2);
    EXPECT_EQ(finishes, std::vector<int>{1});

    const int cards = ItemController::instance().GetItemCount(ItemId::UniversalCard);
    int closed = 0;
    Controller().OnRaceComplete([&] { ++closed; });
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::UniversalCard), cards + 2);
    EXPECT_EQ(closed, 0) << "the callback waits for the reward display";
    driver->WaitUntil([] { return Pages().IsShowView(UIConfig::UIRewardPage); });
    Pages().GetUI(UIConfig::UIRewardPage)->Close();
    driver->Frame();
    EXPECT_EQ(closed, 1);

    Controller().OnRaceComplete([&] { ++closed; });
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::UniversalCard), cards + 2);
    EXPECT_EQ(Record().lastRank, 1);
}

// After a first or second place the next race draws from the harder rules 3 and 4; after a lower place from 1 and 2.
TEST_F(Race, TheLastPlaceChoosesTheNextRacesRules) {
    Start();
    struct Case {
        int lastRank;
        std::vector<int> firstPace;  // the first-pace minutes of the rules that may be drawn
    };
    for (const Case& c : std::vector<Case>{{1, {25, 20}}, {2, {25, 20}}, {3, {40, 35}}, {5, {40, 35}}, {0, {40}}}) {
        SCOPED_TRACE(c.lastRank);
        Controller().GM_Reset();
        Record().lastRank = c.lastRank;
        Join();
        EXPECT_THAT(c.firstPace, testing::Contains(User(2).durationMinute));
    }
}

// The game's clock starts at noon, twelve hours before the race day ends. A fourth level won only after midnight is
// too late, and the next morning drops the race unpaid; won before midnight, the race stays decided across the next
// morning's reset until its result has been paid, and only then makes way for the new day's race.
TEST_F(Race, AFinishWithinTheDayIsKeptForItsResultAndALaterOneIsNot) {
    constexpr int kHour = 60 * kMinute;
    Start();
    Join();
    Pages().CloseView(UIConfig::UIRacePage);
    Pace(600);
    Saved<PlayerSaveData>().level += 4;
    Do(fmt::format("clock {}", 12 * kHour));
    Controller().OnLevelWin();
    EXPECT_FALSE(Controller().IsOwnComplete());
    EXPECT_FALSE(Controller().IsResultOwed());
    Do(fmt::format("clock {}", 7 * kHour));
    Controller().UpdateData();
    EXPECT_FALSE(Record().isJoin) << "dropped at seven";

    Join();
    Pages().CloseView(UIConfig::UIRacePage);
    Saved<PlayerSaveData>().level += 4;
    Controller().OnLevelWin();
    EXPECT_TRUE(Controller().IsOwnComplete());
    EXPECT_EQ(User(1).rank, 1);
    Do(fmt::format("clock {}", 24 * kHour));
    Controller().UpdateData();
    EXPECT_TRUE(Record().isJoin) << "kept past the next morning";
    EXPECT_TRUE(Controller().IsResultOwed());
    EXPECT_TRUE(Controller().CheckRaceComplete());
    const int cards = ItemController::instance().GetItemCount(ItemId::UniversalCard);
    Controller().OnRaceComplete(nullptr);
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::UniversalCard), cards + 2);
    Controller().UpdateData();
    EXPECT_FALSE(Record().isJoin) << "the new day's race";
    EXPECT_TRUE(Controller().IsShowUI());
}

}  // namespace
