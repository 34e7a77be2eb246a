// The build taps of the decoration page, the celebration of a finished house and its reward.
#include "engine/tween/Tweens.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/inventory/ItemController.h"
#include "home/build/UIBuildHomePage.h"
#include "home/decoration/BuildHomeController.h"

namespace {

/// Taps wait this long after a step is built, while it jumps and sparkles.
constexpr float kStepPauseSeconds = 0.5f;
/// The panel of a finished house takes no tap before this, so that a held finger does not close it unseen.
constexpr float kPanelLockSeconds = 1;
constexpr float kBeforeRewardSeconds = 1;
constexpr float kBeforeLeaveSeconds = 1;
constexpr float kDebugPanelSeconds = 0.1f;

BuildHomeController& Houses() { return BuildHomeController::instance(); }
int Nuts() { return ItemController::instance().GetItemCount(ItemId::Nutsert); }
int ShownGroup() {
    const Checked<Game_BuildCfg> row = Houses().GetCrueentCfg();
    return row ? row->group : 0;
}

}  // namespace

bool UIBuildHomePage::IgnoresTaps() const { return Nuts() <= 0 || Houses().IsUpgradeAll() || isOnRewardAnim; }

void UIBuildHomePage::OnclickBuildBtn() {
    if (IgnoresTaps()) return;
    Houses().CostCoin([this](bool canUpgrade, bool ismax, int buildId, bool isCostSucess) {
        Run(CostCoinCallBack(canUpgrade, ismax, buildId, isCostSucess));
    });
}

void UIBuildHomePage::GMOnclickBuildBtn() {
    if (IgnoresTaps()) return;
    Houses().CostCoin([this](bool canUpgrade, bool ismax, int buildId, bool isCostSucess) {
        Run(GMCostCoinCallBack(canUpgrade, ismax, buildId, isCostSucess));
    });
}

Task UIBuildHomePage::CostCoinCallBack(bool canUpgrade, bool ismax, int /*buildId*/, bool isCostSucess) {
    if (isCostSucess) co_await AfterPayment(canUpgrade, ismax, false);
}

Task UIBuildHomePage::GMCostCoinCallBack(bool canUpgrade, bool ismax, int /*buildId*/, bool isCostSucess) {
    if (isCostSucess) co_await AfterPayment(canUpgrade, ismax, true);
}

// The house that pays is the one this tap finished, whatever the carousel shows by the time its reward comes. The
// debug panel's taps skip the sound and cut every wait short.
Task UIBuildHomePage::AfterPayment(bool canUpgrade, bool ismax, bool quick) {
    const int finished = ShownGroup();
    const int visit = visits;
    UpdateBuildBtnProcess();
    UpdateBubble();
    if (canUpgrade) {
        isOnRewardAnim = true;
        if (ismax && quick) {
            co_await GMbuildSucceeAnim(finished);
            co_await PhysicsStep();
            GMshowReward(finished);
        } else if (ismax) {
            Bus().Publish(EventId_PlayAudio, std::string("BuildComplete"));
            co_await buildSucceeAnim(finished);
            co_await showReward(finished);
        }
        if (ismax) Run(GoNextOrLastBtn(true));
        co_await (quick ? PhysicsStep() : Seconds(kStepPauseSeconds));
        isOnRewardAnim = false;
    }
    co_await LeaveWhenSpent(visit);
}

// The player may have left during the celebration and come back; a later visit is not cut short.
Task UIBuildHomePage::LeaveWhenSpent(int visit) {
    if (Nuts() > 0 && !Houses().IsUpgradeAll()) co_return;
    co_await Seconds(kBeforeLeaveSeconds);
    if (visit == visits) co_await Leave();
}

// A house finished in a game that was quit before its reward came pays on the next visit.
Task UIBuildHomePage::PayOwedReward(int group) {
    isOnRewardAnim = true;
    co_await buildSucceeAnim(group);
    co_await showReward(group);
    isOnRewardAnim = false;
}

void UIBuildHomePage::ShowRewardPanel(int group) {
    const Checked<Game_BuildCfg> last = Houses().GetRewardCfgByGroup(group);
    const bool pays = last && !last->rewardsID.empty() && !(last->rewardsID.size() == 1 && last->rewardsID[0] == 0);
    BuildHomeRewardPage->SetActive(true);
    RewardBaoXiangBg->SetActive(pays);
    RewardBaoXiangIcon->SetActive(pays);
}

Task UIBuildHomePage::buildSucceeAnim(int group) {
    RewardBaoXiangBgRotate();
    RMaskBtn->interactable = false;
    ShowRewardPanel(group);
    co_await Seconds(kPanelLockSeconds);
    RMaskBtn->interactable = true;
    const Ref<Node> panel = BuildHomeRewardPage;
    co_await Until([panel] { return !panel || !panel->IsActive(); });
}

Task UIBuildHomePage::GMbuildSucceeAnim(int group) {
    ShowRewardPanel(group);
    co_await Seconds(kDebugPanelSeconds);
    BuildHomeRewardPage->SetActive(false);
}

// One turn after another for as long as the panel lives; a new house replaces the old turn rather than adding to it.
void UIBuildHomePage::RewardBaoXiangBgRotate() {
    spin.Kill();
    spin = Tweens::LocalRotate(RewardBaoXiangBg, rotationAmount, rotationDuration, RotateMode::AddLocal)
               .SetEase(Ease::Linear)
               .SetLoops(Tween::kForever, LoopType::Incremental);
}

void UIBuildHomePage::OnclickRMaskBtn() { BuildHomeRewardPage->SetActive(false); }

Task UIBuildHomePage::showReward(int group) {
    co_await Seconds(kBeforeRewardSeconds);
    Bus().Publish(EventId_ScreenUnblock);
    const auto paid = std::make_shared<bool>(false);
    Houses().GetReward(group, [paid] { *paid = true; });
    co_await Until([paid] { return *paid; });
}

void UIBuildHomePage::GMshowReward(int group) {
    Bus().Publish(EventId_ScreenUnblock);
    Houses().GMGetReward(group, nullptr);
}
