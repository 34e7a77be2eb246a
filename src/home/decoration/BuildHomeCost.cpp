// Paying nuts into a house tap by tap, completing its steps, and its reward.
#include "engine/animation/Animator.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/settings/GlobalConfig.h"
#include "home/decoration/BuildHomeController.h"
#include "home/scene/BuildHomeManager.h"
#include "platform/analytics/GameTrackEvent.h"
#include "ui/reward/RewardHelper.h"

namespace {

constexpr const char* kCannotSpend = "没有足够的星星或达到最大消耗量";
constexpr int kWholeCost = 100;  ///< GlobalConfig::BuildHomePrescent is a percentage of this
constexpr int kRewardBox = 1;

/// Whole-number division in which a division by 0 gives 0.
int Divide(int a, int b) { return b == 0 ? 0 : a / b; }

/// Where the coins of a tap land: the animated parent of the area's first piece, or that piece.
Ref<Node> CoinTarget(const Ref<BuildHomeArea>& area) {
    if (!area || area->buildObjAndTXs.empty()) return nullptr;
    const Ref<Node> piece = area->buildObjAndTXs.front()->node;
    const Ref<Node> parent = piece->Parent();
    return parent && parent->Get<Animator>() ? parent : piece;
}

}  // namespace

void BuildHomeController::CostCoin(const CostCallback& callBack) {
    BuildHomeDataProess* shown = Shown();
    const int step = shown ? shown->BuildId + 1 : 0;
    const Checked<Game_BuildCfg> row = NextRow();
    if (!row) return callBack(false, false, step, false);
    const Ref<BuildHomeItem> house = currentHomeItem();
    house->TriggerBounce(step);

    const int per = Divide(row->enableCost, Divide(kWholeCost, GlobalConfig::BuildHomePrescent));
    const int spend = std::min({std::max(per, 1), row->enableCost - shown->CostMoney,
                                ItemController::instance().GetItemCount(ItemId::Nutsert)});
    if (spend <= 0) {
        LogManager::Log(kCannotSpend);
        return callBack(false, false, step, false);
    }
    if (!ItemController::instance().UseItem(ItemId::Nutsert, spend, "")) return callBack(false, false, step, false);
    shown->CostMoney += spend;
    shown->BuildIdCostMoneyDic[step] = std::to_string(shown->CostMoney);
    const bool completed = shown->CostMoney >= row->enableCost;
    if (completed) {
        onAddTask(WeeklyTaskType::HomeBuild, 1, 0);
        UpgradeOrbuild(*shown);
        GameTrackEvent::TrackEvent("Build", {{"build_id", row->id}});
    } else {
        // The payment is saved in the same frame as the nuts that it cost.
        BuildHomeData->SaveData();
    }
    const Ref<BuildHomeArea> area = house->AreaOf(step);
    // Nobody waits for the coins.
    (void)_buildHomeManager->PlayCostCointAnim(CoinTarget(area));
    house->UpdateProgress(step);
    callBack(completed, shown->BuildId == table.LastStep(shown->Group), step, true);
}

void BuildHomeController::UpgradeOrbuild(BuildHomeDataProess& entry) {
    entry.BuildId += 1;
    entry.CostMoney = 0;
    if (entry.BuildId >= table.LastStep(entry.Group)) {
        entry.isComplete = 1;
        if (_buildHomeManager && _buildHomeManager->n_buildHomeItem) {
            _buildHomeManager->n_buildHomeItem->RestoreOriginalColors();
            _buildHomeManager->n_buildHomeItem->ShowNext(true, -1);
        }
    }
    SaveData();
    Bus().Publish(EventId_Home_Build, entry.Group);
}

bool BuildHomeController::HasNoReward(const Game_BuildCfg& row) const {
    return row.rewardsID.empty() || (row.rewardsID.size() == 1 && row.rewardsID[0] == 0);
}

// Only a finished house pays, and only once: the mark and the grant are saved in the same frame.
void BuildHomeController::GetReward(int group, const Action& cb) {
    const Checked<Game_BuildCfg> row = table.LastRow(group);
    BuildHomeDataProess& entry = GetProgressByGroup(group);
    if (!row || HasNoReward(*row) || entry.isComplete == 0 || entry.isGetReward == 1) {
        if (cb) cb();
        return;
    }
    RewardHelper::Rewards entries;
    for (size_t i = 0; i < row->rewardsID.size() && i < row->rewardsNumber.size(); ++i) {
        entries.push_back({row->rewardsID[i], row->rewardsNumber[i]});
    }
    entry.isGetReward = 1;
    SaveData();
    RewardHelper::OnReward(
        entries, nullptr,
        [cb] {
            if (cb) cb();
            Bus().Publish(EventId_Home_GetReward);
        },
        kRewardBox, "HomeBuild");
}

// The debug panel's quick build marks the reward as handed out without granting it.
void BuildHomeController::GMGetReward(int group, const Action& cb) {
    const Checked<Game_BuildCfg> row = table.LastRow(group);
    if (!row || HasNoReward(*row)) {
        if (cb) cb();
        return;
    }
    GetProgressByGroup(group).isGetReward = 1;
    SaveData();
}

int BuildHomeController::GetOwedRewardGroup() {
    for (const BuildHomeDataProess& entry : BuildHomeData->_buildHomeDataProesses) {
        const Checked<Game_BuildCfg> row = table.LastRow(entry.Group);
        if (entry.isComplete == 1 && entry.isGetReward == 0 && row && !HasNoReward(*row)) return entry.Group;
    }
    return 0;
}
