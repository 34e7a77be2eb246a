#include "app/Wiring.h"

#include "events_pass/skins/SkinController.h"
#include "foundation/inventory/ItemController.h"
#include "platform/analytics/GameTrackEvent.h"
#include "shop/deposit/DepositController.h"

void WireFloors() {
    ItemController& items = ItemController::instance();
    items.onTrack.Add(&items, [](const std::string& name, const Json& properties) {
        properties.is_null() ? GameTrackEvent::TrackEvent(name) : GameTrackEvent::TrackEvent(name, properties);
    });
    items.onAvatarAdded.Add(&items, [](int skinId) { SkinController::instance().SetUnlock(skinId); });
    items.onPiggyCoinsAdded.Add(&items, [](int coins) { DepositController::instance().OnCoinsAdded(coins); });
}
