/*
 * Checks how rewarded and interstitial videos end, through one time-ordered log. The fixture's
 * listeners and the actions it hands to the SDK all write into a shared list, which a test reads
 * and empties through Story(). A typical test sets the host's answer, requests a video, waits for
 * the reply and compares the whole log, so an extra, missing or misplaced step fails it.
 */
#include "PlatformTest.h"
#include "foundation/settings/GlobalConfig.h"
#include "platform/sdk/OrvaneSDK.h"

namespace {

class AdvertisementTest : public PlatformTest {
protected:
    /// What a video did, in order: the SDK requests by method (an analytics event by its name too), the actions
    /// run, and the weekly-task step.
    std::vector<std::string> Story() { return std::exchange(*story_, {}); }

    // The action holds its own share of the list, so one that the SDK keeps pending can still
    // write to it. Story() swaps out the contents and not the list itself, so later notes land in
    // the same place.
    Action Note(std::string what) const {
        return [story = story_, what] { story->push_back(what); };
    }
    IOrvaneSDK::Failure NoteFailure() const {
        return [story = story_](const std::string& why) { story->push_back("fail: " + why); };
    }

    // The listeners go on after Start, so host calls made while starting stay out of the story.
    void SetUp() override {
        Start();
        OrvaneSDK::instance().onRewardEarned.Add(&self, Note("weekly task"));
        HostBridge::OnCall().Add(&self, [story = story_](const std::string& method, const Json& arguments) {
            story->push_back(method == "trackEvent2" ? method + " " + arguments[0].get<std::string>() : method);
        });
    }

private:
    std::shared_ptr<std::vector<std::string>> story_ = std::make_shared<std::vector<std::string>>();
};

TEST_F(AdvertisementTest, AVideoRewardsOnlyWhenFinishedAndThenCountsItForTasksAndAnalytics) {
    struct Case {
        const char* answer;
        std::vector<std::string> story;
        std::vector<bool> music;  ///< the music switched off or on, in order
    };
    const std::vector<Case> cases{
        {"finish",
         {"showReward", "success", "weekly task", "setSuperProperties", "trackEvent2 AD_RV_completed", "userEventAdd"},
         {false, true, true}},
        {"skip", {"showReward"}, {false, true}},
        {"fail", {"showReward", "fail: no advertisement is available"}, {true}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.answer);
        const auto music = Hear(EventId_ChangeBGMState);
        Do(std::string("host ad ") + each.answer);
        OrvaneSDK::instance().ShowReward("Ad_reborn", Note("success"), NoteFailure());
        Wait(0.2);
        EXPECT_EQ(Story(), each.story);
        std::vector<bool> switched;
        for (const Payload& on : *music) switched.push_back(on.As<bool>());
        EXPECT_EQ(switched, each.music);
        // Each pass calls Hear again, so this pass's listener is removed before the next one
        // counts its switches.
        Bus().unRegister(EventId_ChangeBGMState, &self);
    }
}

TEST_F(AdvertisementTest, TheAnalyticsOfAFinishedVideoNameItsPlacementAndAddOneToTheAdCount) {
    OrvaneSDK::instance().ShowReward("Ad_prop_2", nullptr);
    Wait(0.2);
    EXPECT_EQ(Tracked(),
              (std::vector<std::pair<std::string, Json>>{{"AD_RV_completed", {{"button_id", "Ad_prop_2"}}}}));
    OrvaneSDK::instance().ShowReward("Ad_box", nullptr);
    Wait(0.2);
    const std::vector<Json> added = Calls("userEventAdd");
    // Two videos have finished, yet one call is left: Tracked() above already took those of the
    // first.
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(Json::parse(added[0][0].get<std::string>()), (Json{{"total_ad_num", 1}}));
}

TEST_F(AdvertisementTest, WithTheDebugPanelOnAVideoCountsAtOnceWithoutTheSdkOrAnalytics) {
    GlobalConfig::isGM = true;
    OrvaneSDK::instance().ShowReward("Ad_zp_1", nullptr, NoteFailure());
    // Read without a wait, which shows that the reward comes within the call itself. A null
    // success action is accepted, and the weekly task still counts.
    EXPECT_EQ(Story(), std::vector<std::string>{"weekly task"});
    OrvaneSDK::instance().ShowReward("Ad_zp_1", Note("success"));
    EXPECT_EQ(Story(), (std::vector<std::string>{"success", "weekly task"}));
    // Gives a delayed request time to appear before the check that none was made.
    Wait(0.2);
    EXPECT_THAT(driver->TakeCalls(), testing::IsEmpty());
}

TEST_F(AdvertisementTest, TheChannelKeepsTheOtherHalfOfAPendingVideoUntilTheNextReplacesIt) {
    OrvaneSDK::instance().ShowReward("puzzle", Note("first success"), NoteFailure());
    Wait(0.2);
    // Entry 0 is the request, so the success is entry 1. Reading it also empties the story for the
    // late answers below.
    ASSERT_EQ(Story().at(1), "first success");
    // A late failure still finds the fail action of the finished video, once.
    Answer("onRewardVideoShowFail", {"late"});
    // The first late failure used up the action, so this one adds nothing.
    Answer("onRewardVideoShowFail", {"later"});
    Wait(0.1);
    EXPECT_EQ(Story(), std::vector<std::string>{"fail: late"});

    // A skipped video leaves its success pending, until a new video replaces the pair.
    Do("host ad skip");
    const std::vector<std::string> counted{"weekly task", "setSuperProperties", "trackEvent2 AD_RV_completed",
                                           "userEventAdd"};
    OrvaneSDK::instance().ShowReward("puzzle", Note("skipped"));
    Wait(0.2);
    // The skip left the success pending, so this late finish runs it and counts the video in full.
    Answer("onRewardVideoFinish");
    Wait(0.1);
    std::vector<std::string> story{"showReward", "skipped"};
    story.insert(story.end(), counted.begin(), counted.end());
    EXPECT_EQ(Story(), story);

    OrvaneSDK::instance().ShowReward("puzzle", Note("replaced"));
    // Requested before the first is answered, so its actions take the place of "replaced". The
    // single finish below then rewards "latest" alone, and counts once.
    OrvaneSDK::instance().ShowReward("puzzle", Note("latest"));
    Wait(0.2);
    Answer("onRewardVideoFinish");
    Wait(0.1);
    story = {"showReward", "showReward", "latest"};
    story.insert(story.end(), counted.begin(), counted.end());
    EXPECT_EQ(Story(), story);
}

TEST_F(AdvertisementTest, AnInterstitialQuietensTheMusicWhileItShowsAndTellsTheBus) {
    const auto music = Hear(EventId_ChangeBGMState);
    const auto shown = Hear(EventID_ADS_InterstitialShow);
    const auto closed = Hear(EventID_ADS_InterstitialClose);
    OrvaneSDK::instance().ShowInterstitial();
    Wait(0.2);
    EXPECT_EQ(Story(), std::vector<std::string>{"showInterstitial"});
    ASSERT_EQ(music->size(), 2);
    EXPECT_FALSE(music->at(0).As<bool>());
    EXPECT_TRUE(music->at(1).As<bool>());
    EXPECT_EQ(shown->size(), 1);
    EXPECT_EQ(closed->size(), 1);

    Do("host ad fail");
    OrvaneSDK::instance().ShowInterstitial();
    Wait(0.2);
    // A failure adds one switch, back on, to the two from before: 2 + 1 = 3. The shown and closed
    // counts stay at 1.
    EXPECT_EQ(music->size(), 3);
    EXPECT_TRUE(music->back().As<bool>());
    EXPECT_EQ(shown->size(), 1);
    EXPECT_EQ(closed->size(), 1);
}

}  // namespace
