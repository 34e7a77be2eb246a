/*
 * Sends the coins off in one staggered sequence, whose end hides them and puts them back at their
 * local origin; the second type first shows them and plays its clip, then hands over to the first.
 */
#include "ui/widgets/CoinAniItem.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(CoinAniItem);
REGISTER_COMPONENT(CoinAniItem2);

void CoinAniItem::StartAni(Vec3 target) {
    constexpr float kFlightSeconds = 0.3f, kGapSeconds = 0.05f;
    Tweens::Kill(this);
    const Tween flights = Tweens::Sequence(this).OnComplete([this] { ResetCoins(false); });
    float start = 0;
    for (const Ref<Image>& coin : childs) {
        // Flights overlap: the third coin leaves at 0.1 seconds and lands at 0.4.
        flights.Insert(start, Tweens::Move(coin->node, target, kFlightSeconds));
        start += kGapSeconds;
    }
}

void CoinAniItem::ResetCoins(bool shown) {
    for (const Ref<Image>& coin : childs) {
        coin->node->SetActive(shown);
        coin->node->SetLocalPosition(Vec3(0));
    }
}

void CoinAniItem2::StartAni(Vec3 target) {
    constexpr float kBurstSeconds = 0.7f;
    node->SetActive(true);
    Tweens::Kill(this);
    ResetCoins(true);
    const Ref<Animator> ani = node->Get<Animator>();
    ani->Play("DailyCoinAnimation");
    Tweens::DelayedCall(this, kBurstSeconds, [this, ani, target] {
        // The clip must let go of the coins before the tweens move them.
        ani->Stop();
        CoinAniItem::StartAni(target);
    });
}
