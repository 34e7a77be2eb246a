/*
 * Tests the desktop host's sheets by making SDK requests, reading the sheet's texts and tapping
 * its buttons or pressing back. The results are seen in the caller's actions, in the events on the
 * bus and in whether a sheet is still up. SetUp tells the host to ask for ads and for the store,
 * so an answer waits for the player instead of coming at once.
 */
#include "PlatformTest.h"
#include "platform/desktop/HostSheet.h"
#include "platform/sdk/OrvaneSDK.h"
#include "platform/sdk/Purchases.h"

namespace {

constexpr const char* kAccept = "HostSheet/Sheet/Panel/Buttons/Accept";
constexpr const char* kDecline = "HostSheet/Sheet/Panel/Buttons/Decline";
constexpr const char* kFigure = "HostSheet/Sheet/Panel/Middle/Figure";
constexpr const char* kBody = "HostSheet/Sheet/Panel/Middle/Body";

/// The desktop host as a player meets it: every request that asks shows a sheet, which takes real taps.
class HostSheetTest : public PlatformTest {
protected:
    void SetUp() override {
        Start();
        Do("host ad ask");
        Do("host store ask");
    }

    /// The buttons of the sheet that is up, by their texts.
    std::vector<std::string> Buttons() {
        // The tree names its nodes from below the page, so the paths begin with "Sheet/", unlike
        // the constants above, which begin with "HostSheet/". Nodes without a text, such as the
        // buttons' own frames, are passed over.
        std::vector<std::string> texts;
        const Json tree = Do("tree HostSheet");
        for (const Json& node : tree["nodes"]) {
            const std::string path = node["path"];
            if (node.contains("text") && path.starts_with("Sheet/Panel/Buttons/")) texts.push_back(node["text"]);
        }
        return texts;
    }
};

TEST_F(HostSheetTest, AVideoCountsDownAndRewardsUnlessItIsSkipped) {
    int rewarded = 0;
    OrvaneSDK::instance().ShowReward("Ad_reborn", [&] { ++rewarded; });
    Do("until HostSheet");
    // The figure is the time left, rounded up: 3 at the start, and 2 after 1.5 seconds, when 1.5
    // are left. The reward comes once all three have passed, here after 3.1.
    EXPECT_EQ(TextOf(kFigure), "3");
    EXPECT_EQ(Buttons(), std::vector<std::string>{"Skip"});
    Wait(1.5);
    EXPECT_EQ(TextOf(kFigure), "2");
    EXPECT_EQ(rewarded, 0);
    Wait(1.6);
    EXPECT_EQ(rewarded, 1);
    EXPECT_FALSE(HostSheet::Shown());

    OrvaneSDK::instance().ShowReward("Ad_reborn", [&] { ++rewarded; });
    Do("until HostSheet");
    Tap(kDecline);
    // Longer than the whole video, so a reward that came late in spite of the skip would be seen.
    Wait(4);
    EXPECT_EQ(rewarded, 1);
    EXPECT_FALSE(HostSheet::Shown());
    const std::vector<std::string> methods = Methods();
    EXPECT_EQ(std::ranges::count(methods, "showReward"), 2);
}

TEST_F(HostSheetTest, APurchaseShowsThePackAndItsPriceAndGoesThroughOnlyOnBuy) {
    GiveTypicalShop();
    const auto finished = Hear(Pay_PayFinish);
    // The same purchase twice, once accepted and once declined; both must publish one result and
    // take the loading cover down.
    for (const auto& [button, code] : {std::pair(kAccept, EventCall::kSuccess), {kDecline, EventCall::kFailure}}) {
        OrvaneSDK::instance().toPay("unfasten.nuts.large");
        Do("until HostSheet");
        EXPECT_EQ(TextOf(kFigure), "$19.99");
        EXPECT_EQ(TextOf("HostSheet/Sheet/Panel/Middle/Subject"), "Nuts");
        EXPECT_THAT(TextOf(kBody), testing::HasSubstr("No money is charged"));
        EXPECT_EQ(Buttons(), (std::vector<std::string>{"Cancel", "Buy"}));
        // Nothing may be published while the sheet waits for a tap.
        Wait(1);
        EXPECT_THAT(*finished, testing::IsEmpty());
        Tap(button);
        ASSERT_EQ(finished->size(), 1);
        EXPECT_EQ(finished->front().As<EventCall>().code, code);
        EXPECT_FALSE(Pages().IsShowView(UIConfig::UILoadingPage));
        // Emptied so that the next round can again expect exactly one result.
        finished->clear();
    }
}

// Three requests at once make a queue. The tap closes the first interstitial, the back key the
// second, and back again skips the video, after which no sheet is left.
TEST_F(HostSheetTest, SheetsAskedForTogetherComeOneAfterAnotherAndTheBackKeyAnswersThem) {
    const auto closed = Hear(EventID_ADS_InterstitialClose);
    OrvaneSDK::instance().ShowInterstitial();
    OrvaneSDK::instance().ShowInterstitial();
    OrvaneSDK::instance().ShowReward("Ad_box", nullptr);
    Do("until HostSheet");
    EXPECT_EQ(Buttons(), std::vector<std::string>{"Close"});
    Tap(kAccept);
    EXPECT_EQ(closed->size(), 1);
    // The next sheet is up as soon as the first is answered; an ASSERT, since the back key below
    // needs one to act on.
    ASSERT_TRUE(HostSheet::Shown());
    Do("back");
    Wait(0.1);
    EXPECT_EQ(closed->size(), 2);
    // The back key skips a video rather than waiting for it.
    EXPECT_EQ(Buttons(), std::vector<std::string>{"Skip"});
    Do("back");
    Wait(0.1);
    EXPECT_FALSE(HostSheet::Shown());
    EXPECT_THAT(Do("pages")["pages"], testing::Not(testing::Contains("HostSheet")));
}

TEST_F(HostSheetTest, ASheetLeavesWithTheHostThatShowedIt) {
    OrvaneSDK::instance().ShowInterstitial();
    // The second request is still waiting its turn when the host goes, and must not show its sheet
    // afterwards either.
    OrvaneSDK::instance().ShowInterstitial();
    Do("until HostSheet");
    HostBridge::SetHost(nullptr);
    Wait(0.2);
    EXPECT_FALSE(HostSheet::Shown());
}

TEST_F(HostSheetTest, TheDriverSetsTheAnswersAndListsTheRequestsSinceItLastLooked) {
    // An answer that belongs to another kind of request, a missing one and an unknown kind are all
    // refused. Execute is used to read the refusal from the reply.
    for (const char* wrong : {"host ad ok", "host store finish", "host", "host video finish"}) {
        SCOPED_TRACE(wrong);
        EXPECT_EQ(driver->Execute(wrong)["ok"], false);
    }
    // Looked at and thrown away, so that the next look holds just the two requests below.
    Do("calls");
    OrvaneSDK::instance().TrackEvent1("Event_01_join");
    OrvaneSDK::instance().SendAdjustEvent("v8rb3n");
    EXPECT_EQ(Do("calls")["calls"],
              Json::parse(R"([["trackEvent1", "Event_01_join"], ["trackAdjustEvent", "v8rb3n"]])"));
    // The look before has taken the calls away, so nothing is left.
    EXPECT_EQ(Do("calls")["calls"], Json::array());
}

}  // namespace
