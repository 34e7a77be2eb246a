/*
 * Forwards the game's requests to one channel and adds the game's own rules: a debug shortcut and
 * tracking for rewarded videos, a loading cover for payments, and the vibration setting. Init has
 * to run first, since it builds the channel that forwarding relies on.
 */
#include "platform/sdk/OrvaneSDK.h"

#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/settings/GlobalConfig.h"
#include "platform/analytics/GameTrackEvent.h"
#include "platform/sdk/OrvaneSDK_GooglePlay.h"
#include "ui/pages/UIManager.h"

namespace {

bool VibrationIsOn() { return Saved<PlayerSaveData>().openVibrate; }

}  // namespace

void OrvaneSDK::Init() {
    sdk = std::make_unique<OrvaneSDK_GooglePlay>();
    sdk->Init();
}

void OrvaneSDK::ShowReward(Str button_id, Action success, IOrvaneSDK::Failure fail) {
    const Action earn = [this, success = std::move(success)] {
        // The signal is raised even when the caller gave no action of its own.
        if (success) Guarded(success);
        onRewardEarned();
    };
    if (GlobalConfig::isGM) {
        earn();
        return LogManager::Log(fmt::format("弹出插屏广告!{}", Saved<PlayerSaveData>().level));
    }
    // Captures copies, since the channel may answer long after `button_id` has gone. The debug
    // path above calls `earn` alone and so skips this tracking.
    const Action earnAndTrack = [earn, button_id] {
        earn();
        GameTrackEvent::TrackEvent("AD_RV_completed", {{"button_id", button_id}});
        GameTrackEvent::OnUserEventAdd({{"total_ad_num", 1}});
    };
    Channel().ShowReward(earnAndTrack, std::move(fail));
}

void OrvaneSDK::toPay(Str productId) {
    // Covered before the request, so that an answer arriving within the call finds the cover
    // already up to close.
    Pages().OpenLoading();
    Channel().toPay(productId);
}

void OrvaneSDK::toSubscribe(Str productId) {
    Pages().OpenLoading();
    Channel().toSubscribe(productId);
}

void OrvaneSDK::Vibrate(int time) {
    if (VibrationIsOn()) Channel().Vibrate(time);
}

void OrvaneSDK::Vibrate(int time1, int time2, int loop) {
    if (VibrationIsOn()) Channel().Vibrate(time1, time2, loop);
}

void OrvaneSDK::VibrateCancel() {
    if (VibrationIsOn()) Channel().VibrateCancel();
}

void OrvaneSDK::LowVibrate(int repeat) {
    if (VibrationIsOn()) Channel().LowVibrate(repeat);
}

void OrvaneSDK::SendAdjustEvent(Str token) {
    LogManager::Log("上报Adjust" + token);
    Channel().SendAdjustEvent(token);
}
