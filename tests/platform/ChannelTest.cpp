/*
 * Calls the game's SDK channel and checks which requests reach the host and which of the caller's
 * actions run. Where an answer matters, the tests send it back through the bridge as the SDK would
 * and wait a moment, since it is heard on a later frame. The last test uses the default channel on
 * its own, without a game.
 */
#include "PlatformTest.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "platform/desktop/HostSheet.h"
#include "platform/sdk/OrvaneSDK.h"
#include "platform/sdk/OrvaneSDK_Default.h"

namespace {

using ChannelTest = PlatformTest;

// The channel keeps the actions of the latest share after running them, so two answers run them
// twice, and a new share replaces them.
TEST_F(ChannelTest, AShareAnswerRunsTheLatestShareActionsEachTimeItComes) {
    Start();
    int succeeded = 0, failed = 0;
    // Before any share, an answer finds nothing to run.
    Answer("onShareCallBack", {true, ""});
    // Gives the answer the frame it needs, so that it is spent before the first share sets its
    // actions.
    Wait(0.1);

    OrvaneSDK::instance().Share([&] { ++succeeded; }, [&] { ++failed; });
    Wait(0.1);
    EXPECT_EQ(Methods(), std::vector<std::string>{"shareMessage"});
    // The desktop cannot share, and says so.
    EXPECT_EQ(failed, 1);
    Answer("onShareCallBack", {true, ""});
    Answer("onShareCallBack", {true, ""});
    Wait(0.1);
    EXPECT_EQ(succeeded, 2);

    // The buttons of the result pages share without any actions.
    OrvaneSDK::instance().Share();
    // The share without actions has also cleared the earlier ones, so this answer leaves the count
    // at 2.
    Answer("onShareCallBack", {true, ""});
    Wait(0.1);
    EXPECT_EQ(succeeded, 2);
    EXPECT_EQ(failed, 1);
}

TEST_F(ChannelTest, VibrationKeepsToThePlayersSwitch) {
    Start();
    OrvaneSDK::instance().Vibrate(30);
    // The pattern form goes out under the same method name with three arguments.
    OrvaneSDK::instance().Vibrate(10, 20, 2);
    EXPECT_EQ(driver->TakeCalls(), Json::parse(R"([["vibrate", 30], ["vibrate", 10, 20, 2]])"));

    Saved<PlayerSaveData>().openVibrate = false;
    OrvaneSDK::instance().Vibrate(30);
    OrvaneSDK::instance().Vibrate(10, 20, 2);
    // With the switch off, cancelling is held back too, not just starting.
    OrvaneSDK::instance().VibrateCancel();
    EXPECT_THAT(driver->TakeCalls(), testing::IsEmpty());
}

TEST_F(ChannelTest, OnTheDesktopShareAndReviewSayThatNothingWasSent) {
    Start();
    Do("host ad ask");
    Do("host store ask");
    // The first entry spells out the pair's type so that the next can be plain braces.
    for (const auto& [request, says] : {std::pair<Action, std::string>{[] { OrvaneSDK::instance().Share(); },
                                                                       "Sharing is not available on the desktop"},
                                        {[] { OrvaneSDK::instance().RequestReview(); }, "no review was sent"}}) {
        request();
        Do("until HostSheet");
        EXPECT_THAT(TextOf("HostSheet/Sheet/Panel/Middle/Body"), testing::HasSubstr(says));
        Tap("HostSheet/Sheet/Panel/Buttons/Accept");
        EXPECT_FALSE(HostSheet::Shown());
    }
    // Looked at once after both rounds, so it also shows that each tap sent no second request.
    EXPECT_EQ(Methods(), (std::vector<std::string>{"shareMessage", "requestReview"}));
}

TEST_F(ChannelTest, WithoutAHostEveryRequestIsSkippedAndNoAnswerComes) {
    Start();
    HostBridge::SetHost(nullptr);
    // One flag for every action, so whichever of them ran would show, the failure of the share
    // included.
    bool rewarded = false;
    OrvaneSDK::instance().ShowReward("Ad_reborn", [&] { rewarded = true; });
    OrvaneSDK::instance().Share([&] { rewarded = true; }, [&] { rewarded = true; });
    OrvaneSDK::instance().ShowInterstitial();
    OrvaneSDK::instance().Vibrate(30);
    OrvaneSDK::instance().SendAdjustEvent("v8rb3n");
    Wait(1);
    EXPECT_FALSE(rewarded);
    // Requests made without a host are not even recorded.
    EXPECT_THAT(driver->TakeCalls(), testing::IsEmpty());
}

TEST(DefaultChannel, GrantsVideosAndSharesAtOnceAndNeverFails) {
    OrvaneSDK_Default channel;
    channel.Init();
    EXPECT_TRUE(channel.IsInit);
    std::vector<std::string> ran;
    // The default channel runs the action inside the call, so the result can be checked without a
    // wait.
    channel.ShowReward([&] { ran.emplace_back("video"); }, [&](const std::string&) { ran.emplace_back("fail"); });
    channel.Share([&] { ran.emplace_back("share"); }, [&] { ran.emplace_back("fail"); });
    // Missing actions have to be accepted and add nothing to the list.
    channel.ShowReward(nullptr, nullptr);
    EXPECT_EQ(ran, (std::vector<std::string>{"video", "share"}));
}

}  // namespace
