/*
 * Runs purchases through the shop controller against a small table of made-up rows, and checks
 * what they leave in the item counts, the order book, the analytics calls and the error log. A
 * purchase enters in one of two ways: through Buy on a row, answered by a store that a "host
 * store" command has set to accept or to fail, or as a purchase record handed to the store's
 * success callback with no Buy before it. The store's answers take time to arrive, so the helpers
 * wait before the checks read the results.
 */
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/tables/ConfigData.h"
#include "platform/PlatformTest.h"
#include "platform/analytics/AdjustEventData.h"
#include "platform/sdk/OrvaneSDK.h"
#include "shop/purchase/ShopController.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PurchaseFlowTest : public PlatformTest {
protected:
    void SetUp() override {
        Start();
        // The rows differ in the fields that decide a sale. 1001 and 1002 are paid with items, the
        // others through the store. 1002 lists two amounts for one reward type. 3001 has a PayType
        // of its own and a LifeTime, which make it a subscription, while 3002 is an ordinary
        // purchase here. 7001, 7002 and 8001 share a ShopType but not a thousand, which is what
        // the limit test compares.
        GiveShopRows(Json::parse(R"([
            {"id": 1001, "PayType": 1, "Price": 2.5, "RewardType": [6, 3], "RewardAmount": [100, 1]},
            {"id": 1002, "PayType": 2, "Price": 0, "RewardType": [6], "RewardAmount": [7, 40]},
            {"id": 2001, "PayType": 9000, "Price": 0.99, "IAPId": "nuts.small", "RewardType": [6], "RewardAmount": [500]},
            {"id": 3001, "PayType": 9001, "Price": 2.99, "IAPId": "noads.week", "ShopType": [2], "LifeTime": "1000"},
            {"id": 3002, "PayType": 9000, "Price": 6.99, "IAPId": "noads.month"},
            {"id": 4001, "PayType": 9000, "Price": 1.99, "IAPId": "offer", "ShopType": [1], "RewardType": [6],
             "RewardAmount": [10]},
            {"id": 7001, "PayType": 9000, "Price": 1, "IAPId": "hole", "ShopType": [2]},
            {"id": 7002, "PayType": 9000, "Price": 1, "IAPId": "hammer", "ShopType": [2]},
            {"id": 8001, "PayType": 9000, "Price": 1, "IAPId": "piggy", "ShopType": [2]},
            {"id": 3005, "PayType": 9000, "Price": 1, "IAPId": "other"}
        ])"));
        // Reading the events takes them, so this drops what the start-up has tracked and leaves
        // each test with its own.
        Tracked();
    }

    static ShopController& Shop() { return ShopController::instance(); }
    // The lookup is dereferenced at once, so the id must be one of the rows given in SetUp.
    static const Game_ShopCfg& Row(int id) { return *ConfigData::game_shop->GetById(id); }
    static int Held(ItemId item) { return ItemController::instance().GetItemCount(item); }
    static const ShopSaveData& Book() { return Shop().Data(); }

    /// Buys a store row and lets the store answer as the driver has told it to.
    void BuyFromStore(int id, ShopController::Completion done = nullptr, const std::string& scene = "Test") {
        Shop().Buy(Row(id), std::move(done), scene);
        Wait(0.5);
    }
    /// The store reports a purchase that it made by itself.
    void StoreSays(const Json& purchase) {
        Answer("onPurchaseSuccess", {WriteJson(purchase)});
        Wait(0.2);
    }
    // Keeps the first argument of each call in the order of the calls, so that ElementsAre also
    // catches an extra token or a wrong order.
    std::vector<std::string> Tokens() {
        std::vector<std::string> tokens;
        for (const Json& call : Calls("trackAdjustEvent")) tokens.push_back(call[0]);
        return tokens;
    }
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& [name, properties] : Tracked()) names.push_back(name);
        return names;
    }
};

