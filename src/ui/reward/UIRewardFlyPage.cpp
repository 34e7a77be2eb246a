/*
 * Pops up an item's icon, holds it, and shrinks it into the target, which then gets a punch. That
 * takes about 2.2 s, or 1.5 s without a target, and then the page closes itself. Opening it again
 * restarts the show with the new data.
 */
#include "ui/reward/UIRewardFlyPage.h"

#include "engine/tween/Tweens.h"
#include "ui/reward/RewardItem.h"

REGISTER_COMPONENT(UIRewardFlyPage);

void UIRewardFlyPage::InitView() {
    if (!Data().Is<UIRewardFlyPageVo>()) return Close();
    // The old display will not reach its own close any more, so its callback is kept and run once
    // the new one has started.
    const Action replaced = std::exchange(vo, Data().As<UIRewardFlyPageVo>()).OnClosed;
    ShowItemIcon(Child<Image>("Panel/ItemFly/Icon"), vo.itemId);
    playing.Cancel();
    playing = RunWhileActive(Play());
    if (replaced) replaced();
}

Task UIRewardFlyPage::Play() {
    const Ref<Node> itemFly = Child("Panel/ItemFly");
    Tweens::Kill(itemFly);
    itemFly->SetLocalScale(0);
    itemFly->SetLocalPosition(Vec3(0));
    Tweens::Scale(itemFly, 1, 0.5f).SetEase(Ease::OutBack);
    co_await Seconds(1.5f);

    if (vo.targetTran) {
        Tweens::Move(itemFly, vo.targetTran->Position(), 0.5f).SetEase(Ease::InBack);
        co_await Tweens::Scale(itemFly, 0, 0.7f).SetEase(Ease::InBack);
        // Finishes an earlier punch first, so the new one starts from the target's resting scale.
        Tweens::Complete(vo.targetTran);
        Tweens::PunchScale(vo.targetTran, {0.2f, 0.2f, 0}, 0.4f, 12, 0.5f);
    }
    Close();
}

void UIRewardFlyPage::Close() {
    UIBase::Close();
    // Emptied before the call, so closing twice reports once.
    if (const Action callback = std::exchange(vo.OnClosed, nullptr)) callback();
}
