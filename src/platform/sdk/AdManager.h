/*
 * Passes advertisement calls from a singleton to a replaceable player object. Splash, full-screen
 * and banner calls go through Forward, which drops them until IsInit is set. A rewarded request
 * can also be granted by IsCheat, without any player.
 */
#pragma once

#include "foundation/core/Checked.h"
#include "foundation/core/Singleton.h"

// An older advertisement layer. Start-up calls its Init, and nothing drives it: advertisements go through OrvaneSDK.

class IADPlayer {
public:
    virtual ~IADPlayer() = default;
    virtual void Init(bool /*showSplash*/) {}
    virtual bool LoadRewardAD() = 0;
    virtual void ShowRewardAD(const Action& succ, const Action& fail) = 0;
    virtual void CheckRewardAD() {}
    virtual void LoadFullScreenAD() {}
    virtual void ShowFullScreenAD() {}
    virtual void ShowSplash() {}
    virtual void LoadBanner() {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void OnPause(bool /*isPaused*/) {}
};

class ADPlayerDefault : public IADPlayer {
public:
    bool LoadRewardAD() override { return true; }
    // Success is reported inside the call, so `succ` has run by the time this returns; the failure
    // action is ignored.
    void ShowRewardAD(const Action& succ, const Action&) override {
        if (succ) succ();
    }
};

class ADPlayerDouyin : public ADPlayerDefault {};

class AdManager : public Singleton<AdManager> {
public:
    bool IsInit = false, IsCheat = false;
    Checked<IADPlayer> player;

    void Init() {}
    void SetCheat(bool c) { IsCheat = c; }
    void ShowSplash() { Forward(&IADPlayer::ShowSplash); }
    void ShowFullAd() { Forward(&IADPlayer::ShowFullScreenAD); }
    void ShowBanner() { Forward(&IADPlayer::ShowBanner); }
    void HideBannder() { Forward(&IADPlayer::HideBanner); }
    void ShowRewardAd(const Action& succ, const Action& fail) {
        // Cheating grants the reward even before IsInit. The second line tests the flag again, so
        // one request cannot take both paths.
        if (IsCheat && succ) succ();
        if (!IsCheat && IsInit) player->ShowRewardAD(succ, fail);
    }
    void OnPause(bool isPaused) {
        // Tests the player and not IsInit, so a pause reaches it as soon as one is set.
        if (player) player->OnPause(isPaused);
    }

private:
    // Calling through a pointer to a virtual member still lands in the player's own override.
    void Forward(void (IADPlayer::*operation)()) {
        if (IsInit) ((*player).*operation)();
    }
};
