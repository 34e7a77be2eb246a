/*
 * Spins a prize wheel to a result that is already decided. Collect gets the prize from
 * TurntableController, finds its slot and starts Rotate, which turns the disc frame by frame. Two
 * end actions wait for the stop: the first lights the slot, the second opens the reward and
 * refreshes the wheel. Rotate runs them in that order, or Skip does so early.
 */
#include "events_collect/turntable/ItemTurn.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "events_collect/turntable/UIGameWinTurnTablePage.h"

REGISTER_COMPONENT(ItemTurn);

namespace {

constexpr float kFullTurn = 360;
/// Seconds between the slot lighting up and the reward page.
constexpr float kRewardPageDelay = 0.5f;
constexpr float kScaleInSeconds = 0.5f;

}  // namespace

void ItemTurn::Init() {
    const TurntableController::Prizes* rows = TurntableController::instance().GetTurntablCfgsByType(type);
    // Rows and slots are paired by index, so their counts must match. On a mismatch the slots are
    // left as they were.
    if (!rows || rows->size() != itemTurnChildrens.size()) {
        FerolinLogger::LogWarning(TurntableController::kTag, "轮盘奖励数量不对！");
        return;
    }
    cfgs = *rows;
    for (size_t i = 0; i < cfgs.size(); ++i) {
        const auto& row = cfgs[i];
        // A slot shows only the first reward of its row, or id 0 and count 0 where the lists are
        // empty.
        const RewardInfo first{row->RewardType.empty() ? 0 : row->RewardType.front(),
                               row->RewardAmount.empty() ? 0 : row->RewardAmount.front()};
        itemTurnChildrens[i]->Init(row->id, type, first);
        itemTurnChildrens[i]->UpdateGray();
    }
    collectNum = 0;
}

void ItemTurn::UpdateItemChild() {
    if (cfgs.empty()) return;
    for (const Ref<ItemTurnChild>& slot : itemTurnChildrens) slot->UpdateGray();
}

void ItemTurn::Collect(int multi, int collectType) {
    TurntableController& turntable = TurntableController::instance();
    const TurntableCollectArgs result = turntable.Collect(type, multi, collectType);
    if (!result.isSuccess) return;
    UIGameWinTurnTablePage::turntableSkip = WhileAlive([this] { Skip(); });
    const auto slot = std::ranges::find(cfgs, result.id, [](const auto& row) { return row->id; });
    if (slot == cfgs.end()) {
        FerolinLogger::LogError(TurntableController::kTag, fmt::format("轮盘领取错误！ id : {0}", result.id));
        return;
    }
    const auto index = static_cast<size_t>(slot - cfgs.begin());
    collectNum += 1;
    // Rotate waits a frame before its first step, so the end actions set below are in place before
    // the disc can stop.
    StartRoulette(static_cast<int>(index) + 1);
    rollEndAction1 = [this, index] { itemTurnChildrens[index]->SetSelected(true); };
    rollEndAction2 = [this, show = result.showAction] {
        show();
        TurntableController& model = TurntableController::instance();
        // Once the last prize is won, the record is cleared before Init, which then draws the
        // slots as not yet won.
        if (model.IsAllCollected(type)) {
            model.ClearCollectTurntableIdsDic();
            Init();
        } else {
            UpdateGroupBtn(false);
        }
    };
}

void ItemTurn::Skip() {
    // Cancelled first, so that Rotate cannot move the disc or run the end actions afterwards.
    // During the pause before the reward page only the second action is still left to run.
    rotateCor.Cancel();
    SetAngle(targetAngleZ);
    RunEndAction(rollEndAction1);
    RunEndAction(rollEndAction2);
}

void ItemTurn::DoScale() {
    node->SetLocalScale(0);
    Tweens::Scale(node, 1, kScaleInSeconds).SetEase(Ease::OutBack);
}

void ItemTurn::OnDisable() { Tweens::Kill(node); }

void ItemTurn::RunEndAction(Action& action) {
    // Emptied before it runs, so an action runs once at most, and one that it sets itself is not
    // wiped.
    if (const Action run = std::exchange(action, nullptr)) run();
}

void ItemTurn::SetAngle(float z) {
    angleZ = z;
    Roulette->SetLocalEuler(Vec3(0, 0, z));
}

void ItemTurn::StartRoulette(int index) {
    rotateCor.Cancel();
    selectedIndex = index;
    curRotateSpeed = static_cast<float>(RotateSpeed);
    // Every spin starts from the disc's angle within one turn, so the sum below always ends on the slot.
    const float z = std::fmod(std::fmod(angleZ, kFullTurn) + kFullTurn, kFullTurn);
    SetAngle(z);
    // Slot 3 of 8 gives an offset of 90. From z = 0 with 4 turns, degrees is 990 and the target
    // -270, the same angle as 90.
    const int offset = (selectedIndex * 360 - 360) / std::max(1, All);
    degrees = z - kFullTurn + static_cast<float>(RotateNumber * 360 - offset);
    targetAngleZ = std::fmod(z - degrees, kFullTurn);
    rotateCor = RunWhileActive(Rotate());
}

Task ItemTurn::Rotate() {
    while (degrees > 0) {
        co_await NextFrame();
        const float frame = Time::Delta();
        float step = frame * curRotateSpeed;
        // The step would overshoot. The first time, the speed drops to half of minSpeed for a
        // short crawl: at 1000 and a 0.02 s frame, with 12 degrees left, the step falls from 20 to
        // 0.5. The next time, the step is just what remains.
        if (enblePrecise && step > degrees) {
            if (curRotateSpeed >= minSpeed) {
                curRotateSpeed = minSpeed * 0.5f;
                step = std::min(degrees, frame * curRotateSpeed);
            } else {
                step = degrees;
            }
        }
        if (curRotateSpeed > minSpeed && degrees < surRotate) curRotateSpeed -= deceleration;
        SetAngle(angleZ - step);
        degrees -= step;
    }
    // Removes the rounding error that the many small steps have added up.
    if (enblePrecise) SetAngle(targetAngleZ);
    RunEndAction(rollEndAction1);
    co_await Seconds(kRewardPageDelay);
    RunEndAction(rollEndAction2);
}
