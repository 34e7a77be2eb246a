/*
 * Checks the daily ranking of regions in a running game: how the day's total is shared out and
 * ordered, when it starts afresh, and what choosing a region saves. SetUp stores the player's
 * record and the day's marker, which must be in place before the game starts. Each test then
 * starts the clock at an offset from midnight and compares the controller's rows with the saved
 * data.
 */
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "engine/storage/Prefs.h"
#include "events_pass/ranking/RankingController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/tables/ConfigData.h"
#include "support/GameTest.h"

namespace {

constexpr int64_t kMidnight = 1'700'006'400;  // the day the game's clock starts on, in universal time
constexpr int kBase = 13000, kWins = 5, kOwnRegion = 3;

class Ranking : public GameTest {
protected:
    void SetUp() override {
        // Local time is pinned to UTC so that the local day begins at kMidnight on any machine;
        // tzset applies the changed variable.
        setenv("TZ", "UTC0", 1);
        tzset();
        GiveRecord("PlayerSaveData", {{"areaId", kOwnRegion},
                                      {"dailyPassDic", {{std::to_string(kMidnight), kWins}}},
                                      {"dailyRankingData", {{"baseChallengeNum", kBase}}}});
        // Marks the base as already drawn for this day, so that starting keeps 13000.
        GiveSetting("today_daily_ranking", std::to_string(kMidnight));
    }
    void StartAt(int64_t secondsAfterMidnight) { Start({"--now", std::to_string(kMidnight + secondsAfterMidnight)}); }

    static RankingController& Controller() { return RankingController::instance(); }
    static int Rate(int region) { return ConfigData::game_ranking->GetById(region)->rate; }
    // The region must be among the rows, since the search result is dereferenced directly.
    static const RankingAreaInfo& Row(int region) {
        const auto& rows = Controller().GetRankingAreaInfos();
        return *std::ranges::find(rows, region, &RankingAreaInfo::id);
    }
};

// At noon the day's total is 2% of the ten-minute steps, the base and 66 steps of a growth between 1185 and 1235.
TEST_F(Ranking, EachRegionTakesItsShareOfTheDaysTotalAndThePlayersAddsTodaysWins) {
    StartAt(12 * 3600);
    const int total = Saved<PlayerSaveData>().dailyRankingData.totalRankingPassNum;
    // Noon is 72 ten-minute steps into the day, and growth counts from one o'clock, hence 66. The
    // bounds come to 1825 and 1891 after truncation.
    EXPECT_GE(total, static_cast<int>(0.02f * (72 + kBase + 1185 * 66)));
    EXPECT_LE(total, static_cast<int>(0.02f * (72 + kBase + 1235 * 66)));
    const auto& rows = Controller().GetRankingAreaInfos();
    ASSERT_EQ(rows.size(), ConfigData::game_ranking->GetAll().size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].id);
        // Rates are parts of 10000, rounded down before the wins are added: a rate of 500 on a
        // total of 1825 gives 91, or 96 for the player's region.
        const int share = static_cast<int>(std::floor(static_cast<float>(Rate(rows[i].id)) / 10000 * total));
        EXPECT_EQ(rows[i].passNum, share + (rows[i].id == kOwnRegion ? kWins : 0));
        EXPECT_EQ(rows[i].rank, static_cast<int>(i) + 1);
        if (i > 0 && rows[i - 1].passNum == rows[i].passNum)
            EXPECT_LT(rows[i - 1].id, rows[i].id) << "ties keep id order";
        if (i > 0) EXPECT_GE(rows[i - 1].passNum, rows[i].passNum);
    }
    const auto cells = Controller().GetHomeRankingItemDatas();
    ASSERT_EQ(cells.size(), rows.size());
    EXPECT_EQ(cells.front().Info.id, rows.front().id);
}

TEST_F(Ranking, UntilOneOClockOnlyThePlayersRegionHasPassedAnything) {
    StartAt(3600);
    for (const RankingAreaInfo& row : Controller().GetRankingAreaInfos()) {
        EXPECT_EQ(row.passNum, row.id == kOwnRegion ? kWins : 0) << row.id;
    }
    // Five wins lift region 3 above regions 1 and 2, which would come first in a tie.
    EXPECT_EQ(Controller().GetRankingAreaInfos().front().id, kOwnRegion);
}

// The ranking rebuilds itself every ten minutes; the first rebuild of a new day draws a new base and counts anew.
TEST_F(Ranking, ItRebuildsEveryTenMinutesAndDrawsANewBaseEachDay) {
    StartAt(24 * 3600 - 5 * 60);
    EXPECT_EQ(Saved<PlayerSaveData>().dailyRankingData.baseChallengeNum, kBase) << "the day's base is kept";
    EXPECT_GT(Row(1).passNum, 0);
    // Starting at 23:55, one rebuild interval carries the clock past midnight but not to one
    // o'clock.
    driver->Wait(RankingController::kRebuildSeconds + 1);
    const int base = Saved<PlayerSaveData>().dailyRankingData.baseChallengeNum;
    EXPECT_GE(base, 11121);
    EXPECT_LE(base, 15339);
    EXPECT_EQ(Prefs::GetString("today_daily_ranking"), std::to_string(kMidnight + 86400));
    // The player's region is at 0 too, because the five wins are stored under the previous day's
    // key.
    for (const RankingAreaInfo& row : Controller().GetRankingAreaInfos()) EXPECT_EQ(row.passNum, 0) << row.id;
}

TEST_F(Ranking, ChoosingARegionSavesEveryRecordAndTellsTheHomePage) {
    StartAt(12 * 3600);
    std::vector<int> changed;
    Bus().Register(EventId_Home_ChangeArea, &self, [&](const Payload& id) { changed.push_back(id.As<int>()); });
    Controller().SetOWnerAreaId(7);
    driver->Frame();
    EXPECT_EQ(changed, std::vector<int>{7});
    EXPECT_EQ(Controller().GetOwnerAreaId(), 7);
    EXPECT_EQ(Json::parse(Prefs::GetString("PlayerSaveData0"))["areaId"], 7);
}

}  // namespace
