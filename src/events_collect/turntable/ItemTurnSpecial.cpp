/*
 * Sells spins of the special wheel and starts one when the shop reports the purchase. Buy merely
 * opens the purchase; the spin follows from Shop_BuyCharge, heard between OnEnable and OnDisable.
 */
#include "events_collect/turntable/ItemTurnSpecial.h"

#include "foundation/events/GameGlobalEventConfig.h"
#include "platform/analytics/GameTrackEvent.h"
#include "shop/purchase/ShopController.h"

REGISTER_COMPONENT(ItemTurnSpecial);

namespace {

constexpr const char* kScene = "Zhuanpan";

}  // namespace

void ItemTurnSpecial::InitEvent() {
    buyBtn->SetClickCallback([this] { Buy(); });
}

void ItemTurnSpecial::OnEnable() {
    Bus().Register(Shop_BuyCharge, this, [this](const Payload& row) { OnBuyCharge(row); });
    // While this flag is set the controller ignores the same event, so a purchase is spun here or
    // granted there, not both. Keep it in step with the registration.
    TurntableController::instance().SetSpecialWheelShown(true);
}

void ItemTurnSpecial::OnDisable() {
    ItemTurn::OnDisable();
    Bus().unRegister(this);
    TurntableController::instance().SetSpecialWheelShown(false);
}

void ItemTurnSpecial::Init() {
    ItemTurn::Init();
    state = 0;
    UpdateGroupBtn(false);
}

void ItemTurnSpecial::OnEnter() { GameTrackEvent::TrackEventPurchaseShow({shopConfigId}, kScene); }

void ItemTurnSpecial::UpdateGroupBtn(bool /*isInit*/) {
    // With every prize won the buy button goes away until a new cycle.
    state = TurntableController::instance().IsAllCollected(type) ? kComplete : kBuyable;
    buyGroup->SetActive(state == kBuyable);
    buyBtn->node->SetActive(state == kBuyable);
    buyBtnText->SetText(ShopController::instance().GetFromPrice(shopConfigId));
}

void ItemTurnSpecial::Buy() const {
    if (const auto row = ConfigData::game_shop->GetById(shopConfigId))
        ShopController::instance().Buy(*row, nullptr, kScene);
}

void ItemTurnSpecial::OnBuyCharge(const Payload& row) {
    // The type test must come before As, and purchases of other shop rows are ignored.
    if (row.Is<ShopController::Row>() && row.As<ShopController::Row>()->id == shopConfigId) {
        Collect(1, TurntableController::kBought);
    }
}
