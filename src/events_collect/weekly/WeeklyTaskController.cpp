/*
 * Keeps the week's tasks in the save data and moves them on. InitData turns the week when its end
 * has passed, drops or renews tasks that no longer fit the table, and then builds an index from
 * task key to places in the saved list. AddTask and SetTask reach tasks through that index in
 * ForOpenTasks. The places are plain positions, so code that changes the order or length of
 * currentInfoList has to rebuild the index before the next lookup. CollectTask turns a task into
 * points on the bar.
 */
#include "events_collect/weekly/WeeklyTaskController.h"

#include "engine/core/Names.h"
#include "engine/core/Random.h"
#include "events_pass/pass/PassController.h"
#include "events_pass/race/RaceTypes.h"
#include "foundation/core/Logging.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/tables/ConfigData.h"
#include "foundation/time/TimerManager.h"
#include "foundation/time/TimerUtil.h"
#include "gameplay/progress/LevelController.h"
#include "gameplay/startup/GameManager.h"
#include "platform/analytics/GameTrackEvent.h"
#include "ui/reward/RewardHelper.h"

namespace {

constexpr char TAG[] = "WeeklyTask";
constexpr int kWeekDays = 7;
/// A task of this kind is a plain line of text, without a goal to fill in.
constexpr int kDescriptionOnly = 999;

Checked<Game_WeeklyTaskCfg> RowOf(int id) { return ConfigData::game_weeklytask->GetById(id, false); }

}  // namespace

// The reward rows have to be loaded before InitData, because a week that turns there walks them to
// note unclaimed boxes. The timer and events come last, when the index already stands.
void WeeklyTaskController::Init() {
    saveData();
    taskRewardList = ConfigData::game_weeklytaskreward->GetAll();
    InitData();
    TimerManager::instance().Register(kTickSeconds, this, &WeeklyTaskController::Update, true);
    Bus().Register(EventID_Race_UserComplete, this,
                   [this](const Payload& args) { OnRaceUserComplete(args.As<RaceUserCompleteArgs>()); });
    Bus().Register(EventID_Pass_Upgrate, this, [this](const Payload& level) { OnPassUpgrate(level.As<int>()); });
}

void WeeklyTaskController::InitData() {
    WeeklyTaskSaveData& data = saveData();
    if (TimerUtil::GetTimeStamp() > data.weeklyZeroStampEnd) ResetWeeklyTask();
    FerolinLogger::Log(TAG, fmt::format("当前每周任务 group : {}", data.group));
    // A task whose row left the table cannot count or be shown any more, so it leaves the week.
    const size_t before = data.currentInfoList.size();
    std::erase_if(data.currentInfoList, [](const WeeklyTaskInfo& task) {
        if (RowOf(task.id)) return false;
        FerolinLogger::LogWarning(TAG, fmt::format("当前任务在表格中已不存在 id:{}", task.id));
        return true;
    });
    if (data.currentInfoList.size() != before) data.SaveData();
    cacheWeeklyTaskInfoDic.clear();
    for (size_t i = 0; i < data.currentInfoList.size(); ++i) {
        WeeklyTaskInfo& task = data.currentInfoList[i];
        // The row is present, as tasks without one were erased above. The erase also shifts
        // places, so the index is built after it.
        const Checked<Game_WeeklyTaskCfg> row = RowOf(task.id);
        const std::string key = GetTaskKey(row->Type, row->TargetItemId);
        // The row now asks for another type or item, so the old count means nothing and the task
        // restarts at 0. A change of TargetNum alone does not come here, and the task keeps its
        // saved maxNum.
        if (key != task.key) {
            task = {row->id, key, 0, row->TargetNum, false};
            FerolinLogger::LogWarning(TAG, fmt::format("当前任务和表格对不上！ 噶了 id:{}", row->id));
        }
        cacheWeeklyTaskInfoDic[key].push_back(static_cast<int>(i));
    }
}