TEST_F(PurchaseFlowTest, ARowPaidWithItemsIsGrantedInsideTheCallAndAnnouncedAfter) {
    ItemController::instance().AddItem(ItemId::UniversalCard, 3);
    // Collects the posts of the event. The list is still empty when Buy returns and holds one
    // entry after a short wait, so listeners hear of the sale after the buyer's own code has gone
    // on.
    const auto announced = Hear(Shop_BuyCharge);
    int completions = 0;
    Shop().Buy(Row(1001), [&](const Game_ShopCfg& row) { completions += row.id == 1001; }, "Props");

    // 2.5 cards cost two, and the grant is complete before Buy returns.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Held(ItemId::UniversalCard), 1);
    EXPECT_EQ(Held(ItemId::Nutsert), 100);
    EXPECT_EQ(Held(ItemId::BreakItem), 1);
    EXPECT_EQ(Book().orderList.ValueOr(1001, 0), 1);
    EXPECT_THAT(*announced, IsEmpty());
    Wait(0.1);
    ASSERT_EQ(announced->size(), 1);
    EXPECT_EQ(announced->front().As<ShopController::Row>()->id, 1001);

    // Items pay no money: only the income token, and neither totals nor a purchase event.
    EXPECT_THAT(Tokens(), ElementsAre(AdjustEventData::IAP_INCOME));
    EXPECT_THAT(EventNames(), testing::Not(testing::Contains("Purchase")));
    EXPECT_EQ(Book().total_pay_num, 0);
    EXPECT_THAT(Book().repeat_pay_num, IsEmpty());

    // Too few cards: nothing is spent, and the action waits for a grant that comes later.
    Shop().Buy(Row(1001), nullptr, "Props");
    EXPECT_EQ(Held(ItemId::UniversalCard), 1);
    EXPECT_EQ(completions, 1);
    ItemController::instance().AddItem(ItemId::UniversalCard, 1);
    Shop().Buy(Row(1001), nullptr, "Props");
    // Neither of the last two calls passed an action, yet the count goes from 1 to 2. A null
    // action leaves the one given earlier in place, and it runs again for this sale.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Held(ItemId::UniversalCard), 0);

    // A price of nothing spends nothing, and a count without its reward is left out.
    Shop().Buy(Row(1002), nullptr, "Props");
    // The two paid purchases of 1001 gave 100 each and 1002 adds 7, which makes 207. The 40 has no
    // reward type at its index, so it must not show up here.
    EXPECT_EQ(Held(ItemId::Nutsert), 207);
}

TEST_F(PurchaseFlowTest, AStorePurchaseIsBookedReportedAndRewardedOnce) {
    Do("host store ok");
    // The controller keeps the action beyond the first purchase, so the counter it captures by
    // reference has to live until the last one is answered.
    int completions = 0;
    BuyFromStore(2001, [&](const Game_ShopCfg&) { ++completions; }, "Shop");
    EXPECT_EQ(Calls("purchase"), std::vector<Json>{{"nuts.small"}});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Held(ItemId::Nutsert), 500);
    EXPECT_EQ(Book().orderList.ValueOr(2001, 0), 1);
    EXPECT_DOUBLE_EQ(Book().total_pay_amount, 0.99);

    BuyFromStore(2001, nullptr, "Level");
    EXPECT_EQ(completions, 2);
    // This counts the purchases of one row, while total_pay_num below counts those of all rows.
    // They agree here because just one row has been bought.
    EXPECT_EQ(Book().repeat_pay_num.ValueOr(2001, 0), 2);
    EXPECT_EQ(Book().total_pay_num, 2);
    const auto events = Tracked();
    std::vector<Json> purchases;
    for (const auto& [name, properties] : events) {
        if (name == "Purchase" || name == "Purchase_request") purchases.push_back(properties);
    }
    // The calls of the first purchase were read above, so these are the second's.
    ASSERT_EQ(purchases.size(), 2);
    // Both events name the scene of the second call, although the action that ran for it came with
    // the first. The scene belongs to the single purchase and is not kept along with the action.
    EXPECT_EQ(purchases[0], (Json{{"pack_id", 2001}, {"scene", "Level"}}));
    EXPECT_EQ(purchases[1],
              (Json{{"pack_id", 2001}, {"scene", "Level"}, {"number", 2.0}, {"repeat", 2}, {"BuyNum", 1}}));
}

