#pragma once

#include "engine/host/HostBridge.h"

/// Hears the SDK's answers, and passes them on as signals and as events on the bus.
class OrvaneSDKCallBack : public HostReceiver {
public:
    static constexpr const char* kNodeName = "OrvaneSDKCallBack";

    Signal<> OnRewardVideoShow, OnRewardVideFinish, OnRewardVideoClose;
    Signal<> OnInterstitialShow, OnInterstitialClose;
    Signal<> OnBannerShow, OnBannerRemoved, OnAdjustCallBack;
    Signal<const std::string&> OnRewardVideoShowFail, OnInterstitialShowFail, OnBannerShowFail, OnProductsFetched;
    Signal<bool> OnShareCallBack;

    /// A callback that the game has no use for is ignored.
    void Receive(const std::string& callback, const Json& arguments) override;

protected:
    void OnCreate() override;

private:
    void ReceiveAdvertisement(const std::string& callback, const std::string& text);
    static void onPurchaseSuccess(const std::string& purchases);
    static void onPurchaseFail(const std::string& errorMsg);
};