// Boxes filled and left unclaimed lapse with the week; only their numbers are kept.
void WeeklyTaskController::ResetWeeklyTask() {
    WeeklyTaskSaveData& data = saveData();
    // Runs before the clears below, since it asks about the boxes of the week that ended. Box
    // numbers start at 1.
    for (int n = 1; n <= std::ssize(taskRewardList); ++n) {
        if (IsBoxStageFill(n) && !IsBoxStageCollect(n)) data.boxCollectCacheList.push_back(n);
    }
    // Has to rise before ResetDailyTask, which plays group 1 while round is at most 1: a round of
    // 0 becomes 1 and gets group 1, a round of 1 becomes 2 and draws.
    ++data.round;
    data.currentInfoList.clear();
    data.collectIds.clear();
    data.boxCollectList.clear();
    data.boxProgress = 0;
    // Counted from today and not from the old end, so a player who returns after three weeks gets
    // a full seven days, and round has risen by one, not three.
    data.weeklyZeroStampEnd = TimerUtil::AddLocalDays(TimerUtil::GetCurrentDateStamp(), kWeekDays);
    ResetDailyTask();
    data.SaveData();
}

void WeeklyTaskController::ResetDailyTask() {
    WeeklyTaskSaveData& data = saveData();
    data.currentInfoList.clear();
    data.collectIds.clear();
    // The groups in the order of their first row, each with its rows in id order.
    std::vector<std::pair<int, std::vector<Checked<Game_WeeklyTaskCfg>>>> groups;
    for (const Checked<Game_WeeklyTaskCfg>& row : ConfigData::game_weeklytask->GetAll()) {
        auto group = std::ranges::find(groups, row->Group, [](const auto& each) { return each.first; });
        if (group == groups.end()) group = groups.insert(groups.end(), {row->Group, {}});
        group->second.push_back(row);
    }
    std::vector<Checked<Game_WeeklyTaskCfg>> rows;
    if (data.round <= 1) {
        data.group = 1;
        const auto first = std::ranges::find(groups, 1, [](const auto& each) { return each.first; });
        if (first != groups.end()) rows = first->second;
    } else if (!groups.empty()) {
        // The drawn number is a place in the list of groups, not a Group value. With groups 1, 2
        // and 5, a draw of 3 gives index 2, which holds group 5.
        data.group = DrawGroup(static_cast<int>(groups.size()), data.group);
        rows = groups[data.group - 1].second;
    }
    for (const Checked<Game_WeeklyTaskCfg>& row : rows) {
        data.currentInfoList.push_back({row->id, GetTaskKey(row->Type, row->TargetItemId), 0, row->TargetNum, false});
    }
    data.dailyZeroStampEnd = TimerUtil::AddLocalDays(TimerUtil::GetCurrentDateStamp(), 1);
    data.progressChanged = true;
}

// With a single group there is no other to draw, and the week plays it again.
int WeeklyTaskController::DrawGroup(int groups, int last) {
    if (groups <= 1) return 1;
    int group = 0;
    // Ends because at least two groups exist here. With 3 groups and last 2, a draw of 2 is thrown
    // away until 1 or 3 comes.
    do {
        group = Random::Range(1, groups + 1);
    } while (group == last);
    return group;
}

// Online time counts the seconds of play that the tick stands for, whatever the frame rate.
void WeeklyTaskController::Update() {
    if (TimerUtil::GetTimeStamp() > saveData().weeklyZeroStampEnd) InitData();
    // Sixty ticks make one point. The count lives in memory alone, so part of a minute is lost
    // when the game restarts.
    timer += kTickSeconds;
    if (timer < kOnlineInterval) return;
    timer = 0;
    AddTask(WeeklyTaskType::OnlineTime, 1, 0);
}

bool WeeklyTaskController::ForOpenTasks(WeeklyTaskType type, int itemId,
                                        const std::function<bool(WeeklyTaskInfo&)>& change) {
    if (!GameManager::IsSystemUnlock(SystemUnlockType::WeeklyTask)) return false;
    const auto found = cacheWeeklyTaskInfoDic.find(GetTaskKey(static_cast<int>(type), itemId));
    if (found == cacheWeeklyTaskInfoDic.end()) return false;
    WeeklyTaskSaveData& data = saveData();
    bool changed = false;
    // Several tasks can share a key, with goals of their own, and one event moves them all.
    // Finished and locked tasks are passed over, and one save covers the rest.
    for (const int place : found->second) {
        WeeklyTaskInfo& task = data.currentInfoList[place];
        if (task.curNum < task.maxNum && IsWeeklyTaskUnlock(task.id)) changed |= change(task);
    }
    if (changed) data.SaveData();
    return changed;
}