TEST_F(PurchaseFlowTest, ACancelledPurchaseChangesNothingAndKeepsTheActionForALaterOne) {
    Do("host store fail");
    int completions = 0;
    BuyFromStore(4001, [&](const Game_ShopCfg&) { ++completions; });
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(Book().orderList, IsEmpty());
    EXPECT_EQ(Held(ItemId::Nutsert), 0);
    // A failed purchase leaves no order behind, so an offer that sells once is still open.
    EXPECT_TRUE(Shop().CheckCanBuy(Row(4001)));

    Do("host store ok");
    BuyFromStore(4001);
    // The action came with the failed attempt, and the second call passes none. It still runs, and
    // once: the failure neither ran it nor threw it away.
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(Tokens(), ElementsAre(AdjustEventData::purchase_newplayeroffer, AdjustEventData::IAP_INCOME));
    // ShopType 1 closes the row after its first order.
    EXPECT_FALSE(Shop().CheckCanBuy(Row(4001)));
}

// A quantity that is missing, zero or negative still stands for a purchase that was paid, so it is
// raised to one unit instead of granting nothing or taking nuts away.
TEST_F(PurchaseFlowTest, EveryPaidPurchaseGrantsAtLeastOneUnit) {
    struct Case {
        Json purchase;
        int units;
    };
    const std::vector<Case> cases{
        {{{"productId", "nuts.small"}, {"quantity", 3}}, 3},
        {{{"productId", "nuts.small"}}, 1},
        {{{"productId", "nuts.small"}, {"quantity", 0}}, 1},
        {{{"productId", "nuts.small"}, {"quantity", -4}}, 1},
    };
    int held = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.purchase.dump());
        // Read anew for each case, because the totals run on through the loop and the difference
        // has to be this purchase's alone.
        const double paid = Book().total_pay_amount;
        StoreSays(each.purchase);
        held += 500 * each.units;
        EXPECT_EQ(Held(ItemId::Nutsert), held);
        // One price a purchase, whatever the quantity.
        EXPECT_DOUBLE_EQ(Book().total_pay_amount - paid, 0.99);
    }
    // The order book counts units, 3 + 1 + 1 + 1 = 6, while repeat_pay_num counts purchases, of
    // which there were four.
    EXPECT_EQ(Book().orderList.ValueOr(2001, 0), 6);
    EXPECT_EQ(Book().repeat_pay_num.ValueOr(2001, 0), 4);
}

TEST_F(PurchaseFlowTest, TheTotalsKeepTheCentsOfManyPurchases) {
    // Single precision made 6.9700003 of these three.
    for (const char* product : {"offer", "noads.week", "offer"}) StoreSays({{"productId", product}});
    // The offer counts twice although its row sells once. What the store reports has been paid
    // already, so the buy limit does not hold it back.
    EXPECT_DOUBLE_EQ(Book().total_pay_amount, 1.99 + 2.99 + 1.99);
    EXPECT_EQ(Book().total_pay_num, 3);
    // The saved record is checked as well, since a sum that is exact in memory could still lose
    // digits on its way into the save.
    const Json saved = Saved<ShopSaveData>().ToJson();
    EXPECT_DOUBLE_EQ(saved["total_pay_amount"].get<double>(), 1.99 + 2.99 + 1.99);
}

TEST_F(PurchaseFlowTest, HugeQuantitiesStopAtTheLargestCountInsteadOfWrapping) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // One purchase is enough to fill both counts: the quantity is already the largest int, and 500
    // nuts for each unit go far beyond it. The second adds to counts that are full, so the
    // multiplication and the addition both have to stop at the limit.
    for (int purchase = 0; purchase < 2; ++purchase) StoreSays({{"productId", "nuts.small"}, {"quantity", kMost}});
    EXPECT_EQ(Book().orderList.ValueOr(2001, 0), kMost);
    EXPECT_EQ(Held(ItemId::Nutsert), kMost);
    EXPECT_EQ(Book().repeat_pay_num.ValueOr(2001, 0), 2);
}

