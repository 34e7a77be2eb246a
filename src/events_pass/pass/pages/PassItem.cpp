/*
 * Hands a level's data to a row's two reward cells, and opens the bank's padlock when
 * EventID_Pass_UnlockUI arrives, which BuyPassRow publishes after a granted purchase.
 */
#include "events_pass/pass/pages/PassItem.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "events_pass/pass/PassController.h"
#include "events_pass/pass/pages/PassPurchase.h"

REGISTER_COMPONENT(PassItem);

namespace {

constexpr float kUnlockSeconds = 0.5f;

}  // namespace

void PassItem::SetData(const PassScrollItemData& rowData) {
    data = rowData;
    // The bank row carries no config, so its data is stored but the reward cells are left as they
    // are.
    if (!rowData.GamePassCfg) return;
    DRewardItem->SetData(rowData);
    HRewardBg->SetData(rowData);
}

void PassItem::InitEvent() {
    if (!bankBtn) return;
    bankBtn->SetClickCallback([this] {
        if (PassController::instance().IsHasNotBuyPass()) BuyPassRow(*this, PassController::kBasicPassShopId);
    });
}

void PassItem::OnEnable() {
    Bus().Register(EventID_Pass_UnlockUI, this, [this] { ShowUnlock(); });
}

void PassItem::OnDisable() { Bus().unRegister(this); }

void PassItem::ShowUnlock() {
    if (!borkLock || !borkLock->IsActiveInHierarchy()) return;
    if (const Ref<Animator> animator = borkLock->Get<Animator>()) animator->Play("anim_Unlock");
    // The padlock stays active for half a second so that its clip can be seen; hiding it at once
    // would cut the clip off.
    Tweens::DelayedCall(this, kUnlockSeconds, [this] {
        borkLock->SetActive(false);
        bankBtn->node->SetActive(false);
        BoardSceneObject->SetActive(true);
    });
}
