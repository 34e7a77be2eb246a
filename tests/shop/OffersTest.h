#pragma once

#include "platform/PlatformTest.h"

/// The whole game with the offers' packs bought through the host's store.
class OffersTest : public PlatformTest {
protected:
    static constexpr const char* kAccept = "HostSheet/Sheet/Panel/Buttons/Accept";
    static constexpr const char* kDecline = "HostSheet/Sheet/Panel/Buttons/Decline";

    /// Plays the level shown to its win by taps, and waits for the win page's buttons to wake.
    void WinTheLevel() {
        // The bot may leave a screw that it cannot reach; that one is pulled by hand.
        Do("play");
        for (Json level = Do("level"); !level["screws"].empty(); level = Do("level")) {
            Do(fmt::format("pull {}", level["screws"][0]["id"].get<int>()));
        }
        TakeThePuzzlePieceIfFound();
        Do("until UIGameWinPage3");
        Wait(1.5);
        CloseTheRatingIfAsked();
    }
    void CloseRewards() {
        while (Pages().IsShowView(UIConfig::UIRewardPage)) Tap("UIRewardPage/Panel/Btn");
    }
};
