/*
 * Reports success for videos and shares inside the call itself, leaves the failure actions unused,
 * and merely logs Adjust tokens.
 */
#include "platform/sdk/OrvaneSDK_Default.h"

#include "foundation/core/Logging.h"

void OrvaneSDK_Default::Init() { IsInit = true; }

void OrvaneSDK_Default::ShowReward(Action success, Failure) {
    if (success) success();
}

void OrvaneSDK_Default::Share(Action success, Action) {
    if (success) success();
}

void OrvaneSDK_Default::SendAdjustEvent(Str token) { LogManager::Log("SendAdjustEvent上报" + token); }