TEST_F(PurchaseFlowTest, AProductThatNoRowSellsGrantsNothing) {
    for (const char* product : {"", "nuts.unknown"}) {
        StoreSays({{"productId", product}, {"quantity", 1}});
        // Taken inside the loop, so each product must log exactly one error of its own.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("查询商品失败")));
    }
    EXPECT_THAT(Book().orderList, IsEmpty());
}

TEST_F(PurchaseFlowTest, AFailingActionDoesNotCostThePlayerTheRewards) {
    Do("host store ok");
    // The action throws while the purchase is being completed. The nuts must arrive all the same,
    // and the text of the exception must come out as the one logged error.
    BuyFromStore(2001, [](const Game_ShopCfg&) { throw std::runtime_error("the seller's page has gone"); });
    EXPECT_EQ(Held(ItemId::Nutsert), 500);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the seller's page has gone")));
}

TEST_F(PurchaseFlowTest, BuyLimitsFollowTheOrderBookAndTheSubscriptions) {
    Do("host store ok");
    EXPECT_TRUE(Shop().CheckCanBuy(Row(7002)));
    BuyFromStore(7001);
    // A marker 2 row stops its whole thousand, but only among one-time purchases.
    EXPECT_FALSE(Shop().CheckCanBuy(Row(7001)));
    // 7002 was never bought. It is closed because 7001 lies in the same thousand, 7, while 8001
    // has the same marker but lies in thousand 8.
    EXPECT_FALSE(Shop().CheckCanBuy(Row(7002)));
    EXPECT_TRUE(Shop().CheckCanBuy(Row(8001)));
    BuyFromStore(3005);
    // 3005 shares the thousand of 3001 and has an order, but 3001 is a subscription and is closed
    // by its own purchase alone.
    EXPECT_TRUE(Shop().CheckCanBuy(Row(3001)));
    BuyFromStore(3001);
    EXPECT_FALSE(Shop().CheckCanBuy(Row(3001)));
}

TEST_F(PurchaseFlowTest, OnlyANoAdsSubscriptionStopsAdvertisements) {
    Do("host store ok");
    BuyFromStore(3002);
    EXPECT_FALSE(Shop().IsNotAD());
    StoreSays({{"productId", "noads.week"}, {"purchaseTime", 5000}, {"quantity", 1}});
    EXPECT_TRUE(Shop().IsNotAD());
    StoreSays({{"productId", "noads.week"}, {"purchaseTime", 9000}, {"quantity", 1}});
    // The later subscription replaces the earlier.
    ASSERT_EQ(Book().subscribeList.size(), 1);
    const SubscribeItem* item = Shop().CheckSubscribe(3001);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->buyDay, 9000);
    // The end is the purchase time plus the row's LifeTime, 9000 + 1000 = 10000. The replaced
    // purchase would have ended at 6000.
    EXPECT_EQ(item->endTime, 10000);
}

TEST_F(PurchaseFlowTest, PricesComeFromTheStoreOnceItHasListedThem) {
    // Before the store has listed anything, the text is a dollar sign and the table's price
    // without padding, so 1 gives "$1" and not "$1.00".
    EXPECT_EQ(Shop().GetFromPrice(2001), "$0.99");
    EXPECT_EQ(Shop().GetFromPrice(7001), "$1");
    // The last field is the amount in millionths, so 1'990'000 is 1.99. The text says 0,99
    // instead, which shows which of the two fields each getter reads.
    std::vector<ShopPayItem> list{{"nuts.small", "0,99 €", 1'990'000}};
    Bus().Publish(Pay_ShopPayList, list);
    Wait(0.1);
    EXPECT_EQ(Shop().GetFromPrice(2001), "0,99 €");
    EXPECT_DOUBLE_EQ(Shop().GetPrice(Row(2001)), 1.99);
    // The list does not name the product of 7001, so its price still comes from the table.
    EXPECT_DOUBLE_EQ(Shop().GetPrice(Row(7001)), 1);
}

}  // namespace
