/*
 * Turns each operation into a named call on the host bridge, with its arguments in a JSON array.
 * Videos and shares are answered through the signals of OrvaneSDKCallBack, so their actions wait
 * in members until one is raised. The price list instead comes back as the call's return value and
 * is converted and published here. Purchase results do not pass through this class; the receiver
 * puts them on the bus.
 */
#include "platform/sdk/OrvaneSDK_GooglePlay.h"

#include "engine/scene/Node.h"
#include "foundation/core/Logging.h"
#include "foundation/events/PubSubManager.h"
#include "platform/sdk/OrvaneSDKCallBack.h"
#include "platform/sdk/Purchases.h"

namespace {

// One entry of the host's price list. The member names serve as JSON keys, so they must match what
// the host writes; ShopPayItem calls the price text formPrice and could not be read from the same
// keys.
struct PurchaseInfo {
    std::string product, formattedPrice;
    int64_t priceAmountMicros = 0;
    JSON_MEMBERS(product, formattedPrice, priceAmountMicros)
};

std::string Call(const std::string& method, const auto&... arguments) {
    Json list = Json::array();
    (list.push_back(arguments), ...);
    return HostBridge::Call(method, list);
}

}  // namespace

void OrvaneSDK_GooglePlay::Init() {
    // The node must bear this name, because the host addresses its answers to it; DesktopHost uses
    // the same constant. Until Init has run, no receiver created here is listening.
    const Ref<OrvaneSDKCallBack> receiver = Node::Create(OrvaneSDKCallBack::kNodeName)->Add<OrvaneSDKCallBack>();
    receiver->OnRewardVideFinish.Add(this, [this] { ShowRewardFinish(); });
    receiver->OnRewardVideoShowFail.Add(this, [this](Str message) { ShowRewardFail(message); });
    receiver->OnShareCallBack.Add(this, [this](bool isSuccess) { ShareCallBack(isSuccess); });
}

void OrvaneSDK_GooglePlay::ShowRewardFinish() {
    // The member is emptied before the action runs. A repeated finish therefore does nothing, and
    // an action that starts another video can store a new one without losing it afterwards.
    if (const Action finish = std::exchange(onRewardFinish, nullptr)) finish();
}

void OrvaneSDK_GooglePlay::ShowRewardFail(Str str) {
    if (const Failure fail = std::exchange(onRewarFail, nullptr)) fail(str);
}

// The share's answer stays, so a second answer runs it again.
void OrvaneSDK_GooglePlay::ShareCallBack(bool isSuccess) {
    // Runs a copy, so an action that calls Share again can replace the member while the old one is
    // still running.
    if (const auto answer = onShareCallBack) answer(isSuccess);
}

void OrvaneSDK_GooglePlay::ShowReward(Action success, Failure fail) {
    // Both are stored before the call, in case the host answers from inside it. Null arguments
    // overwrite too, so no action from an earlier video is left over.
    onRewardFinish = std::move(success);
    onRewarFail = std::move(fail);
    Call("showReward");
}

void OrvaneSDK_GooglePlay::Share(Action success, Action fail) {
    onShareCallBack = [success = std::move(success), fail = std::move(fail)](bool isSuccess) {
        if (const Action& action = isSuccess ? success : fail) action();
    };
    Call("shareMessage");
}

void OrvaneSDK_GooglePlay::toPay(Str productId) {
    LogManager::Log("[toPay]" + productId);
    Purchase(productId);
}

// Sends its own method name, so a host can tell a subscription from a purchase; DesktopHost treats
// them alike.
void OrvaneSDK_GooglePlay::toSubscribe(Str productId) {
    LogManager::Log("[toSubscribe]" + productId);
    Call("subscribe", productId);
}

void OrvaneSDK_GooglePlay::RequestShopPayList() {
    LogManager::Log("[RequestShopPayList]查询 ");
    if (!HostBridge::Current()) return;
    std::vector<ShopPayItem> items;
    try {
        const Json list = ParseJson(Call("getProductList"));
        // A null answer publishes nothing, whereas an empty array goes on to publish an empty
        // list.
        if (list.is_null()) return;
        for (const PurchaseInfo& info : JsonMapper::To<std::vector<PurchaseInfo>>(list)) {
            // Filled by position, so the order must follow ShopPayItem's members. Swapping the two
            // strings would still compile.
            items.push_back({info.product, info.formattedPrice, info.priceAmountMicros});
            LogManager::Log("[ShopItem]：" + info.product + "  " + info.formattedPrice + " ");
        }
    } catch (const std::exception& error) {
        // Returning here skips the publish, so listeners get the complete list or none.
        return LogManager::LogWarning(std::string("The store's price list cannot be read: ") + error.what());
    }
    Bus().Publish(Pay_ShopPayList, items);
}

// The method names from here on are a contract with the host, which compares them as text, as in
// DesktopHost::Handle.
void OrvaneSDK_GooglePlay::ShowInterstitial() { Call("showInterstitial"); }
void OrvaneSDK_GooglePlay::ShowBanner() { Call("showBanner"); }
void OrvaneSDK_GooglePlay::HideBanner() { Call("hideBanner"); }
void OrvaneSDK_GooglePlay::Purchase(Str productId) { Call("purchase", productId); }
// The returned list is dropped here; RequestShopPayList is the one that reads it.
void OrvaneSDK_GooglePlay::GetProductList() { Call("getProductList"); }
void OrvaneSDK_GooglePlay::RequestReview() { Call("requestReview"); }
void OrvaneSDK_GooglePlay::Vibrate(int time) { Call("vibrate", time); }
void OrvaneSDK_GooglePlay::Vibrate(int time1, int time2, int loop) { Call("vibrate", time1, time2, loop); }
void OrvaneSDK_GooglePlay::VibrateCancel() { Call("vibrateCancel"); }
void OrvaneSDK_GooglePlay::TrackEvent1(Str name) { Call("trackEvent1", name); }
// The properties travel as one string of JSON text, not as a nested object.
void OrvaneSDK_GooglePlay::TrackEvent2(Str name, Str properties) { Call("trackEvent2", name, properties); }
void OrvaneSDK_GooglePlay::SetSuperProperties(Str properties) { Call("setSuperProperties", properties); }
void OrvaneSDK_GooglePlay::UserEventAdd(Str properties) { Call("userEventAdd", properties); }
// The host's name has a small "s" in "Unset", unlike the method's.
void OrvaneSDK_GooglePlay::UserEventUnSet(Str properties) { Call("userEventUnset", properties); }
void OrvaneSDK_GooglePlay::UserEventSetOnce(Str properties) { Call("userEventSetOnce", properties); }
void OrvaneSDK_GooglePlay::UserEventSet(Str properties) { Call("userEventSet", properties); }
void OrvaneSDK_GooglePlay::SendAdjustEvent(Str token) { Call("trackAdjustEvent", token); }
