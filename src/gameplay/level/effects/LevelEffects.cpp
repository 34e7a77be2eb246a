/*
 * Shows an effect by copying its template node under this one, placing and activating the copy,
 * and destroying it after lifeSeconds. Bus events and PlayDust both lead to Play.
 */
#include "gameplay/level/effects/LevelEffects.h"

#include "engine/scene/Template.h"
#include "foundation/events/PubSubManager.h"

REGISTER_COMPONENT(LevelEffects);

void LevelEffects::OnCreate() {
    instance = this;
    Bus().Register(EventId_Game_PlayMathcObjCoin, this,
                   [this](const Payload& at) { Play(boxBurst, at.Or(node->Position())); });
    Bus().Register(EventId_Game_LevelWin, this, [this] {
        if (confetti) Play(confetti, confetti->Position());
    });
}

void LevelEffects::PlayDust(Vec3 at) {
    if (instance && instance->node->IsActiveInHierarchy()) instance->Play(instance->dust, at);
}

void LevelEffects::Play(const Ref<Node>& effect, Vec3 at) {
    if (!effect) return;
    const Ref<Node> copy = Instantiate(effect, node);
    copy->SetPosition(at);
    copy->SetActive(true);
    Run([copy, seconds = lifeSeconds]() -> Task {
        co_await Seconds(seconds);
        // The copy may already be gone after the wait.
        if (copy) copy->Destroy();
    });
}
