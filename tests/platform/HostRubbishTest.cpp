/*
 * Runs scripts of purchases, videos and SDK callbacks against the whole game and checks what was
 * granted. Each case in the table lists its steps, the packs and videos that must be paid out and
 * the error lines that must be logged. One test body plays the steps in order with no host
 * present, so the answers are exactly those of the script. It then compares the nuts, the order
 * count, the videos and the errors, and makes sure that no cover or input block is left behind.
 */
#include "PlatformTest.h"
#include "engine/canvas/EventSystem.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "platform/sdk/OrvaneSDK.h"
#include "shop/purchase/ShopController.h"

namespace {

// The pack that every purchase here asks for. Paying for it adds 500 nuts and raises the order
// count of shop row 2001 by one.
constexpr const char* kProduct = "unfasten.nuts.1";
constexpr int kShopRow = 2001, kNutsPerPack = 500;

/// A step of what the game asks of the host and what comes back: "buy" asks the store for the pack, "video" asks for
/// a rewarded video, "shop" opens the shop and "close" closes it; anything else is a callback and its text.
struct Step {
    // `text` stays empty for the game's own steps and for callbacks that come without an argument.
    std::string what, text;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    int packsPaid, videosPaid;
    std::vector<std::string> errors;  ///< what each error line holds
};

// GoogleTest finds this by its name and argument type and prints the case's name in messages
// instead of its raw bytes.
void PrintTo(const Case& given, std::ostream* out) { *out << given.name; }

/// The host's callbacks as a broken or hostile SDK may send them: members missing, wrong types, numbers out of
/// range, products that the shop lacks, twice, out of order, or after the page that asked has closed.
class HostRubbish : public PlatformTest, public testing::WithParamInterface<Case> {};

// `members` has to bring its own leading comma: `, "quantity": -3` gives {"productId":
// "unfasten.nuts.1", "quantity": -3}, and an empty text leaves the product id alone.
std::string Bought(const std::string& members) {
    return R"({"productId": ")" + std::string(kProduct) + "\"" + members + "}";
}

TEST_P(HostRubbish, GrantsOnlyWhatWasPaidForOnceAndLeavesTheGamePlayable) {
    Start();
    // The answers come from the steps alone.
    HostBridge::SetHost(nullptr);
    Wait(1);
    // Taken after start-up has settled, so that the checks below measure the change made by the
    // steps, whatever the player began with.
    const int nuts = ItemController::instance().GetItemCount(ItemId::Nutsert);
    const Json others = DataSaveManager::instance().GetData("PlayerSaveData").ToJson();
    int videos = 0;
    for (const auto& [what, text] : GetParam().steps) {
        if (what == "buy") {
            OrvaneSDK::instance().toPay(kProduct);
        } else if (what == "video") {
            OrvaneSDK::instance().ShowReward("Ad_prop_2", [&videos] { ++videos; });
        } else if (what == "shop") {
            Pages().PushView(UIConfig::UIShopFullPage);
        } else if (what == "close") {
            Pages().CloseView(UIConfig::UIShopFullPage);
        } else {
            // An empty text sends the callback with no arguments at all, not with one empty
            // argument.
            Answer(what, text.empty() ? Json::array() : Json::array({text}));
        }
        // An answer is heard on the next frame, so the wait makes each step take effect before the
        // next and keeps the script's order.
        Wait(0.3);
    }
    Wait(1);
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::Nutsert), nuts + GetParam().packsPaid * kNutsPerPack);
    // A row that was never bought has no entry and counts as 0.
    EXPECT_EQ(ShopController::instance().Data().orderList.ValueOr(kShopRow, 0), GetParam().packsPaid);
    EXPECT_EQ(videos, GetParam().videosPaid);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UILoadingPage)) << "the cover that waits for the store is gone";
    EXPECT_FALSE(EventSystem::IsBlocked());
    std::vector<testing::Matcher<std::string>> errors;
    for (const std::string& error : GetParam().errors) errors.push_back(testing::HasSubstr(error));
    // The lines must match in number and order, so a case with an empty list also fails on any
    // unexpected error.
    EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(errors));
    // A paid pack changes the item counts by design, so the whole map is compared in the cases
    // that pay nothing.
    if (GetParam().packsPaid == 0) {
        Json now = DataSaveManager::instance().GetData("PlayerSaveData").ToJson();
        EXPECT_EQ(now["itemDic"], others["itemDic"]) << "no other item moves";
    }
}

