// The three boxes on the week's points bar.

#include "events_collect/weekly/WeeklyTaskController.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/tables/ConfigData.h"
#include "platform/analytics/GameTrackEvent.h"
#include "ui/reward/RewardHelper.h"

namespace {

constexpr char kScene[] = "WeeklyTask";

}  // namespace

// A box's threshold is that of the row in its place by id, so the rows are numbered 1, 2, 3 in that order.
int WeeklyTaskController::GetBoxStageProgress(int rewardId) const {
    if (rewardId < 1 || rewardId > std::ssize(taskRewardList)) return 0;
    return taskRewardList[rewardId - 1]->Progress;
}

std::vector<RewardInfo> WeeklyTaskController::GetBoxStageRewardInfos(int rewardId) {
    const Checked<Game_WeeklyTaskRewardCfg> row = ConfigData::game_weeklytaskreward->GetById(rewardId, false);
    // A row whose items and counts differ in length pays nothing rather than read past its counts.
    if (!row) return {};
    return Utils::GetRewardInfo(row->RewardType, row->RewardAmount).value_or(std::vector<RewardInfo>{});
}

bool WeeklyTaskController::IsBoxStageFill(int rewardId) const {
    return rewardId >= 1 && rewardId <= std::ssize(taskRewardList) && GetBoxProgress() >= GetBoxStageProgress(rewardId);
}

bool WeeklyTaskController::IsBoxStageCollect(int rewardId) const {
    return std::ranges::count(saveData().boxCollectList, rewardId) > 0;
}

// The mark and the grant are written in one frame, so a box pays once however the game ends.
void WeeklyTaskController::CollectBoxStage(int rewardId) {
    if (!IsBoxStageFill(rewardId) || IsBoxStageCollect(rewardId)) return;
    const Checked<Game_WeeklyTaskRewardCfg> row = ConfigData::game_weeklytaskreward->GetById(rewardId, false);
    if (!row) return;
    WeeklyTaskSaveData& data = saveData();
    data.boxCollectList.push_back(rewardId);
    data.SaveData();
    RewardHelper::OnReward(
        GetBoxStageRewardInfos(rewardId), nullptr, [] { Bus().Publish(EventID_WeeklyTask_UpdateBoxProgress); },
        row->BoxId, kScene);
    GameTrackEvent::TrackEvent("WeeklyTask_reward", {{"reward_id", row->BoxId}});
}
