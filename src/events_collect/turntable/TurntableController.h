#pragma once

#include <vector>

#include "events_collect/turntable/TurntableHelper.h"
#include "foundation/core/Checked.h"
#include "foundation/core/Singleton.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/saves/PrizeRecords.h"

inline namespace TovikGame {

/// What a spin won. The caller runs showAction, which opens the reward page, once its animation has ended.
struct TurntableCollectArgs : Args {
    bool isSuccess = false;
    int type = 0;  ///< the wheel
    int id = 0;    ///< the prize row won
    Action showAction;
};
/// What a box held; the same fields as a spin.
struct TurntableBoxCollectArgs : TurntableCollectArgs {};

/// The prize wheels' rules: the two wheels' prizes and boxes, the spins and their repeat protection, and the free
/// spins that won levels earn. The turntable page and its home button ask it and animate its answers.
class TurntableController : public Singleton<TurntableController> {
public:
    using Prizes = std::vector<Checked<Game_TurntableCfg>>;
    using BoxPrizes = std::vector<Checked<Game_TurntableBoxCfg>>;

    enum WheelType { kNormal = 0, kSpecial = 1 };
    /// How a spin is paid: a hidden plain button, an advertisement, card or free spin, or a purchase.
    enum CollectType { kPlain = 0, kEarned = 1, kBought = 2 };
    /// The shop row that buys a spin of the special wheel.
    static constexpr int kSpecialShopId = 11002;
    /// A wheel's box opens at every this many spins of it.
    static constexpr int kSpinsPerBox = 5;
    static constexpr const char* kTag = "Turntable";

    void Init();

    TurntableCollectArgs Collect(int type, int multi, int collectType);
    TurntableBoxCollectArgs CollectBox(int type);

    /// Null for a wheel without rows.
    const Prizes* GetTurntablCfgsByType(int type) const;
    const BoxPrizes* GetTurntablBoxCfgsByType(int type) const;

    std::vector<int> GetCollectTurntableIdList(int type) const;
    bool IsCollected(int type, int id) const;
    bool IsAllCollected(int type) const;
    /// A new cycle on both wheels.
    void ClearCollectTurntableIdsDic();

    int GetProgressInt(int type) const;
    /// The fill of the wheel's box bar, 0 to below 1.
    float GetProgress(int type) const;
    bool IsRewardBox(int type) const;

    void AddCurrentProgress(int num);
    /// The first visit after the unlock: a free spin, and the page opens by itself.
    void FillCurrentProgress();
    int GetCurrentProgress() const { return Data().currentProgress; }
    int GetMaxProgress() const { return Data().maxProgress; }
    /// Level wins still needed for a free spin.
    int GetRemainProgress() const;
    bool IsFree() const;
    bool IsShowRedPoint() const { return IsFree(); }
    bool IsAutoPop() const;
    void SetAutoPop();
    void UpdateRedPoint() const;

    /// The special wheel tells while it is on screen to spin what is bought; otherwise a bought spin is granted here.
    void SetSpecialWheelShown(bool shown) { specialWheelShown = shown; }

private:
    static TurntableSaveData& Data();
    void OnBuyCharge(const Payload& row);
    void AddGuarante(int id);
    void AddGuaranteBox(int id);
    /// True when the prize is kept out of this draw; each such answer uses up one of its counts.
    bool CheckGuarante(int id, bool isBox);

    TurntableHelper::ByWheel<Game_TurntableCfg> turntableCfgDic;
    TurntableHelper::ByWheel<Game_TurntableBoxCfg> turntableBoxCfgDic;
    bool specialWheelShown = false;
};

}  // namespace TovikGame
