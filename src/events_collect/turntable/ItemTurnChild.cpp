/*
 * Draws one prize slot of a wheel, with its icon, amount, highlight and grey look. Init must come
 * first, as it finds the nodes and stores the type and id by which UpdateGray asks whether the
 * prize is won.
 */
#include "events_collect/turntable/ItemTurnChild.h"

#include "events_collect/turntable/TurntableController.h"
#include "foundation/inventory/ItemController.h"

REGISTER_COMPONENT(ItemTurnChild);

void ItemTurnChild::Init(int cfgId_, int type_, RewardInfo reward) {
    selected = node->Find("Content/Selected");
    greys = node->GetAllInChildren<GreyEffect>(true);
    type = type_;
    cfgId = cfgId_;
    ItemController::LoadItemIcon(reward.id, WhileAlive([this](const std::shared_ptr<Sprite>& sprite) {
                                     icon->sprite = sprite;
                                     // Must follow the sprite, whose size it takes.
                                     icon->SetNativeSize();
                                 }));
    numText->SetText(fmt::format("x{0}", reward.count));
    SetSelected(false);
}

void ItemTurnChild::UpdateGray() {
    const bool won = TurntableController::instance().IsCollected(type, cfgId);
    for (const Ref<GreyEffect>& grey : greys) grey->SetEnabled(won);
    // A won slot is both grey and highlighted; at the end of a spin SetSelected alone lights it,
    // before any greying.
    SetSelected(won);
}

void ItemTurnChild::SetSelected(bool on) {
    if (selected) selected->SetActive(on);
}
