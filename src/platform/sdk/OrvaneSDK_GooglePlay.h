#pragma once

#include "platform/sdk/IOrvaneSDK.h"

/// The channel over the host bridge. Without a host every request is skipped in silence.
/// It keeps one pending video and one pending share; a new one replaces the old.
class OrvaneSDK_GooglePlay : public IOrvaneSDK {
public:
    void Init() override;

    void ShowReward(Action success, Failure fail) override;
    void ShowInterstitial() override;
    void ShowBanner() override;
    void HideBanner() override;

    void Purchase(Str productId) override;
    void GetProductList() override;
    void toPay(Str productId) override;
    void toSubscribe(Str productId) override;
    void RequestShopPayList() override;

    void Share(Action success, Action fail) override;
    void RequestReview() override;
    void Vibrate(int time) override;
    void Vibrate(int time1, int time2, int loop) override;
    void VibrateCancel() override;

    void TrackEvent1(Str name) override;
    void TrackEvent2(Str name, Str properties) override;
    void SetSuperProperties(Str properties) override;
    void UserEventAdd(Str properties) override;
    void UserEventUnSet(Str properties) override;
    void UserEventSetOnce(Str properties) override;
    void UserEventSet(Str properties) override;
    void SendAdjustEvent(Str token) override;

private:
    // The SDK's answers, heard through the receiver. The finish and the failure each clear only their own action.
    void ShowRewardFinish();
    void ShowRewardFail(Str str);
    void ShareCallBack(bool isSuccess);

    Action onRewardFinish;
    Failure onRewarFail;
    std::function<void(bool)> onShareCallBack;
};
