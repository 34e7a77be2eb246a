#pragma once

#include "engine/core/Signal.h"
#include "foundation/core/Checked.h"
#include "foundation/core/Singleton.h"
#include "platform/sdk/IOrvaneSDK.h"

/// The one door from the game to the platform: advertisements, the store, sharing, vibration and analytics.
class OrvaneSDK : public Singleton<OrvaneSDK> {
public:
    using Str = const std::string&;

    /// After each rewarded video's own success action. The app connects the weekly tasks.
    Signal<> onRewardEarned;

    void Init();

    /// `success` runs when the video was watched to the end; a skipped one runs neither action.
    /// With the debug panel on there is no video, and `success` runs at once.
    void ShowReward(Str button_id, Action success, IOrvaneSDK::Failure fail = nullptr);
    void ShowInterstitial() { Channel().ShowInterstitial(); }
    void ShowBanner() { Channel().ShowBanner(); }
    void HideBanner() { Channel().HideBanner(); }
    void ShowTestAD() { Channel().ShowTestAD(); }

    /// Both cover the screen until the store answers with "Pay_PayFinish".
    void toPay(Str productId);
    void toSubscribe(Str productId);
    /// Answered with "Pay_ShopPayList".
    void RequestShopPayList() { Channel().RequestShopPayList(); }
    void Purchase(Str productId) { Channel().Purchase(productId); }
    void GetProductList() { Channel().GetProductList(); }

    void Share(Action success = nullptr, Action fail = nullptr) {
        Channel().Share(std::move(success), std::move(fail));
    }
    void RequestReview() { Channel().RequestReview(); }

    // These do nothing while the player has vibration switched off. Times are milliseconds.
    void Vibrate(int time);
    void Vibrate(int time1, int time2, int loop);
    void VibrateCancel();
    void LowVibrate(int repeat);

    void TrackEvent1(Str name) { Channel().TrackEvent1(name); }
    void TrackEvent2(Str name, Str json) { Channel().TrackEvent2(name, json); }
    void SetSuperProperties(Str json) { Channel().SetSuperProperties(json); }
    void UserEventAdd(Str json) { Channel().UserEventAdd(json); }
    void UserEventUnSet(Str json) { Channel().UserEventUnSet(json); }
    void UserEventSetOnce(Str json) { Channel().UserEventSetOnce(json); }
    void UserEventSet(Str json) { Channel().UserEventSet(json); }
    void SendAdjustEvent(Str token);

private:
    IOrvaneSDK& Channel() const { return *Checked(sdk.get()); }

    std::unique_ptr<IOrvaneSDK> sdk;
};
