/*
 * Answers the requests that the game would send to a phone's SDK, playing advertisements and the
 * store out on sheets. Handle picks the work by method name and runs a task where the player may
 * have to be waited for. Outcomes travel back through HostBridge::Answer, under the callback names
 * that OrvaneSDKCallBack::Receive compares. The product list is the exception, as it is Handle's
 * return value. adAnswer and storeAnswer choose between asking the player and a preset result.
 */
#include "platform/desktop/DesktopHost.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/tables/ConfigData.h"
#include "platform/desktop/HostSheet.h"
#include "platform/sdk/OrvaneSDKCallBack.h"
#include "platform/sdk/Purchases.h"

namespace {

// The buttons' texts are the kit's own.
enum TextId {
    // Ids for Localised. Those without a number count on from the one above, so kClose is 20003
    // and kNoBrowser is 22011. An entry inserted in the middle shifts the ones after it, up to the
    // next explicit number.
    kOk = 20001,
    kCancel,
    kClose,
    kBuy,
    kSkip,
    kAdTitle = 22001,
    kVideoText,
    kInterstitialText,
    kStoreTitle,
    kStoreText,
    kNoticeTitle,
    kNotShared,
    kNotReviewed,
    kSaveUnreadable,
    kSaveFailed,
    kNoBrowser,
};

constexpr float kVideoSeconds = 3;

// Packs the arguments into a JSON array, because Receive takes the first element as the answer's
// value.
void Answer(const char* callback, const auto&... arguments) {
    HostBridge::Answer(OrvaneSDKCallBack::kNodeName, callback, Json::array({arguments...}));
}

// The type is tested before the read, so a list that is empty or starts with something other than
// a string gives the fallback text instead of an exception.
std::string FirstText(const Json& arguments) {
    return arguments.is_array() && !arguments.empty() && arguments[0].is_string() ? arguments[0].get<std::string>()
                                                                                  : "";
}

// Price list and Sell share this test, so a product that is listed can also be bought.
bool IsSoldByStore(const Game_ShopCfg& row) {
    return !row.IAPId.empty() &&
           (row.PayType == Game_ShopCfg::kStoreProduct || row.PayType == Game_ShopCfg::kStoreSubscription);
}

// Two decimals at all times: a Price of 4.9 reads $4.90.
std::string PriceOf(const Game_ShopCfg& row) { return fmt::format("${:.2f}", row.Price); }

}  // namespace

DesktopHost::DesktopHost() {
    // Any kind of notice other than SaveFailed is told as an unreadable save.
    Application::Get().onNotice.Add(this, [this](const Notice& notice) {
        Run(Tell(notice.kind == Notice::Kind::SaveFailed ? kSaveFailed : kSaveUnreadable, notice.detail));
    });
    Application::Get().onOpenUrl.Add(this, [this](const std::string& url) { Run(Tell(kNoBrowser, url)); });
}

std::string DesktopHost::Handle(const std::string& method, const Json& arguments) {
    if (method == "getProductList") return ProductList();
    if (method == "showReward") Run(PlayVideo());
    if (method == "showInterstitial") Run(PlayInterstitial());
    if (method == "purchase" || method == "subscribe") Run(Sell(FirstText(arguments)));
    if (method == "shareMessage") {
        // The failure goes out before the sheet opens, so the game does not wait for the player to
        // close it. With a preset answer there is no sheet at all.
        Answer("onShareCallBack", false, "there is nothing to share with on the desktop");
        if (adAnswer == AdAnswer::ask) Run(Tell(kNotShared));
    }
    if (method == "requestReview") {
        Answer("onReviewTriggerFail", "there is no store on the desktop");
        if (storeAnswer == StoreAnswer::ask) Run(Tell(kNotReviewed));
    }
    // Vibration, analytics and attribution end here.
    return "";
}

Task DesktopHost::PlayVideo() {
    if (adAnswer == AdAnswer::fail) co_return Answer("onRewardVideoShowFail", "no advertisement is available");
    Answer("onRewardVideoShow");
    // The preset `skip` leaves this false, so the video closes without a finish, just as when the
    // player presses Skip.
    bool finished = adAnswer == AdAnswer::finish;
    if (adAnswer == AdAnswer::ask) {
        // With no accept button, the sheet ends in one of two ways: Skip gives false, and three
        // seconds running out gives true.
        finished = co_await HostSheet::Show({.titleId = kAdTitle,
                                             .text = Localised(kVideoText),
                                             .declineId = kSkip,
                                             .countdownSeconds = kVideoSeconds});
    }
    // Finish goes before close and is what earns the reward; a skipped video sends the close
    // alone.
    if (finished) Answer("onRewardVideoFinish");
    Answer("onRewardVideoClose");
}

Task DesktopHost::PlayInterstitial() {
    if (adAnswer == AdAnswer::fail) co_return Answer("onInterstitialShowFail", "no advertisement is available");
    Answer("onInterstitialShow");
    // The sheet's result is not used, since an interstitial earns nothing. The presets `finish`
    // and `skip` both close it at once.
    if (adAnswer == AdAnswer::ask) {
        co_await HostSheet::Show({.titleId = kAdTitle, .text = Localised(kInterstitialText), .acceptId = kClose});
    }
    Answer("onInterstitialClose");
}

// Takes the id by value, because it is needed again after the sheet closes, when the caller's
// string may be gone.
Task DesktopHost::Sell(std::string productId) {
    const auto& rows = ConfigData::game_shop->list();
    const auto row =
        std::ranges::find_if(rows, [&](const auto& each) { return IsSoldByStore(each) && each.IAPId == productId; });
    if (row == rows.end()) co_return Answer("onPurchaseFail", "the store has no product " + productId);

    bool bought = storeAnswer == StoreAnswer::ok;
    if (storeAnswer == StoreAnswer::ask) {
        // Name is expected to hold a language id as text. If it is not a number, or the table
        // lacks that id, the subject stays empty and the sheet hides its line.
        const std::optional<int> nameId = Text::ParseNumber<int>(row->Name);
        bought = co_await HostSheet::Show(
            {.titleId = kStoreTitle,
             .subject = nameId && ConfigData::game_language->GetById(*nameId, false) ? Localised(*nameId) : "",
             .figure = PriceOf(*row),
             .text = Localised(kStoreText),
             .acceptId = kBuy,
             .declineId = kCancel});
    }
    if (!bought) co_return Answer("onPurchaseFail", "the purchase was cancelled");
    // The purchase travels as JSON text inside one string argument, which the receiver parses back
    // into a PayInfo.
    Answer("onPurchaseSuccess", WriteJson(JsonMapper::Write(PayInfo{productId, Clock::UnixMillis(), 1})));
}

Task DesktopHost::Tell(int textId, std::string detail) {
    // A notice about the save comes before there are any texts.
    co_await Until([] { return ConfigData::game_language && LanguageManager::LanguageId() >= 0; });
    co_await HostSheet::Show({.titleId = kNoticeTitle, .text = Localised(textId, detail), .acceptId = kOk});
}

std::string DesktopHost::ProductList() {
    Json list = Json::array();
    for (const Game_ShopCfg& row : ConfigData::game_shop->list()) {
        if (!IsSoldByStore(row)) continue;
        // The keys must match the members of PurchaseInfo in the Google Play channel. The price is
        // rounded to whole cents before scaling, which removes floating-point residue: 4.99 gives
        // 499 cents, then 4,990,000 millionths.
        list.push_back({{"product", row.IAPId},
                        {"formattedPrice", PriceOf(row)},
                        {"priceAmountMicros", std::llround(row.Price * 100) * 10'000}});
    }
    return WriteJson(list);
}
