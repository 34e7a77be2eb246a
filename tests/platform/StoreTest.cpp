/*
 * Follows purchases and price lists from the SDK request to the event on the bus. The purchase
 * tests use the shop rows of the shared fixture and read the results that `finished` collects,
 * along with the state of the loading cover. For unusual answers they remove the host and speak
 * for it, or put in a host that returns a chosen price list.
 */
#include "PlatformTest.h"
#include "engine/core/Time.h"
#include "platform/sdk/OrvaneSDK.h"
#include "platform/sdk/Purchases.h"

namespace {

class StoreTest : public PlatformTest {
protected:
    // The listener is set last, so it hears the results of the test's own purchases.
    void SetUp() override {
        Start();
        GiveTypicalShop();
        finished = Hear(Pay_PayFinish);
    }

    bool CoverIsUp() const { return Pages().IsShowView(UIConfig::UILoadingPage); }

    // The results published since the test last cleared the list.
    std::shared_ptr<std::vector<Payload>> finished;
};

TEST_F(StoreTest, APurchaseCoversTheScreenUntilTheStoreAnswersOnTheBus) {
    // `answer` is how the host is told to reply, and `request` is a pointer to the channel's
    // method, so that buying and subscribing go through the same steps.
    struct Case {
        const char* answer;
        void (OrvaneSDK::*request)(const std::string&);
        const char* product;
        const char* method;
        int code;
        const char* message;  ///< part of it
    };
    // In the last case the host is set to accept, yet the purchase fails because the shop table
    // has no such product.
    const std::vector<Case> cases{
        {"ok", &OrvaneSDK::toPay, "unfasten.nuts.small", "purchase", EventCall::kSuccess, "unfasten.nuts.small"},
        {"ok", &OrvaneSDK::toSubscribe, "unfasten.noads.week", "subscribe", EventCall::kSuccess, "unfasten.noads.week"},
        {"fail", &OrvaneSDK::toPay, "unfasten.nuts.large", "purchase", EventCall::kFailure, "cancelled"},
        {"ok", &OrvaneSDK::toPay, "unfasten.nothing", "purchase", EventCall::kFailure, "no product unfasten.nothing"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.product);
        Do(std::string("host store ") + each.answer);
        // Read right before the request with no wait between, as the purchase time is compared to
        // the exact millisecond.
        const int64_t asked = Clock::UnixMillis();
        (OrvaneSDK::instance().*each.request)(each.product);
        // Calls() gives one argument list for each request, so this is a single request whose one
        // argument is the product.
        EXPECT_EQ(Calls(each.method), std::vector<Json>{{each.product}});
        // The first purchase answers before the cover has even loaded, and must still take it down.
        Wait(1);
        EXPECT_FALSE(CoverIsUp());

        ASSERT_EQ(finished->size(), 1);
        const auto& answer = finished->front().As<EventCall>();
        EXPECT_EQ(answer.code, each.code);
        EXPECT_THAT(answer.msg, testing::HasSubstr(each.message));
        // The data comes with a success alone; a failure has just its code and message.
        EXPECT_EQ(answer.data.has_value(), each.code == EventCall::kSuccess);
        if (answer.data) {
            EXPECT_EQ(answer.data->productId, each.product);
            EXPECT_EQ(answer.data->quantity, 1);
            EXPECT_EQ(answer.data->purchaseTime, asked);
        }
        finished->clear();
    }
}

TEST_F(StoreTest, AnAnswerThatCannotBeReadGrantsNothingButStillUncovers) {
    HostBridge::SetHost(nullptr);
    OrvaneSDK::instance().toPay("unfasten.nuts.small");
    Wait(0.5);
    // No host takes the request, but the cover is up as it would be on a phone.
    EXPECT_TRUE(CoverIsUp());
    EXPECT_THAT(driver->TakeCalls(), testing::IsEmpty());

    // The text is cut off before its closing brace. It leads to no result on the bus, not even a
    // failure, but to one error line, and the cover still comes down.
    Answer("onPurchaseSuccess", {"{\"productId\": 7"});
    Wait(0.2);
    EXPECT_FALSE(CoverIsUp());
    EXPECT_THAT(*finished, testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot be read")));
}

TEST_F(StoreTest, ThePriceListNamesEveryStoreProductOfTheShopTable) {
    const auto lists = Hear(Pay_ShopPayList);
    OrvaneSDK::instance().RequestShopPayList();
    Wait(0.1);
    // The whole list comes in one event, not one event for each product.
    ASSERT_EQ(lists->size(), 1);
    std::vector<std::tuple<std::string, std::string, int64_t>> items;
    for (const ShopPayItem& item : lists->front().As<std::vector<ShopPayItem>>()) {
        items.emplace_back(item.product, item.formPrice, item.priceAmountMicros);
    }
    // The rows without a store id are left out and the rest keep the table's order. Micros are
    // millionths of a dollar, so 19.99 becomes exactly 19,990,000.
    EXPECT_EQ(items, (std::vector<std::tuple<std::string, std::string, int64_t>>{
                         {"unfasten.nuts.small", "$1.99", 1'990'000},
                         {"unfasten.nuts.large", "$19.99", 19'990'000},
                         {"unfasten.noads.week", "$4.99", 4'990'000},
                     }));
}

/// Answers the price list with a text of its choosing.
class ListingHost : public Host {
public:
    explicit ListingHost(std::string list) : list_(std::move(list)) {}
    std::string Handle(const std::string& method, const Json&) override {
        // Requests other than the price list get an empty text.
        return method == "getProductList" ? list_ : "";
    }

private:
    std::string list_;
};

TEST_F(StoreTest, APriceListThatIsNotAListOfProductsIsPassedOverAndTheShopKeepsItsOwnPrices) {
    const auto lists = Hear(Pay_ShopPayList);
    // An empty text, a text that is no JSON, an object where a list is due, a product of the wrong
    // type and an entry that is no object. None of them may publish a list, not even an empty one,
    // so `lists` stays empty through all the rounds.
    for (const char* answer : {"", "not json", "{\"product\": \"a\"}", "[{\"product\": 5}]", "[3]"}) {
        SCOPED_TRACE(answer);
        // The bridge takes ownership of the host, and each round replaces the one before.
        HostBridge::SetHost(std::make_unique<ListingHost>(answer));
        OrvaneSDK::instance().RequestShopPayList();
        Wait(0.1);
        EXPECT_THAT(*lists, testing::IsEmpty());
    }
    HostBridge::SetHost(std::make_unique<ListingHost>(
        R"([{"product": "unfasten.nuts.small", "formattedPrice": "1,99 €", "priceAmountMicros": 1990000,
             "originalJson": "{}"}])"));
    OrvaneSDK::instance().RequestShopPayList();
    Wait(0.1);
    ASSERT_EQ(lists->size(), 1);
    // The host's own price text has to arrive unchanged, with its comma and currency, not rebuilt
    // from the micros or the table.
    EXPECT_EQ(lists->front().As<std::vector<ShopPayItem>>().at(0).formPrice, "1,99 €");
}

}  // namespace