// One purchase pays at most once: a repeated success adds nothing, while a success after a failure
// still pays. Text that is no JSON, is cut short or has the wrong types fails with "cannot be
// read", whereas readable JSON without a known product fails in the product lookup. A quantity of
// -3 still gives one pack, but 1e12, more than a 32-bit integer holds, makes the answer
// unreadable. A video pays on its first finish, and not at all when it is merely closed or was
// never asked for.
const Case kCases[] = {
    {"APurchaseAnsweredOnce", {{"buy"}, {"onPurchaseSuccess", Bought(R"(, "purchaseTime": 5)")}}, 1, 0, {}},
    {"TheSameSuccessTwice",
     {{"buy"},
      {"onPurchaseSuccess", Bought(R"(, "purchaseTime": 5)")},
      {"onPurchaseSuccess", Bought(R"(, "purchaseTime": 5)")}},
     1,
     0,
     {}},
    {"FailureThenSuccess", {{"buy"}, {"onPurchaseFail", "cancelled"}, {"onPurchaseSuccess", Bought("")}}, 1, 0, {}},
    {"SuccessThenFailure", {{"buy"}, {"onPurchaseSuccess", Bought("")}, {"onPurchaseFail", "late"}}, 1, 0, {}},
    {"AfterTheShopClosed", {{"shop"}, {"buy"}, {"close"}, {"onPurchaseSuccess", Bought("")}}, 1, 0, {}},
    {"AFailureWithNoText", {{"buy"}, {"onPurchaseFail"}}, 0, 0, {}},
    {"NoProductId", {{"buy"}, {"onPurchaseSuccess", R"({"purchaseTime": 5})"}}, 0, 0, {"查询商品失败"}},
    {"AProductTheShopLacks",
     {{"buy"}, {"onPurchaseSuccess", R"({"productId": "unfasten.gold.bar"})"}},
     0,
     0,
     {"查询商品失败"}},
    {"AProductIdThatIsANumber", {{"buy"}, {"onPurchaseSuccess", R"({"productId": 2001})"}}, 0, 0, {"cannot be read"}},
    {"ATruncatedAnswer", {{"buy"}, {"onPurchaseSuccess", R"({"productId": "unfasten.nu)"}}, 0, 0, {"cannot be read"}},
    {"AnAnswerThatIsNoJson", {{"buy"}, {"onPurchaseSuccess", "<html>"}}, 0, 0, {"cannot be read"}},
    {"AnAnswerThatIsAList",
     {{"buy"}, {"onPurchaseSuccess", R"([")" + std::string(kProduct) + R"("])"}},
     0,
     0,
     {"cannot be read"}},
    {"ANegativeQuantity", {{"buy"}, {"onPurchaseSuccess", Bought(R"(, "quantity": -3)")}}, 1, 0, {}},
    {"AQuantityPastAWhole",
     {{"buy"}, {"onPurchaseSuccess", Bought(R"(, "quantity": 1e12)")}},
     0,
     0,
     {"cannot be read"}},
    {"AVideoFinishedTwice",
     {{"video"}, {"onRewardVideoShow"}, {"onRewardVideoFinish"}, {"onRewardVideoFinish"}},
     0,
     1,
     {}},
    {"AFinishNobodyAskedFor", {{"onRewardVideoFinish"}, {"onRewardVideoClose"}}, 0, 0, {}},
    {"AVideoClosedBeforeItShows",
     {{"video"}, {"onRewardVideoClose"}, {"onRewardVideoShow"}, {"onRewardVideoClose"}},
     0,
     0,
     {}},
    {"AnInterstitialThatNeverShowed", {{"onInterstitialClose"}, {"onInterstitialShowFail", "none"}}, 0, 0, {}},
};

// The case's name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Callbacks, HostRubbish, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
