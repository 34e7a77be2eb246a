#include "shop/purchase/PayController.h"

#include "foundation/core/Logging.h"
#include "foundation/events/PubSubManager.h"
#include "foundation/tables/ConfigData.h"
#include "platform/sdk/OrvaneSDK.h"
#include "shop/purchase/ShopController.h"

void PayController::init() {
    LogManager::Log("[PayController][init]");
    Bus().Register(Pay_ToPay, this, [this](const Payload& row) { toPay(*row.As<ShopController::Row>()); });
    Bus().Register(Pay_PayFinish, this, [this](const Payload& answer) { onPayFinish(answer.As<EventCall>()); });
}

void PayController::toPay(const Game_ShopCfg& data) const {
    LogManager::Log(fmt::format("[PayType]{}", data.PayType));
    if (data.PayType == Game_ShopCfg::kStoreSubscription) OrvaneSDK::instance().toSubscribe(data.IAPId);
    if (data.PayType == Game_ShopCfg::kStoreProduct) OrvaneSDK::instance().toPay(data.IAPId);
}

void PayController::onPayFinish(const EventCall& data) {
    if (data.code != EventCall::kSuccess || !data.data) {
        return FerolinLogger::LogWarning("购买失败：", data.msg);
    }
    const PayInfo& info = *data.data;
    FerolinLogger::LogWarning(fmt::format("购买成功：{}  数量: {}", info.productId, info.quantity));
    // An empty product id would match every row that the store does not sell.
    const auto& rows = ConfigData::game_shop->GetAllNoSort();
    const auto row = std::ranges::find_if(rows, [&](const auto& each) { return each->IAPId == info.productId; });
    if (info.productId.empty() || row == rows.end()) {
        return LogManager::LogError("查询商品失败" + info.productId);
    }
    // Without a time of purchase two answers cannot be told apart, and each is taken for a purchase of its own.
    if (info.purchaseTime > 0 && !paid_.emplace(info.productId, info.purchaseTime).second) {
        return FerolinLogger::LogWarning("The store told again of a purchase already paid: " + info.productId);
    }
    ShopController::instance().buyCharge(**row, info);
}
