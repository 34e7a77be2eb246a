#include "events_pass/pass/pages/PassPurchase.h"

#include "engine/core/Task.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/tables/ConfigData.h"
#include "shop/purchase/ShopController.h"
#include "ui/pages/UIManager.h"

namespace {

/// Seconds that a purchase waits for the shop's reward page before it opens the padlocks without it.
constexpr float kRewardPageWait = 1;
constexpr const char* kScene = "Pass";

// A pass that brought items shows them first; the padlocks open once that page has gone.
Task UnlockAfterRewardPage() {
    if (co_await Until([] { return Pages().IsShowView(UIConfig::UIRewardPage); }, kRewardPageWait)) {
        co_await Until([] { return !Pages().IsShowView(UIConfig::UIRewardPage); });
    }
    Bus().Publish(EventID_Pass_UnlockUI);
}

}  // namespace

void BuyPassRow(Object& owner, int shopId, Action granted) {
    const auto row = ConfigData::game_shop->GetById(shopId);
    if (!row) return;
    const auto onGrant = [&owner, granted = std::move(granted)](const Game_ShopCfg&) {
        if (granted) granted();
        owner.Run(UnlockAfterRewardPage());
    };
    ShopController::instance().Buy(*row, owner.WhileAlive(onGrant), kScene);
}
