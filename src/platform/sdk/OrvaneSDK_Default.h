#pragma once

#include "platform/sdk/IOrvaneSDK.h"

/// A channel without any platform, on which videos and shares succeed at once. The facade does not build it.
class OrvaneSDK_Default : public IOrvaneSDK {
public:
    void Init() override;
    void ShowReward(Action success, Failure fail) override;
    void Share(Action success, Action fail) override;
    void SendAdjustEvent(Str token) override;
};
