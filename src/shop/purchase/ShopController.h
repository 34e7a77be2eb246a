#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/core/Checked.h"
#include "foundation/core/Singleton.h"
#include "foundation/saves/ShopRecords.h"
#include "foundation/tables/ShopRows.h"
#include "platform/sdk/Purchases.h"

/// Sells the rows of the shop table: with the player's items at once, or through the store when it answers. It keeps
/// the order book, and answers what a row costs, whether it may still be bought, and whether adverts are paid off.
class ShopController : public Singleton<ShopController> {
public:
    /// The payload of "Pay_ToPay" and "Shop_BuyCharge".
    using Row = Checked<const Game_ShopCfg>;
    using Completion = std::function<void(const Game_ShopCfg&)>;

    /// The two rows that stop advertisements while they are held as subscriptions.
    static constexpr int kNoAdsWeek = 3001, kNoAdsForever = 3002;

    void init();

    /// Pays by the row's own pay type, items at the whole part of its price. `cb` runs at every grant of the row
    /// from now on, until another action replaces it; a seller whose widget may go first wraps it in WhileAlive.
    void Buy(const Game_ShopCfg& data, Completion cb, const std::string& scene);
    void Buy(const Game_ShopCfg& data, int payType, int count, Completion cb, const std::string& scene);

    /// The grant: records the order, reports it and hands out the rewards. `info` is empty for rows paid with items.
    void buyCharge(const Game_ShopCfg& cfg, const std::optional<PayInfo>& info);

    /// Dollars paid, by the store's list where it names the product.
    double GetPrice(const Game_ShopCfg& cfg) const;
    /// As the store spells it, or "$" and the table's price.
    std::string GetFromPrice(int id) const;
    bool CheckCanBuy(const Game_ShopCfg& cfg) const;
    bool IsNotAD() const;
    const SubscribeItem* CheckSubscribe(int id) const;
    int CheckOrderNum(const std::string& id) const;
    bool HasPurchasedAnyItem() const { return Data().total_pay_amount > 0; }

    const std::string& BuyScene() const { return buyScene; }
    const ShopSaveData& Data() const { return *data; }

private:
    void onReward(const Game_ShopCfg& data, int quantity);
    void RecordStorePurchase(const Game_ShopCfg& cfg, int quantity);
    void OnPayList(const std::vector<ShopPayItem>& list);
    const ShopPayItem* FindPayItem(const std::string& iapId) const;

    std::map<int, Completion> actions;
    Checked<ShopSaveData> data;
    std::vector<ShopPayItem> payList;
    std::string buyScene;
};

/// A paid quantity that the store left out or gave as nothing still counts as one unit.
int PaidQuantity(const std::optional<PayInfo>& info);