void WeeklyTaskController::AddTask(WeeklyTaskType type, int num, int itemId) {
    const bool moved = ForOpenTasks(type, itemId, [num](WeeklyTaskInfo& task) {
        task.curNum = std::min(task.curNum + num, task.maxNum);
        return true;
    });
    if (moved) {
        FerolinLogger::Log(TAG, fmt::format("添加任务进度 {}  key {} : {}", EnumName(type),
                                            GetTaskKey(static_cast<int>(type), itemId), num));
    }
}

void WeeklyTaskController::SetTask(WeeklyTaskType type, int num, int itemId) {
    const bool moved = ForOpenTasks(type, itemId, [num](WeeklyTaskInfo& task) {
        // The count never goes down here: at 4 of 10, a num of 3 changes nothing, 7 gives 7 and 15
        // gives 10.
        if (task.isCollect || task.curNum >= num) return false;
        task.curNum = std::min(num, task.maxNum);
        return true;
    });
    if (moved) FerolinLogger::Log(TAG, fmt::format("设置任务进度 {} : {}", EnumName(type), num));
}

void WeeklyTaskController::UpdateData() {
    const int level = PassController::instance().GetTotalProgress();
    SetTask(WeeklyTaskType::Pass, level, 0);
    FerolinLogger::Log(TAG, fmt::format("当前通行证lv:{}", level));
}

// A better rank also meets the lower goals: rank 1 sets all three kinds, rank 3 only Race_R3.
// SetTask raises to 1 and does not add, so repeating a rank counts for nothing more.
void WeeklyTaskController::OnRaceUserComplete(const RaceUserCompleteArgs& args) {
    if (args.rank > 3) return;
    SetTask(WeeklyTaskType::Race_R3, 1, 0);
    if (args.rank <= 2) SetTask(WeeklyTaskType::Race_R2, 1, 0);
    if (args.rank == 1) SetTask(WeeklyTaskType::Race_R1, 1, 0);
}

// The key narrows the search and the id picks the task among those that share it. The pointer goes
// into the saved list, so it is good only until that list changes.
WeeklyTaskInfo* WeeklyTaskController::GetTaskInfo(int id) {
    const Checked<Game_WeeklyTaskCfg> row = RowOf(id);
    if (!row) return nullptr;
    const auto found = cacheWeeklyTaskInfoDic.find(GetTaskKey(row->Type, row->TargetItemId));
    if (found == cacheWeeklyTaskInfoDic.end()) return nullptr;
    for (const int place : found->second) {
        if (saveData().currentInfoList[place].id == id) return &saveData().currentInfoList[place];
    }
    return nullptr;
}

// The key is saved with each task. A change of this format would make InitData find the saved
// tasks out of step and set their progress to 0.
std::string WeeklyTaskController::GetTaskKey(int type, int itemId) {
    return fmt::format("WeeklyTask_{}_{}", type, itemId);
}

bool WeeklyTaskController::IsWeeklyTaskUnlock(int id) {
    const Checked<Game_WeeklyTaskCfg> row = RowOf(id);
    return row && IsWeeklyTaskUnlock(*row);
}

bool WeeklyTaskController::IsWeeklyTaskUnlock(const Game_WeeklyTaskCfg& cfg) {
    return LevelController::instance().LevelId() >= cfg.UnlockLevel;
}

std::string WeeklyTaskController::GetWeeklyTaskDesc(const Game_WeeklyTaskCfg& cfg) {
    if (cfg.Type == kDescriptionOnly) return LanguageManager::GetLanguageTxt(cfg.d_languageId);
    return Localised(cfg.d_languageId, cfg.TargetNum);
}

void WeeklyTaskController::CollectTask(int id) {
    WeeklyTaskInfo* task = GetTaskInfo(id);
    const Checked<Game_WeeklyTaskCfg> row = RowOf(id);
    if (!task || !row || task->isCollect) return;
    WeeklyTaskSaveData& data = saveData();
    // The flag keeps a second call from paying again. The bar stops at its maximum: 95 plus 10
    // gives 100.
    task->isCollect = true;
    data.boxProgress = std::min(data.boxProgress + row->RewardQuality, MaxBoxProgress);
    data.SaveData();
    GameTrackEvent::TrackEvent("WeeklyTask_rank", {{"WeeklyTask_rank", data.boxProgress}});
}

WeeklyTaskSaveData& WeeklyTaskController::saveData() { return Saved<WeeklyTaskSaveData>(); }
