// Ways to buy the basic pass straight from the pass page or from a reward cell, and the padlocks that answer a bought
// pass row by its id. The game sells the pass through its offer page, so none of these is wired to a control.
#include "engine/animation/Animator.h"
#include "events_pass/pass/pages/PassItem.h"
#include "events_pass/pass/pages/PassPurchase.h"
#include "events_pass/pass/pages/UIPassPage.h"
#include "events_pass/pass/pages/UIPassRewardItem.h"

namespace {

constexpr const char* kUnlockClip = "anim_Unlock";

bool OpensPadlocks(int shopId) {
    return shopId == PassController::kBasicPassShopId || shopId == PassController::kHighPassShopId;
}

void PlayUnlock(const Ref<Node>& padlock) {
    if (!padlock || !padlock->IsActiveInHierarchy()) return;
    if (const Ref<Animator> animator = padlock->Get<Animator>()) animator->Play(kUnlockClip);
}

}  // namespace

void UIPassPage::BuyPass() {
    isBuiUnlock = true;
    BuyPassRow(*this, PassController::kBasicPassShopId);
}

void UIPassRewardItem::BuyPass() { BuyPassRow(*this, PassController::kBasicPassShopId); }

void PassItem::ShowUnlockOfShopRow(int shopId) {
    if (OpensPadlocks(shopId)) PlayUnlock(borkLock);
}

void UIPassRewardItem::ShowUnlockOfShopRow(int shopId) {
    if (OpensPadlocks(shopId)) PlayUnlock(Lock);
}
