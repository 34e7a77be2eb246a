#pragma once

#include <functional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "foundation/core/Singleton.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/saves/PassData.h"
#include "foundation/tables/PassRows.h"

/// What the pass page plays while won points turn into levels.
class IPassLevelUpView {
public:
    virtual ~IPassLevelUpView() = default;
    /// True covers the page while the points are spent.
    virtual void OnAnimPlay(bool isOnplay) = 0;
    /// Fills the board of the level being filled by `rate` more points.
    virtual Task PlayAddProgressAnim(PassProgress progress, int rate) = 0;
    virtual Task PlayUpgrateAnim(int level, int maxLevel) = 0;
    /// Moves the list on by one level.
    virtual Task ScrollDownOrUp() = 0;
};

/// The battle pass: a 14-day cycle of one theme's levels with a free and a premium track, a day's pause between
/// cycles, won points that wait until the pass page spends them, and a bank that pays cards after a bought cycle.
/// Its times are those of the server clock.
class PassController : public Singleton<PassController> {
public:
    /// The tester's panel may shorten both until the next start.
    TimeSpan cycleDuration = std::chrono::days(14);
    TimeSpan cooldownDuration = std::chrono::days(1);
    /// The shop rows of the basic pass, the high pass and the upgrade from basic to high.
    static constexpr int kBasicPassShopId = 10001, kHighPassShopId = 10002, kUpgradePassShopId = 10003;

    /// Each second, after the state is looked at.
    Signal<> OnTimeChane;
    Signal<> OnStatshProgressChange;
    /// When won points have been spent on levels.
    Signal<> OnRealProgressChange;
    Signal<> OnBuyPass;
    Signal<> OnPassActive;

    void Init();
    PassData& passData() const;
    bool IsInitialized() const { return isInitialized; }

    // Queries.
    int PassTheme() const { return passData().Theme; }
    /// Saves when the theme changes.
    void SetPassTheme(int theme);
    PassState GetCurrentPassState() const;
    int GetTotalProgress() const { return passData().Level; }
    bool CheckIsMaxLevel() const;
    static std::string GetProgressKey(int theme, int level);
    /// Makes and saves the record when there is none.
    PassProgress& GetProgressByStep(int theme, int level);
    /// The record of the level being filled; nothing when there is none.
    PassProgress* GetCurrentProgress() const;
    std::vector<PassProgress*> GetAllProgressByTheme() const;
    Checked<const Game_PassCfg> GetConfigByProgress(const PassProgress& passProgress) const;
    bool IsInCurrentCycle() const;
    bool IsInCooldown() const;
    TimeSpan GetRemainingPassTime() const;
    TimeSpan GetRemainingCooldownTime() const;
    /// Finished levels whose free reward, or premium reward on an open premium track, is still to claim.
    int GetAllCanGetRewardCount() const;

    // Transitions.
    /// Unlocked and never started, or booked and due.
    bool IsCanActivatePass() const;
    /// Starts a new cycle of the current theme now.
    void ActivatePassEvent();
    void ResetPassCycle();
    void SchedulePassForNextDay();
    void SchedulePassActivation(DateTime activationTime);
    /// The theme after the current one, wrapping round; answers the theme now set.
    int SwitchToNextTheme();
    void ClearCurThemeProgress();

    // Points, rewards and purchases.
    /// Staged only while the pass runs; banked always.
    void AddStagingProgress(int rate);
    /// Spends the staged points level by level, as the page shows them. Does nothing while it runs already.
    Task CostStagintProgress(IPassLevelUpView* uiPassPage);
    bool IsLevelingUp() const { return isLevelingUp; }
    /// Grants every claimable reward of the current theme on one track and shows them; `cb` runs when the display
    /// closes. Nothing happens, and `cb` does not run, when nothing can be claimed.
    void GetAllReward(Action cb, bool isN);
    void MarkGetReward(bool isN, PassProgress& progress);
    /// The premium track is open.
    bool IsPremiumOpen() const { return IsByPassAndActivatePass() || IsByPassHeightAndActivatePass(); }
    bool IsHasNotBuyPass() const;
    bool IsByPassAndActivatePass() const;
    bool IsByPassHeightAndActivatePass() const;
    bool IsBuyUpgratePass() const;
    void MarkBuyPass();
    void MarkBuyHeightPass();
    void MarkBuyUpgratePass();

    // The bank: its points are those of the theme whose cycle is running, or that has just ended.
    int GetBankCoin() const;
    float GetBankProgress() const;
    std::string GetBankProgressText() const;
    /// Pays the bank during the pause after a bought cycle; ends when the display has closed.
    Task CheckBankReward();
    /// The theme whose bank is shown and paid.
    int BankTheme() const;

    /// Shows the pass page and its introduction once a cycle; ends when the pass page has closed.
    Task ProcedureShopPassTips();

private:
    Task MonitorPassStateAsync();
    void MonitorTick();
    void CheckBuyPass(const Payload& parm);
    static Game_PassCfgReader& Table();
    /// The bank unit and what one unit pays.
    static std::pair<int, int> BankRule();
    int& Bank() const;

    bool isInitialized = false;
    bool isLevelingUp = false;
};
