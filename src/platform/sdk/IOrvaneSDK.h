/*
 * Sets out what a platform channel can be asked to do; OrvaneSDK holds one channel through this
 * type. Videos and shares report back through the actions handed in, while the other requests
 * return nothing to the caller.
 */
#pragma once

#include <string>

#include "engine/core/Object.h"

/// A channel to a platform's SDK. An operation that a channel does not override does nothing.
class IOrvaneSDK : public Object {
public:
    using Failure = std::function<void(const std::string&)>;
    using Str = const std::string&;

    // Starts false, and it is left to each channel to set it.
    bool IsInit = false;

    virtual void Init() = 0;

    // Pure, because an empty body would drop both actions and the caller would never hear back.
    virtual void ShowReward(Action success, Failure fail) = 0;
    virtual void ShowInterstitial() {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}

    virtual void Purchase(Str) {}
    virtual void GetProductList() {}
    virtual void toPay(Str) {}
    virtual void toSubscribe(Str) {}
    virtual void RequestShopPayList() {}

    virtual void Share(Action success, Action fail) = 0;
    virtual void RequestReview() {}

    /// In milliseconds.
    virtual void Vibrate(int) {}
    virtual void Vibrate(int, int, int) {}
    virtual void VibrateCancel() {}
    virtual void LowVibrate(int) {}

    // Property maps are JSON text.
    virtual void TrackEvent1(Str) {}
    // The event's name comes first, then its properties.
    virtual void TrackEvent2(Str, Str) {}
    virtual void SetSuperProperties(Str) {}
    virtual void UserEventAdd(Str) {}
    virtual void UserEventUnSet(Str) {}
    virtual void UserEventSetOnce(Str) {}
    virtual void UserEventSet(Str) {}
    virtual void SendAdjustEvent(Str token) = 0;
    virtual void ShowTestAD() {}
};
