/*
 * Ties a buy button and its price label to one shop row, and starts the purchase on a click.
 * SetData and OnCreate may come in either order, as each writes the price once it has both row and
 * label.
 */
#include "shop/buttons/PurchaseProp.h"

#include "foundation/core/Logging.h"
#include "foundation/tables/ConfigData.h"

REGISTER_COMPONENT(PurchaseProp);

void PurchaseProp::OnCreate() {
    btnBuy = node->Get<AButton>();
    price = node->GetInChildren<Label>(true);
    if (btnBuy) btnBuy->SetClickCallback(WhileAlive([this] { Buy(); }));
    if (data && price) price->SetText(ShopController::instance().GetFromPrice(data->id));
}

void PurchaseProp::SetData(const Game_ShopCfg* cfg, const std::string& scene) {
    if (!cfg) return LogManager::LogError(node->name + " no data");
    data = cfg;
    tempScene = scene;
    if (!price) price = node->GetInChildren<Label>(true);
    if (price) price->SetText(ShopController::instance().GetFromPrice(cfg->id));
}

void PurchaseProp::SetData(int id, const std::string& scene) {
    // An unknown id becomes a null row, which the other overload logs and refuses, so the earlier
    // row and scene stay.
    const auto row = ConfigData::game_shop->GetById(id);
    SetData(row ? &*row : nullptr, scene);
}

void PurchaseProp::Buy() {
    if (!data) return LogManager::LogError("data????????");
    LogManager::Log(fmt::format("内购{}", data->id));
    // The action belongs to the page that holds this button, and must not outlive it.
    ShopController::Completion done;
    // The callback is copied, so replacing successCB later does not affect a purchase under way.
    if (successCB) done = WhileAlive([cb = successCB](const Game_ShopCfg& row) { cb(row); });
    ShopController::instance().Buy(*data, std::move(done), tempScene.empty() ? kDefaultScene : tempScene);
}
