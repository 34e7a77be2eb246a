#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "events_pass/ranking/RankingTypes.h"
#include "foundation/core/IController.h"
#include "foundation/core/Singleton.h"

struct PlayerSaveData;
struct DailyRankingData;

inline namespace TovikGame {

/// A daily league of regions that the device makes up by itself: each region takes its share of a day's total that
/// grows through the day, and the player's region adds the levels the player has won today. Rebuilt every ten minutes
/// on the device clock.
class RankingController : public Singleton<RankingController>, public IController {
public:
    /// Seconds between two rebuilds.
    static constexpr float kRebuildSeconds = 600;
    static constexpr float passRate = 0.02f;

    /// After each rebuild, for the views that show the ranking.
    Signal<> OnRebuild;

    void Init() override;
    /// Rebuilds the ranking and sets the next rebuild.
    void InitData();
    /// Sorted, first place first.
    const std::vector<RankingAreaInfo>& GetRankingAreaInfos() const { return rankingAreaInfoList; }
    /// The rows of the home page's strip, first place first.
    std::vector<HomeRankingItemData> GetHomeRankingItemDatas() const;
    /// -1 while no region is chosen.
    int GetOwnerAreaId() const;
    /// Saves every record; the player's wins count for the new region from the next rebuild.
    void SetOWnerAreaId(int id);
    /// Nothing happens: the level win and a hidden button call them.
    void SetImRankData() {}
    void GetImRankList() {}

    ControllerType GetControllerType() const override { return ControllerType::Collect; }

private:
    /// The day's total of levels passed, at `elapsed` seconds after local midnight.
    int DailyTotal(int64_t elapsed) const;

    PlayerSaveData* playerSaveData = nullptr;
    DailyRankingData* dailyRankingData = nullptr;
    std::vector<RankingAreaInfo> rankingAreaInfoList;
};

}  // namespace TovikGame
