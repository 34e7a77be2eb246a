#pragma once

#include <optional>
#include <vector>

#include "engine/core/Signal.h"
#include "foundation/core/Checked.h"
#include "foundation/core/Singleton.h"
#include "foundation/inventory/Items.h"
#include "foundation/saves/TaskRecords.h"
#include "foundation/tables/ShopRows.h"
#include "foundation/tables/TaskRows.h"
#include "ui/pages/UIData.h"

/// The weekday chain of packs: where the player stands in it, the points towards its box, and when it is open.
/// A pack taken advances the chain in the same frame as its grant, so that a quit can neither repeat it nor lose it.
class UnlimitSupplyController : public Singleton<UnlimitSupplyController> {
public:
    using Row = Checked<Game_UnlimitSupplyCfg>;

    /// After the first pass the chain loops over these rows without end.
    static constexpr int kLoopFirst = 13, kLoopLength = 18;
    /// The cards on the page: the pack on offer and those that follow.
    static constexpr int kCards = 6;
    /// How a pack is taken: for nothing, for watching an advert, or bought. Any other kind counts as free.
    static constexpr int kFree = 0, kAdvert = 1, kShop = 2;

    /// Raised in the frame in which a pack was granted and the chain moved on; the page then plays it out.
    Signal<> onPackTaken;

    void Init();

    static bool IsUnlock();
    /// Unlocked, a weekday, and before this week's Saturday 00:00, as the clock stands now.
    bool IsOpen();
    bool IsShowUnlimitSupplyEnter() { return IsOpen(); }
    /// This week's Saturday 00:00 in Unix seconds, kept up with the clock.
    int64_t ActEndTimeStamp();
    int CurSupplyId() const { return data->curSupplyId; }
    int SuppleLevel() const { return data->level; }

    /// The table row that a chain position shows.
    int ConvertId(int checkId) const;
    Row GetSupplyInfo(int id) const;
    Row GetCurSuppleInfo() const { return GetSupplyInfo(data->curSupplyId); }
    /// The shop row's rewards where it gives its own, else the chain row's.
    static std::vector<RewardInfo> GetRewardInfoByCfg(const Game_UnlimitSupplyCfg& cfg);
    /// Points gathered and points that open the box.
    std::vector<int> GetProgressInfo() const { return {data->curScore, totalScore}; }
    const std::vector<RewardInfo>& BoxRewards() const { return boxRewardInfoAry; }
    /// The shop rows of the cards shown, for the show analytics.
    std::vector<int> GetAllShopId() const;

    /// Grants the pack on offer and moves on, in the same frame; shows the rewards from that chest.
    void TakeFreePack(int chest);
    /// Sells the pack on offer through the shop; its grant moves the chain on.
    void BuyCurrentPack();
    /// Advances by one pack, with its points, and saves.
    void UpdateSupplyData();
    bool IsBoxDue() const { return data->curScore >= totalScore; }
    /// Empties the points and hands out the box, in one go.
    void OpenBox();
    void ResetSuppleScore();
    void OpenUnlimitSupplyPage();
    /// The weekly reset; nothing calls it, so the chain carries on from week to week.
    void OnSecondDay();

    const UnlimitSupplySaveData& Data() const { return *data; }

private:
    /// The week is open from Monday 00:00 to Saturday 00:00, local time.
    static constexpr int kSunday = 0, kMonday = 1, kSaturday = 6;
    static constexpr int64_t kWeekendSeconds = 2 * 86400;

    void RefreshPeriod();
    void OnPackBought(const Game_ShopCfg& shop);
    void PackTaken();

    Checked<UnlimitSupplySaveData> data;
    std::vector<Row> cfgList;  ///< the chain's rows, in file order
    int maxSupplyId = 1;
    int totalScore = 1;
    int SingleScore = 5;
    std::vector<RewardInfo> boxRewardInfoAry;
    UIVo pageData;
};
