#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "foundation/core/Singleton.h"
#include "foundation/saves/BuildHomeData.h"
#include "foundation/tables/TaskRows.h"
#include "home/decoration/BuildTable.h"

class BuildHomeArea;
class BuildHomeItem;
class BuildHomeManager;
class Camera;

/// Nuts paid into a step, from the entry's stored text; 0 when nothing was paid.
int PaidInto(const BuildHomeDataProess& entry, int step);

/// The rules of the decoration game: which house is current, what a build tap pays, and a finished house's reward.
/// Its queries of the shown house read the house in the scene's current slot.
class BuildHomeController : public Singleton<BuildHomeController> {
public:
    /// (step completed by this tap, the house stands at its last step, the step paid, nuts were spent)
    using CostCallback = std::function<void(bool canUpgrade, bool ismax, int buildId, bool isCostSucess)>;

    Checked<::BuildHomeData> BuildHomeData;
    bool IsloadManager = false;
    /// Only the older spending rule calls it.
    Action CurrentHomeItemUpgradeMax;
    /// A weekly task's progress: the kind, how much, and its key. The app connects it.
    Signal<WeeklyTaskType, int, int> onAddTask;

    Ref<::BuildHomeManager> BuildHomeManager() const { return _buildHomeManager; }
    Ref<BuildHomeItem> currentHomeItem() const;
    BuildTable& Table() { return table; }

    // Start-up and the scene.
    void Init();
    void ShowHome();
    void CloseHome();
    bool LoadFinish() const;
    void UnlockBuildSystem();

    // The shown house.
    bool IsCanUpgrade();
    int GetCurrentHomeUpgradNeedCost();
    Ref<BuildHomeArea> GetOnUpgradeBildHomeArea();
    Ref<Camera> GetCamera() const;
    Checked<Game_BuildCfg> GetCrueentCfg();
    Checked<Game_BuildCfg> GetCrueentRewardCfg();
    Checked<Game_BuildCfg> GetRewardCfgByGroup(int group) { return table.LastRow(group); }

    // The whole game.
    bool IsUpgradeAll();
    BuildHomeDataProess& GetCurrentProssGroup();
    BuildHomeDataProess& GetProgressByGroup(int group);
    bool IsUnlockByGroup(int group);
    /// The first finished house whose reward is still owed, as after a quit during its celebration; 0 for none.
    int GetOwedRewardGroup();

    // Actions.
    void CostCoin(const CostCallback& callBack);
    /// Pays a finished house's reward once; `cb` runs when the reward page closes, or at once when nothing is owed.
    void GetReward(int group, const Action& cb);
    void GMGetReward(int group, const Action& cb);
    void OnclickNext();
    void OnclickLast();
    bool CheckNext() const;
    bool CheckLast() const;
    void JumpCurrentProssGroup();

    // Nothing in the game calls these.
    void SaveData();
    int GetCurrentHomeTotalUpgradNeedCost();
    float GetCurrentHomeProgress();
    float GetCurrentItemProgress();
    void CostCoinOLD(const CostCallback& callBack, float delaytime);
    bool IsCrueentHomeComplete();
    Ref<BuildHomeItem> GetCurrentHomeItem() const { return currentHomeItem(); }
    Ref<Node> GetRoleTransform() const;
    Ref<Node> GetupgradeBtnTransform() const;
    void JumpByGroup(int group);
    void ShowOrHideRedPoint(bool show);
    bool HasReward();
    float GetLastGroupProgress();
    void SetBuildHomeCmaeraSize(float size);
    bool IsUpgradeMax(int group);
    void UpgrateCurrentAllGm();

    /// For tests: a scene made elsewhere.
    void UseScene(const Ref<::BuildHomeManager>& scene) { _buildHomeManager = scene; }

private:
    /// The shown house's entry; nothing before the scene holds a house.
    BuildHomeDataProess* Shown() const;
    /// The row of the shown house's next step; nothing, with a log, when there is none.
    Checked<Game_BuildCfg> NextRow();
    /// A house saved at a step that the table no longer holds goes on at its last step, with an error log.
    void StandOnAStepOfTheTable(BuildHomeDataProess& entry);
    float Progress(const BuildHomeDataProess& entry);
    void UpgradeOrbuild(BuildHomeDataProess& entry);
    bool HasNoReward(const Game_BuildCfg& row) const;
    Task LoadScene();
    Task WaitForScene();

    Ref<::BuildHomeManager> _buildHomeManager;
    BuildTable table;
};
