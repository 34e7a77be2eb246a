#pragma once

#include <optional>
#include <string>

#include "foundation/core/JsonMapper.h"

/// What the store says of a purchase that succeeded.
struct PayInfo {
    std::string productId;
    int64_t purchaseTime = 0;
    int quantity = 0;
    JSON_MEMBERS(productId, purchaseTime, quantity)
};

/// One entry of the store's price list. "Pay_ShopPayList" carries a vector of them.
struct ShopPayItem {
    std::string product;
    std::string formPrice;  ///< as the store spells it, currency included
    int64_t priceAmountMicros = 0;
};

inline namespace TovikGame {

/// The payload of "Pay_PayFinish".
struct EventCall {
    static constexpr int kSuccess = 200, kFailure = 0;

    int code = kFailure;
    std::string msg;  ///< the purchase as JSON, or why it failed
    std::optional<PayInfo> data;
};

}  // namespace TovikGame
