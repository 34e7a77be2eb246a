// Operations of the decoration rules that the game itself does not call.
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/inventory/ItemController.h"
#include "home/decoration/BuildHomeController.h"
#include "home/scene/BuildHomeManager.h"

namespace {

constexpr float kCameraSeconds = 0.5f;

}  // namespace

void BuildHomeController::SaveData() { BuildHomeData->SaveData(); }

int BuildHomeController::GetCurrentHomeTotalUpgradNeedCost() {
    const Checked<Game_BuildCfg> next = NextRow();
    return next ? next->enableCost : 0;
}

float BuildHomeController::Progress(const BuildHomeDataProess& entry) {
    const int last = table.LastStep(entry.Group);
    // A last step of 0 means a house that the table lacks or one with only its starting step;
    // dividing by 1 instead avoids a division by zero. Step 3 of 6 gives 0.5.
    return static_cast<float>(entry.BuildId) / static_cast<float>(last == 0 ? 1 : last);
}

float BuildHomeController::GetCurrentHomeProgress() {
    const BuildHomeDataProess* shown = Shown();
    return shown ? Progress(*shown) : 0;
}

float BuildHomeController::GetCurrentItemProgress() {
    const Checked<Game_BuildCfg> next = NextRow();
    // A next row exists only when a house is shown, so Shown() needs no second check below. A free
    // step gives 0 instead of dividing by its cost.
    if (!next || next->enableCost <= 0) return 0;
    const double share = static_cast<double>(PaidInto(*Shown(), next->buildId)) / next->enableCost;
    // Rounds to whole hundredths: 1 nut paid of 3 gives 0.33.
    return static_cast<float>(std::nearbyint(share * 100) / 100);
}

// Pays as much of the step as the nuts allow in a single call, where CostCoin pays a share per
// tap. With a cost of 100, 30 paid and 50 nuts held, it spends 50 and the step stands at 80; with
// 200 held, it spends 70 and completes the step.
void BuildHomeController::CostCoinOLD(const CostCallback& callBack, float /*delaytime*/) {
    BuildHomeDataProess* shown = Shown();
    const int step = shown ? shown->BuildId + 1 : 0;
    const Checked<Game_BuildCfg> row = NextRow();
    if (!row) return callBack(false, false, step, false);
    const int spend =
        std::min(row->enableCost - shown->CostMoney, ItemController::instance().GetItemCount(ItemId::Nutsert));
    if (spend <= 0 || !ItemController::instance().UseItem(ItemId::Nutsert, spend, "")) {
        return callBack(false, false, step, false);
    }
    shown->CostMoney += spend;
    // The record holds the running total of the step, not this payment alone. It and the completed
    // flag must be taken before UpgradeOrbuild, which sets CostMoney back to 0.
    shown->BuildIdCostMoneyDic[step] = std::to_string(shown->CostMoney);
    const bool completed = shown->CostMoney >= row->enableCost;
    if (completed) {
        UpgradeOrbuild(*shown);
        if (shown->isComplete == 1 && CurrentHomeItemUpgradeMax) CurrentHomeItemUpgradeMax();
    } else {
        // UpgradeOrbuild saves by itself, so only a part payment needs saving here.
        SaveData();
    }
    // The step just paid, which after a completion is no longer BuildId + 1.
    currentHomeItem()->UpdateProgress(step);
    callBack(completed, shown->BuildId == table.LastStep(shown->Group), step, true);
}

bool BuildHomeController::IsCrueentHomeComplete() {
    const BuildHomeDataProess* shown = Shown();
    return shown && shown->isComplete == 1;
}

Ref<Node> BuildHomeController::GetRoleTransform() const {
    const Ref<BuildHomeItem> item = currentHomeItem();
    return item ? item->RoleTran : nullptr;
}

Ref<Node> BuildHomeController::GetupgradeBtnTransform() const {
    const Ref<BuildHomeItem> item = currentHomeItem();
    return item ? item->upgradeBtnTran : nullptr;
}

void BuildHomeController::JumpByGroup(int group) {
    if (_buildHomeManager) _buildHomeManager->JumpByGroup(group);
}

void BuildHomeController::ShowOrHideRedPoint(bool show) {
    if (const Ref<BuildHomeItem> item = currentHomeItem()) item->ShowOrHideredPoint(show);
}

// Goes by the marks alone and does not ask the table, whereas GetOwedRewardGroup also skips houses
// that have no reward configured.
bool BuildHomeController::HasReward() {
    return std::ranges::any_of(BuildHomeData->_buildHomeDataProesses, [](const BuildHomeDataProess& entry) {
        return entry.isComplete == 1 && entry.isGetReward == 0;
    });
}

// The progress of the first unfinished house below its last step, in list order; -1 when there is
// none.
float BuildHomeController::GetLastGroupProgress() {
    for (const BuildHomeDataProess& entry : BuildHomeData->_buildHomeDataProesses) {
        if (entry.isComplete == 0 && Progress(entry) < 1) return Progress(entry);
    }
    return -1;
}

void BuildHomeController::SetBuildHomeCmaeraSize(float size) {
    const Ref<Camera> camera = GetCamera();
    if (!camera) return;
    Tweens::Value(camera, camera->orthographicSize, size, kCameraSeconds, [camera](float value) {
        // The tween runs on for half a second after this method returns, so the camera is checked
        // again at each write.
        if (camera) camera->orthographicSize = value;
    });
}

void BuildHomeController::UpgrateCurrentAllGm() {
    BuildHomeDataProess* shown = Shown();
    if (!shown) return;
    const int last = table.LastStep(shown->Group);
    // Spends no nuts, but records each step's full cost, because IsUpgradeMax judges by that
    // record. Step 0 is the starting state and is not paid for; numbers without a row are skipped.
    for (int step = 1; step <= last; ++step) {
        if (const Checked<Game_BuildCfg> row = table.GetStep(shown->Group, step)) {
            shown->BuildIdCostMoneyDic[step] = std::to_string(row->enableCost);
        }
    }
    shown->BuildId = last;
    shown->CostMoney = 0;
    SaveData();
    Bus().Publish(EventId_Home_Build, shown->Group);
    currentHomeItem()->Redraw();
}
