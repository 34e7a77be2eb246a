#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/core/Checked.h"
#include "foundation/core/Singleton.h"
#include "foundation/inventory/Items.h"
#include "foundation/saves/TaskRecords.h"
#include "foundation/tables/TaskRows.h"

struct RaceUserCompleteArgs;

/// The week of tasks: which tasks run this week, their counters, the points they earned and the three boxes on the
/// points bar. Features all over the game feed it through AddTask and SetTask, by the kind of task and an item.
class WeeklyTaskController : public Singleton<WeeklyTaskController> {
public:
    static constexpr int MaxBoxProgress = 100;
    /// Seconds of play for one point of the online-time tasks.
    static constexpr float kOnlineInterval = 60;
    /// Seconds between two looks at the clock.
    static constexpr float kTickSeconds = 1;

    void Init();
    /// Turns the week when it has ended, and sorts the week's tasks by key.
    void InitData();

    /// Adds to every open task of that key, up to its goal.
    void AddTask(WeeklyTaskType type, int num, int itemId);
    /// Raises every open task of that key to `num`, up to its goal.
    void SetTask(WeeklyTaskType type, int num, int itemId);
    /// Brings the pass-level tasks up to the pass.
    void UpdateData();

    std::vector<WeeklyTaskInfo>& GetWeeklyTaskInfos() const { return saveData().currentInfoList; }
    /// Null when the task is not one of this week's.
    WeeklyTaskInfo* GetTaskInfo(int id);
    static std::string GetTaskKey(int type, int itemId);
    static bool IsWeeklyTaskUnlock(int id);
    static bool IsWeeklyTaskUnlock(const Game_WeeklyTaskCfg& cfg);
    static std::string GetWeeklyTaskDesc(const Game_WeeklyTaskCfg& cfg);
    /// Marks a finished task collected and adds its points to the bar.
    void CollectTask(int id);

    int GetBoxProgress() const { return saveData().boxProgress; }
    static int GetMaxBoxProgress() { return MaxBoxProgress; }
    bool IsFillBoxProgress() const { return GetBoxProgress() >= MaxBoxProgress; }
    /// Points at which the box fills; 0 for a box without a row.
    int GetBoxStageProgress(int rewardId) const;
    static std::vector<RewardInfo> GetBoxStageRewardInfos(int rewardId);
    bool IsBoxStageFill(int rewardId) const;
    bool IsBoxStageCollect(int rewardId) const;
    /// Pays a filled box once, and shows what it held.
    void CollectBoxStage(int rewardId);
    int64_t GetWeeklyZeroStampEnd() const { return saveData().weeklyZeroStampEnd; }
    /// Counts the weeks: a page can tell by it that the week turned under it.
    int GetRound() const { return saveData().round; }
    void ClearRedPoint() { saveData().progressChanged = false; }
    /// A group's place, from 1 to `groups`, other than `last` while another exists.
    static int DrawGroup(int groups, int last);

    // Kept for the tester's tools; the game itself does not call them.
    void GM_Test();
    void GM_Reset();
    void ExecuteMethod() { AddTask(WeeklyTaskType::OnlineTime, 1, 0); }
    bool HasTaskReward() const;
    bool HasBoxReward() const;
    bool IsShowRedPoint() const { return saveData().progressChanged; }
    void SetRedPoint() { saveData().progressChanged = true; }
    int64_t GetDailyZeroStampEnd() const { return saveData().dailyZeroStampEnd; }
    /// The first unlocked, unfinished task of a won level, else of an advertisement; null when there is none.
    Checked<Game_WeeklyTaskCfg> GetLevelStartWeeklyTaskCfg() const;
    void OnItemConsume() {}

private:
    static WeeklyTaskSaveData& saveData();
    void ResetWeeklyTask();
    void ResetDailyTask();
    void Update();
    /// Calls `change` on every counting task of the key, and saves when one moved.
    bool ForOpenTasks(WeeklyTaskType type, int itemId, const std::function<bool(WeeklyTaskInfo&)>& change);
    void OnRaceUserComplete(const RaceUserCompleteArgs& args);
    void OnPassUpgrate(int level) { SetTask(WeeklyTaskType::Pass, level, 0); }

    std::vector<Checked<Game_WeeklyTaskRewardCfg>> taskRewardList;
    std::unordered_map<std::string, std::vector<int>> cacheWeeklyTaskInfoDic;  ///< key to places in the week's list
    float timer = 0;  ///< seconds of play towards the next online-time point
};
