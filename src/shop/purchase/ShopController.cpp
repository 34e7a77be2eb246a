/*
 * Sells shop rows, records what was bought and hands out the rewards. Buy either spends cards from
 * the inventory and goes straight to buyCharge, or publishes Pay_ToPay; a store purchase reaches
 * buyCharge later, from PayController. buyCharge writes the order to the save data, tells the
 * listeners and ends in onReward. The price getters use the store's list once it has arrived and
 * the table until then. init must run first, because it sets the pointer to the save data that the
 * others use.
 */
#include "shop/purchase/ShopController.h"

#include <charconv>

#include "engine/tween/Tweens.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/Logging.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/tables/ConfigData.h"
#include "platform/analytics/AdjustEventData.h"
#include "platform/analytics/GameTrackEvent.h"
#include "platform/sdk/OrvaneSDK.h"
#include "ui/badges/RedPointController.h"
#include "ui/reward/RewardHelper.h"

namespace {

constexpr float kPriceListDelay = 2;  // seconds of real time after start-up
constexpr double kMicros = 1'000'000;
constexpr int kGroupSize = 1000;  // rows of one thousand share a marker-2 limit
constexpr int kOnceOnly = 1, kOncePerGroup = 2;

bool HasMarker(const Game_ShopCfg& cfg, int marker) { return std::ranges::count(cfg.ShopType, marker) > 0; }

// The whole text must be a number: "12" gives 12, while "12a" and an empty text give nothing.
std::optional<int64_t> ParseInt64(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// A purchase without store data, such as one paid with cards, counts as one unit, and so does a
// quantity of zero or less.
int PaidQuantity(const std::optional<PayInfo>& info) { return info && info->quantity > 0 ? info->quantity : 1; }

void ShopController::init() {
    LogManager::Log("[ShopController][init]");
    data = &Saved<ShopSaveData>();
    // Registered before the list is requested, so that the answer finds its handler.
    Bus().Register(Pay_ShopPayList, this,
                   [this](const Payload& list) { OnPayList(list.As<std::vector<ShopPayItem>>()); });
    Tweens::DelayedCall(this, kPriceListDelay, [] { OrvaneSDK::instance().RequestShopPayList(); }).SetRealTime();
}

void ShopController::OnPayList(const std::vector<ShopPayItem>& list) {
    payList = list;
    Bus().Publish(Shop_InfoUpDate);
}

void ShopController::Buy(const Game_ShopCfg& data, Completion cb, const std::string& scene) {
    // The cast drops the fraction of the price. The count matters only for card payments; store
    // payments do not use it.
    Buy(data, data.PayType, static_cast<int>(data.Price), std::move(cb), scene);
}

void ShopController::Buy(const Game_ShopCfg& data, int payType, int count, Completion cb, const std::string& scene) {
    buyScene = scene;
    // One action is kept per row: a new one replaces the old, and an empty cb leaves the old one
    // in place. It is stored before paying because the store's answer comes back without it.
    if (cb) actions[data.id] = std::move(cb);
    if (payType == static_cast<int>(ItemId::UniversalCard) || payType == static_cast<int>(ItemId::AddSpareItem)) {
        if (ItemController::instance().Has(payType) < count) {
            const auto item = ConfigData::game_itemprop->GetById(payType, false);
            LogManager::Log((item ? item->name : std::to_string(payType)) + " 数量不足", LogLevel::Info);
            return;
        }
        if (count > 0) ItemController::instance().UseItem(payType, count, "");
        // Cards are already spent at this point, so the purchase completes at once, without store
        // data.
        return buyCharge(data, std::nullopt);
    }
    if (payType == Game_ShopCfg::kStoreProduct || payType == Game_ShopCfg::kStoreSubscription) {
        Bus().Publish(Pay_ToPay, Row(&data));
        GameTrackEvent::TrackEvent("Purchase_request", {{"pack_id", data.id}, {"scene", buyScene}});
    }
}

void ShopController::buyCharge(const Game_ShopCfg& cfg, const std::optional<PayInfo>& info) {
    const int quantity = PaidQuantity(info);
    LogManager::Log(fmt::format("标记购买[buyCharge]{}", cfg.id));
    int& units = data->orderList[cfg.id];
    units = SaturatingAdd(units, quantity);
    AdjustEventData::ReportShopGrant(cfg.id);
    if (cfg.PayType == Game_ShopCfg::kStoreSubscription) {
        const int64_t bought = info ? info->purchaseTime : 0;
        // A purchase time of 1000 with LifeTime "500" ends at 1500; a LifeTime that is not a
        // number leaves the end at 0.
        const auto lifeTime = ParseInt64(cfg.LifeTime);
        // A second subscription of a row replaces the first, so that its end is the latest one bought.
        data->subscribeList[cfg.id] = {.id = cfg.id, .buyDay = bought, .endTime = lifeTime ? bought + *lifeTime : 0};
    }
    // Purchases paid with cards stay out of the payment totals and the purchase tracking.
    if (cfg.PayType == Game_ShopCfg::kStoreProduct || cfg.PayType == Game_ShopCfg::kStoreSubscription) {
        RecordStorePurchase(cfg, quantity);
    }
    Bus().Publish(EventId_SaveAllData);
    Bus().Publish(RedPoint_Set, RedPoint::Event{RedPoint::Key::Shop_Item, false, cfg.id});
    Bus().Publish(Shop_InfoUpDate);
    // Published after the order is recorded, because listeners ask CheckCanBuy: the pager drops a
    // pack on this event only if the new order already counts.
    Bus().Publish(Shop_BuyCharge, Row(&cfg));
    onReward(cfg, quantity);
}

void ShopController::RecordStorePurchase(const Game_ShopCfg& cfg, int quantity) {
    const double price = GetPrice(cfg);
    // Counts payments, not units: an order of 3 units adds 1 here and to repeat, and the 3 appears
    // only in BuyNum.
    data->total_pay_num += 1;
    data->total_pay_amount += price;
    int& repeat = data->repeat_pay_num[cfg.id];
    repeat = SaturatingAdd(repeat, 1);
    GameTrackEvent::OnUserEventAdd({{"total_pay_num", 1}});
    GameTrackEvent::OnUserEventAdd({{"total_pay_amount", price}});
    GameTrackEvent::TrackEvent("Purchase", {{"pack_id", cfg.id},
                                            {"scene", buyScene},
                                            {"number", data->total_pay_num},
                                            {"repeat", repeat},
                                            {"BuyNum", quantity}});
}

void ShopController::onReward(const Game_ShopCfg& cfg, int quantity) {
    // The seller's own action may fail; the player keeps what was paid for all the same.
    if (const auto action = actions.find(cfg.id); action != actions.end()) {
        try {
            action->second(cfg);
        } catch (const std::exception& error) {
            LogManager::LogError(fmt::format("[onReward]{} {}", cfg.id, error.what()));
        }
    }
    std::vector<RewardInfo> entries;
    for (size_t i = 0; i < cfg.RewardType.size(); ++i) {
        // Multiplied in 64 bits, so that a large quantity cannot overflow before SaturatingAdd: 3
        // units of 50 give 150.
        entries.push_back({cfg.RewardType[i], SaturatingAdd(0, int64_t{quantity} * cfg.RewardAmount[i])});
    }
    // The rewards are granted whatever IsShowPage says; the flag only decides whether they are
    // also queued for display.
    RewardHelper::OnRewardSaveData(entries, "Purchase", "Purchase");
    LogManager::Log(fmt::format("发放奖励[onReward]{}", cfg.id));
    if (cfg.IsShowPage == 1) RewardHelper::AddOnRewardQueue(entries, cfg.id, cfg.BoxId, "Purchase");
}

// The pointer leads into payList and is valid only until OnPayList replaces the list, so it must
// not be kept.
const ShopPayItem* ShopController::FindPayItem(const std::string& iapId) const {
    const auto found = std::ranges::find(payList, iapId, &ShopPayItem::product);
    return found != payList.end() ? &*found : nullptr;
}

double ShopController::GetPrice(const Game_ShopCfg& cfg) const {
    const ShopPayItem* item = FindPayItem(cfg.IAPId);
    // The store gives millionths: 4990000 becomes 4.99.
    return item ? static_cast<double>(item->priceAmountMicros) / kMicros : cfg.Price;
}

std::string ShopController::GetFromPrice(int id) const {
    const auto cfg = ConfigData::game_shop->GetById(id);
    // An unknown id gives an empty text. A row missing from the store's list shows its table price
    // behind a dollar sign.
    if (!cfg) return "";
    if (const ShopPayItem* item = FindPayItem(cfg->IAPId)) return item->formPrice;
    return fmt::format("${}", cfg->Price);
}

bool ShopController::CheckCanBuy(const Game_ShopCfg& cfg) const {
    if (HasMarker(cfg, kOnceOnly) && data->orderList.contains(cfg.id)) return false;
    if (!HasMarker(cfg, kOncePerGroup)) return true;
    // Integer division cuts off the last three digits: 3002 gives 3000, so one purchase from 3000
    // to 3999 blocks the marked rows of that range.
    const int group = cfg.id / kGroupSize * kGroupSize;
    const auto inGroup = [group](const std::string& key) {
        // The saved lists are keyed by the id as text; a key that is not a number belongs to no
        // group.
        const auto id = ParseInt64(key);
        return id && *id / kGroupSize * kGroupSize == group;
    };
    const auto anyInGroup = [&](const auto& list) {
        return std::ranges::any_of(list, [&](const auto& entry) { return inGroup(entry.first); });
    };
    // Rows with a LifeTime are limited by the subscriptions of their group, the others by its
    // orders.
    return cfg.LifeTime.empty() ? !anyInGroup(data->orderList) : !anyInGroup(data->subscribeList);
}

const SubscribeItem* ShopController::CheckSubscribe(int id) const {
    for (const auto& [key, item] : data->subscribeList) {
        if (key == std::to_string(id)) return &item;
    }
    return nullptr;
}

// Either subscription entry is enough, the weekly or the permanent one.
bool ShopController::IsNotAD() const { return CheckSubscribe(kNoAdsWeek) || CheckSubscribe(kNoAdsForever); }

int ShopController::CheckOrderNum(const std::string& id) const { return data->orderList.ValueOr(id, 0); }
