/*
 * Turns the host's named callbacks into signals and bus events. Receive reads the first argument
 * and serves purchases, shares, banners and products; other names go to the table in
 * ReceiveAdvertisement, which also switches the background music. Purchase answers take down the
 * loading cover before anything is published.
 */
#include "platform/sdk/OrvaneSDKCallBack.h"

#include "platform/sdk/Purchases.h"
#include "ui/pages/UIManager.h"

void OrvaneSDKCallBack::OnCreate() {
    LogManager::Log("OrvaneSDKCallBack is listening");
    // Answers can come during any scene, so the node that hears them must survive a scene change.
    node->KeepAcrossScenes();
}

void OrvaneSDKCallBack::Receive(const std::string& callback, const Json& arguments) {
    // Without arguments this is null, and the text is then empty, as it is for a first argument
    // that is not a string.
    const Json first = arguments.is_array() && !arguments.empty() ? arguments[0] : Json();
    const std::string text = first.is_string() ? first.get<std::string>() : "";
    if (callback == "onPurchaseSuccess") return onPurchaseSuccess(text);
    if (callback == "onPurchaseFail") return onPurchaseFail(text);
    // An answer without arguments compares unequal to true and so counts as not shared.
    if (callback == "onShareCallBack") return OnShareCallBack(first == true);
    if (callback == "onBannerShow") return OnBannerShow();
    if (callback == "onBannerShowFail") return OnBannerShowFail(text);
    if (callback == "onBannerRemoved") return OnBannerRemoved();
    if (callback == "onProductsFetched") return OnProductsFetched(text);
    if (callback == "onAdjustCallBack") return OnAdjustCallBack();
    ReceiveAdvertisement(callback, text);
}

void OrvaneSDKCallBack::ReceiveAdvertisement(const std::string& callback, const std::string& text) {
    struct Reaction {
        std::string_view callback;
        Action tell;
        // The music state to publish: off while an advertisement shows, on again once it finishes,
        // closes or fails. A video watched to the end publishes "on" twice, for finish and for
        // close.
        bool music;
        // Stays null for the rewarded rows, which publish no event besides the music state.
        const char* event = nullptr;
    };
    for (const Reaction& reaction : std::initializer_list<Reaction>{
             {"onRewardVideoShow", std::ref(OnRewardVideoShow), false},
             {"onRewardVideoFinish", std::ref(OnRewardVideFinish), true},
             {"onRewardVideoClose", std::ref(OnRewardVideoClose), true},
             {"onRewardVideoShowFail", [&] { OnRewardVideoShowFail(text); }, true},
             {"onInterstitialShow", std::ref(OnInterstitialShow), false, EventID_ADS_InterstitialShow},
             {"onInterstitialShowFail", [&] { OnInterstitialShowFail(text); }, true},
             {"onInterstitialClose", std::ref(OnInterstitialClose), true, EventID_ADS_InterstitialClose},
         }) {
        if (reaction.callback != callback) continue;
        reaction.tell();
        Bus().Publish(EventId_ChangeBGMState, reaction.music);
        if (reaction.event) Bus().Publish(reaction.event);
    }
}

void OrvaneSDKCallBack::onPurchaseSuccess(const std::string& purchases) {
    // Done before parsing, so an answer that cannot be read still uncovers the screen.
    Pages().CloseLoading();
    LogManager::Log(purchases);
    try {
        Bus().Publish(Pay_PayFinish,
                      EventCall{EventCall::kSuccess, purchases, JsonMapper::To<PayInfo>(ParseJson(purchases))});
    } catch (const std::exception& error) {
        LogManager::LogError(std::string("The store's answer cannot be read: ") + error.what());
    }
}

void OrvaneSDKCallBack::onPurchaseFail(const std::string& errorMsg) {
    Pages().CloseLoading();
    LogManager::Log(errorMsg);
    // `data` stays empty on failure, so listeners should look at the code before using it.
    Bus().Publish(Pay_PayFinish, EventCall{EventCall::kFailure, errorMsg});
}
