// The plate's unlock flash and its free-screw question, which the game does not use.
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "gameplay/level/physics/ItemObj.h"
#include "gameplay/level/pieces/NailObj.h"

namespace {

constexpr float kShowScrewsAgainSeconds = 0.5f;

}  // namespace

// Both branches walk nailObjList and not nailObjs, so a screw that has already left the plate is
// neither hidden nor shown again here.
void ItemObj::SetNailUnLock(bool isUnLock) {
    if (!isUnLock) {
        for (const Ref<NailObj>& nail : nailObjList) {
            if (nail) nail->node->SetActive(false);
        }
        return;
    }
    if (!meshRenderer || tMats.empty()) return;
    ClearTweener();
    meshRenderer->materials = tMats;
    PropertyBlock& face = meshRenderer->Overrides(0);
    const Ref<ItemObj> self = this;
    // Alpha runs from 0.5 to 1, down to 0 and back to 1. Only then is the colour override removed
    // and oMats put back, so the see-through materials stay on for the whole flash.
    Tweens::Sequence(this)
        .Append(Tweens::Value(this, 0.5f, 1, 0.05f,
                              [self](float alpha) {
                                  if (self)
                                      self->meshRenderer->Overrides(0).SetColor("_Color", kWhite.WithAlpha(alpha));
                              }))
        .Append(Tweens::Value(this, 1, 0, 0.25f,
                              [self](float alpha) {
                                  if (self)
                                      self->meshRenderer->Overrides(0).SetColor("_Color", kWhite.WithAlpha(alpha));
                              }))
        .Append(Tweens::Value(this, 0, 1, 0.25f,
                              [self](float alpha) {
                                  if (self)
                                      self->meshRenderer->Overrides(0).SetColor("_Color", kWhite.WithAlpha(alpha));
                              }))
        .AppendCallback([self] {
            if (!self) return;
            self->meshRenderer->Overrides(0).Remove("_Color");
            self->meshRenderer->materials = self->oMats;
        });
    face.Remove("_Color");
    Tweens::DelayedCall(this, kShowScrewsAgainSeconds, [self] {
        if (!self) return;
        for (const Ref<NailObj>& nail : self->nailObjList) {
            if (nail) nail->node->SetActive(true);
        }
    }).SetRealTime();
}

// Passing false keeps the test silent: a blocked screw does not bump or log. An empty nailObjList
// gives false.
bool ItemObj::NailObjRaySphere() {
    return isNailUnlock &&
           std::ranges::any_of(nailObjList, [](const Ref<NailObj>& nail) { return nail && !nail->RaySphere(false); });
}
