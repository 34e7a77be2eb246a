#pragma once

#include "foundation/core/Logging.h"
#include "platform/sdk/IOrvaneSDK.h"

/// A channel without any platform, on which everything succeeds at once. The facade does not build it.
class OrvaneSDK_Default : public IOrvaneSDK {
public:
    void Init() override { IsInit = true; }
    void ShowReward(Action success, Failure) override { Share(success, nullptr); }
    void Share(Action success, Action) override {
        if (success) success();
    }
    void SendAdjustEvent(Str token) override { LogManager::Log("SendAdjustEvent上报" + token); }
};
