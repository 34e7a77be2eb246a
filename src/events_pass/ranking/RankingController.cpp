/*
 * Makes up the day's ranking from the clock, a random base kept in the player record and the
 * region table's shares. One pass of InitData draws the total, builds and sorts the rows, stores
 * them, sets its own timer again and signals the views. Init must come first, as it fetches the
 * record pointers that the other methods read.
 */
#include "events_pass/ranking/RankingController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "foundation/core/Logging.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/tables/ConfigData.h"
#include "foundation/time/TimerManager.h"
#include "foundation/time/TimerUtil.h"

inline namespace TovikGame {
namespace {

constexpr const char* kTodayKey = "daily_ranking";
/// The day's random base, drawn from the first up to but not including the second.
constexpr int kBaseLeast = 11121, kBaseBeyond = 15340;
/// The growth of each ten minutes, drawn anew at every rebuild.
constexpr int kGrowthLeast = 1185, kGrowthBeyond = 1236;
/// Nothing is passed anywhere in the day's first hour.
constexpr int64_t kQuietSeconds = 3600;
constexpr int64_t kStepSeconds = 600;
/// A region's share is in ten-thousandths.
constexpr float kShareUnit = 10000;

}  // namespace

void RankingController::Init() {
    playerSaveData = dynamic_cast<PlayerSaveData*>(&DataSaveManager::instance().GetData("PlayerSaveData"));
    dailyRankingData = playerSaveData ? &playerSaveData->dailyRankingData : nullptr;
    InitData();
}

// Reads dailyRankingData without a test; InitData calls it only after its own null test.
int RankingController::DailyTotal(int64_t elapsed) const {
    if (elapsed - kQuietSeconds < 1) return 0;
    const int64_t growth = Random::Range(kGrowthLeast, kGrowthBeyond);
    // Whole steps only. With 7200 s gone, a base of 12000 and a growth of 1200, the sum is 12 +
    // 12000 + 1200 * 6 = 19212, and passRate brings it to 384.
    const int64_t sum = elapsed / kStepSeconds + dailyRankingData->baseChallengeNum +
                        growth * ((elapsed - kQuietSeconds) / kStepSeconds);
    return static_cast<int>(std::floor(passRate * static_cast<float>(sum)));
}

// The new base and total reach the disk with the player record's next save.
void RankingController::InitData() {
    // Without the player record no rows are built, no timer is set and OnRebuild stays silent.
    if (!dailyRankingData) return;
    if (!TimerUtil::IsToday(kTodayKey)) {
        TimerUtil::SetToday(kTodayKey);
        dailyRankingData->baseChallengeNum = Random::Range(kBaseLeast, kBaseBeyond);
    }
    const int64_t midnight = TimerUtil::GetCurrentDateStamp();
    const int total = DailyTotal(TimerUtil::GetTimeStamp() - midnight);
    // Wins are filed under the stamp of local midnight; a day without an entry counts 0.
    const int todayWins = playerSaveData->dailyPassDic.ValueOr(midnight, 0);

    std::vector<RankingAreaInfo> rows;
    for (const auto& region : ConfigData::game_ranking->GetAll()) {
        // A rate of 2500 is a quarter, so a total of 384 gives the region 96. Rounding down can
        // leave the shares a little short of the total.
        const int share = static_cast<int>(std::floor(static_cast<float>(region->rate) / kShareUnit * total));
        rows.push_back({.id = region->id,
                        .name = region->name,
                        .languageId = region->language_id,
                        .passNum = share + (region->id == playerSaveData->areaId ? todayWins : 0)});
    }
    // The rows above leave challengeNum at 0, so equal passNum falls through to the stable sort,
    // which keeps the table's order.
    std::ranges::stable_sort(rows, [](const RankingAreaInfo& a, const RankingAreaInfo& b) {
        return a.passNum != b.passNum ? a.passNum > b.passNum : a.challengeNum < b.challengeNum;
    });
    for (size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<int>(i) + 1;
    rankingAreaInfoList = std::move(rows);
    dailyRankingData->totalRankingPassNum = total;
    LogManager::Log("排行榜数据：" + WriteJson(JsonMapper::Write(rankingAreaInfoList)));

    // Dropping the earlier registration first keeps a direct call of InitData from adding a second
    // timer.
    TimerManager::instance().UnRegister(this);
    TimerManager::instance().Register(kRebuildSeconds, this, &RankingController::InitData);
    OnRebuild();
}

std::vector<HomeRankingItemData> RankingController::GetHomeRankingItemDatas() const {
    std::vector<HomeRankingItemData> cells;
    // Each cell copies its row, so it outlives the next rebuild of the list.
    for (const RankingAreaInfo& info : rankingAreaInfoList) cells.push_back({info});
    return cells;
}

int RankingController::GetOwnerAreaId() const { return playerSaveData ? playerSaveData->areaId : -1; }

void RankingController::SetOWnerAreaId(int id) {
    if (!playerSaveData) return;
    // The record changes before both events, so their listeners already read the new region.
    playerSaveData->areaId = id;
    Bus().Publish(EventId_SaveAllData);
    Bus().Publish(EventId_Home_ChangeArea, id);
}

}  // namespace TovikGame
