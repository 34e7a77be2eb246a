/*
 * Checks what the game's event tracking and attribution reporting hand to the SDK, by reading back
 * the requests that the driver recorded. AnalyticsTest calls the trackers directly and compares
 * property maps, log lines and tokens, while AnalyticsInPlay plays two levels and looks at what
 * the play itself sent. Both read through the driver's list of calls, and a look takes the calls
 * away, so each check covers what came since the look before it. The tests also set static state
 * of GlobalConfig, BMSConfig and GameTrackEvent, which the snapshot sent ahead of an event is
 * built from.
 */
#include "PlatformTest.h"
#include "engine/core/Log.h"
#include "foundation/settings/BMSConfig.h"
#include "foundation/settings/GlobalConfig.h"
#include "gameplay/level/rules/LevelManager.h"
#include "platform/analytics/AdjustEventData.h"
#include "platform/analytics/GameTrackEvent.h"

namespace {

// A game started from a known save. Level 12, three of item 2 and one of item 4 come back in the
// snapshot as `level`, `prop01` and `prop03`.
class AnalyticsTest : public PlatformTest {
protected:
    // The record is given before Start so that the game starts from it. Start also drops the calls
    // of start-up, so a test's first look holds just its own.
    void SetUp() override {
        GiveRecord("PlayerSaveData", {{"level", 12}, {"itemDic", {{"2", 3}, {"4", 1}}}});
        Start();
    }

    /// The property maps of the calls since the last look, read back from their text.
    std::vector<std::pair<std::string, Json>> Sent() {
        // A call is an array of the method's name and its arguments, with the property text last.
        // With more than two parts the second is an event name and joins the key: ["trackEvent2",
        // "Build", "{...}"] becomes "trackEvent2 Build", while ["setSuperProperties", "{...}"]
        // keeps the method alone. A trackEvent1 call ends in a bare event name, which does not
        // parse as JSON, so tests that send one read the calls themselves.
        std::vector<std::pair<std::string, Json>> sent;
        for (const Json& call : driver->TakeCalls()) {
            const std::string& text = call.back();
            // An empty map is written as "{}" without a line break; any other map has to begin
            // with a brace, a new line and an indent.
            if (text != "{}") EXPECT_TRUE(text.starts_with("{\n ")) << "not indented: " << text;
            sent.emplace_back(call[0].get<std::string>() + (call.size() > 2 ? " " + call[1].get<std::string>() : ""),
                              Json::parse(text));
        }
        return sent;
    }

    /// The analytics lines logged while running `action`.
    static std::vector<std::string> LinesOf(const Action& action) {
        // The listener is not taken off when this method returns, so it owns the list and the flag
        // together with the method rather than pointing at locals. Clearing the flag makes it
        // ignore what is logged later.
        auto lines = std::make_shared<std::vector<std::string>>();
        auto listening = std::make_shared<bool>(true);
        Log::Listen([lines, listening](Log::Severity, const std::string& line) {
            // The tag is 11 characters long, which is the 11 skipped below. Cutting from where the
            // tag is found also drops whatever the log puts before it.
            constexpr std::string_view kTag = "Analysis - ";
            if (*listening && line.find(kTag) != std::string::npos) lines->push_back(line.substr(line.find(kTag) + 11));
        });
        action();
        *listening = false;
        return *lines;
    }
};

TEST_F(AnalyticsTest, EveryEventFirstSendsAFreshSnapshotOfThePlayerAsSuperProperties) {
    // Two of three gives a progress of 66: 200 / 3 is 66.67, and the fraction is cut off, not
    // rounded up to 67.
    GlobalConfig::maxMatchObjNum = 3;
    GlobalConfig::currentMatchObjNum = 2;
    // Stands in for the lookup of the design being played, as no level is played here; its 1012
    // has to come back as `level_only_id`.
    GameTrackEvent::realLevelId = [] { return 1012; };
    GameTrackEvent::TrackEvent("Build", {{"build_id", 3}});
    // The switches `BMS` and `USEREMOTE` are expected as the texts "0" and "1", not as booleans or
    // numbers, and `prop02` as 0 although the save holds no such count.
    const Json snapshot{{"version", GlobalConfig::AppVersion},
                        {"ditch_name", "vantrel_GP"},
                        {"level", 12},
                        {"progress", 66},
                        {"prop01", 3},
                        {"prop02", 0},
                        {"prop03", 1},
                        {"level_only_id", 1012},
                        {"BMS", "0"},
                        {"USEREMOTE", "0"}};
    const std::vector<std::pair<std::string, Json>> sent = Sent();
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].first, "setSuperProperties");
    // In this order, which a key-sorted map would lose.
    EXPECT_EQ(sent[0].second.dump(), snapshot.dump());
    // The event carries its own properties alone; the snapshot is not merged into them.
    EXPECT_EQ(sent[1], (std::pair<std::string, Json>{"trackEvent2 Build", {{"build_id", 3}}}));

    // With no pieces at all the progress has to be 0 rather than a division by zero.
    GlobalConfig::maxMatchObjNum = 0;
    BMSConfig::isReceiveBms = true;
    GameTrackEvent::TrackEvent("WeeklyTask");
    // Read from the raw calls, since an event without properties ends in its bare name and Sent()
    // could not parse it. Call 0 is the snapshot and its element 1 the property text.
    const Json super = Json::parse(driver->TakeCalls().at(0).at(1).get<std::string>());
    EXPECT_EQ(super["progress"], 0);
    EXPECT_EQ(super["BMS"], "1");
}

TEST_F(AnalyticsTest, EventsWithAndWithoutPropertiesAndUserPropertiesReachTheirOwnSdkMethods) {
    GameTrackEvent::TrackEvent("Event_01_join");
    // Drops the snapshot and the event sent so far, so the counts below start from nothing.
    driver->TakeCalls();
    // An empty object still counts as properties: it goes through trackEvent2 with "{}", while
    // leaving the argument out goes through trackEvent1.
    GameTrackEvent::TrackEvent("Pig_Popup_show", Json::object());
    GameTrackEvent::OnUserEventAdd({{"total_pay_num", 1}});
    GameTrackEvent::OnUserEventSet({{"continuous_login_day", 2}});
    GameTrackEvent::OnUserEventSetOnce({{"channel", 3}});
    GameTrackEvent::OnUserEventUnSet({{"video_id", ""}});
    const std::vector<std::pair<std::string, Json>> sent = Sent();
    // One snapshot, one event and four user calls. User properties are sent without a snapshot of
    // their own, or there would be ten.
    ASSERT_EQ(sent.size(), 6);
    EXPECT_EQ(sent[0].first, "setSuperProperties");
    // The round brackets matter: with braces the compiler would deduce a vector holding the two
    // iterators instead of the entries between them.
    EXPECT_EQ(std::vector(sent.begin() + 1, sent.end()), (std::vector<std::pair<std::string, Json>>{
                                                             {"trackEvent2 Pig_Popup_show", Json::object()},
                                                             {"userEventAdd", {{"total_pay_num", 1}}},
                                                             {"userEventSet", {{"continuous_login_day", 2}}},
                                                             {"userEventSetOnce", {{"channel", 3}}},
                                                             {"userEventUnset", {{"video_id", ""}}},
                                                         }));

    GameTrackEvent::TrackEvent("Event_01_join");
    const Json calls = driver->TakeCalls();
    // The snapshot and then the event, which has just two parts because there is no property text.
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[1], Json::parse(R"(["trackEvent1", "Event_01_join"])"));
}

TEST_F(AnalyticsTest, APurchaseShowNamesItsPacksAsJsonTextAndNothingWithoutPacks) {
    // With no packs even the snapshot stays away, so the list of calls is wholly empty.
    GameTrackEvent::TrackEventPurchaseShow({}, "Piggy");
    EXPECT_THAT(driver->TakeCalls(), testing::IsEmpty());
    GameTrackEvent::TrackEventPurchaseShow({1001, 4011}, "Piggy");
    const std::vector<std::pair<std::string, Json>> tracked = Tracked();
    ASSERT_EQ(tracked.size(), 1);
    EXPECT_EQ(tracked[0].first, "Purchase_show");
    EXPECT_EQ(tracked[0].second["scene"], "Piggy");
    // `pack_id3` is a text inside the properties, not a JSON list; reading it into a string would
    // throw if it were a list. It is then parsed a second time to compare the ids.
    const std::string packs = tracked[0].second["pack_id3"];
    EXPECT_EQ(Json::parse(packs), Json::parse("[1001, 4011]"));
    EXPECT_TRUE(packs.starts_with("[\n ")) << packs;
}

TEST_F(AnalyticsTest, WhileLoggingIsOnEachCallIsWrittenOnOneLine) {
    // The tracker's lines are written while the log is on, so this has to come before the action
    // runs.
    Log::SetEnabled(true);
    const std::vector<std::string> lines = LinesOf([] {
        // A null value keeps its key and is written as nothing, which gives the "none: " at the
        // end of the expected line.
        GameTrackEvent::TrackEvent("Level_win", {{"level_id", 4}, {"scene", "Shop"}, {"none", nullptr}});
        GameTrackEvent::TrackEvent("UnlimitPack", Json::object());
        // A list of objects is flattened: each member is written as key:value with a comma after
        // it, so {6, 50} and {1, 2} become "id:6,count:50,id:1,count:2," with a comma left at the
        // end.
        GameTrackEvent::TrackEvent("Purchase", {{"rewards", {{{"id", 6}, {"count", 50}}, {{"id", 1}, {"count", 2}}}}});
        GameTrackEvent::OnUserEventAdd({{"total_ad_num", 1}, {"total_pay_amount", 1.5}});
    });
    std::vector<std::string> events;
    for (const std::string& line : lines) {
        // The snapshot lines are set aside here and counted below, so their long contents need not
        // be spelled out.
        if (!line.starts_with("onEvent - SuperProperties, version: ")) events.push_back(line);
    }
    // Three tracked events bring three snapshot lines; the user property call brings none.
    EXPECT_EQ(lines.size(), events.size() + 3);
    EXPECT_EQ(events, (std::vector<std::string>{
                          "onEvent - eventId:Level_win, level_id: 4,scene: Shop,none: ",
                          "onEvent - eventId:UnlimitPack",
                          "onEvent - eventId:Purchase, rewards: id:6,count:50,id:1,count:2,",
                          "onEvent - userEvent, total_ad_num: 1,total_pay_amount: 1.5",
                      }));

    // The same kind of event, logged with the log off, leaves no line for the listener.
    Log::SetEnabled(false);
    EXPECT_THAT(LinesOf([] { GameTrackEvent::TrackEvent("Level_win", {{"level_id", 4}}); }), testing::IsEmpty());
}

TEST_F(AnalyticsTest, MilestoneLevelsAndShopGrantsSendTheirAttributionTokens) {
    // `number` is a level for ReportLevelWon and a shop row for ReportShopGrant. `tokens` are
    // compared in the order they are sent.
    struct Case {
        void (*report)(int);
        int number;
        std::vector<std::string> tokens;
    };
    // Level 4 is no milestone and sends nothing, while 5 and 220 send one token each. The grants
    // of 3001, 3002 and 4001 send two, their own first and then the one that row 1001 sends alone.
    const std::vector<Case> cases{
        {AdjustEventData::ReportLevelWon, 4, {}},
        {AdjustEventData::ReportLevelWon, 5, {"v8rb3n"}},
        {AdjustEventData::ReportLevelWon, 220, {"r8kw3v"}},
        {AdjustEventData::ReportShopGrant, 1001, {"b3qv8p"}},
        {AdjustEventData::ReportShopGrant, 3002, {"f7nc4z", "b3qv8p"}},
        {AdjustEventData::ReportShopGrant, 3001, {"f7nc4z", "b3qv8p"}},
        {AdjustEventData::ReportShopGrant, 4001, {"m5ty2h", "b3qv8p"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.number);
        each.report(each.number);
        std::vector<std::string> tokens;
        // Calls() gives the arguments without the method's name, so element 0 is the token. A
        // round must find just its own tokens, not those of the round before.
        for (const Json& call : Calls("trackAdjustEvent")) tokens.push_back(call.at(0));
        EXPECT_EQ(tokens, each.tokens);
    }
}

/// The game as a player meets it, with what reaches the SDK while levels are played.
class AnalyticsInPlay : public GameTest {
protected:
    struct Heard {
        /// Each event, with the super properties sent just before it.
        std::vector<std::pair<std::string, Json>> events;
        // The argument of each attribution call, in the order sent.
        std::vector<std::string> tokens;
    };
    // Goes through the calls in order and keeps the latest snapshot, so an event is paired with
    // the one that was in force when it was sent. An event before any snapshot would get a null
    // one.
    Heard HearSinceLastLook() {
        Heard heard;
        Json snapshot;
        for (const Json& call : driver->TakeCalls()) {
            if (call[0] == "setSuperProperties") snapshot = Json::parse(call[1].get<std::string>());
            if (call[0] == "trackEvent1" || call[0] == "trackEvent2") heard.events.emplace_back(call[1], snapshot);
            if (call[0] == "trackAdjustEvent") heard.tokens.push_back(call[1]);
        }
        return heard;
    }
    // Waits until the wanted level can be played, then has the driver play it to a win.
    void WinLevel(int level) {
        ASSERT_TRUE(driver->WaitUntil(
            [level] {
                // Comparing the id keeps the level just won from passing for the next one while it
                // still stands, and the win page must have gone.
                return LevelManager::instance && !LevelManager::instance->isPause && LevelManager::levelCfg &&
                       LevelManager::levelCfg->id == level && !Pages().IsShowView(UIConfig::UIGameWinPage3);
            },
            10));
        driver->Wait(3.3);
        ASSERT_EQ(Do("play")["result"], "win");
    }
};

// From a level's start to its win, each event's snapshot names the design being played; the third level's win is a
// milestone and sends its token once, the fourth's sends none.
TEST_F(AnalyticsInPlay, EachEventOfALevelNamesItsDesignAndAMilestoneWinSendsItsToken) {
    GiveRecord("PlayerSaveData", {{"level", 3}});
    Start();
    Do("until UIGamePage");
    // Start-up leads straight into level 3 from the save; level 4 is reached through the win page,
    // as a player would. Each round looks at the calls after its win and before the next level
    // opens, so a Level_start falls into its own round.
    for (const int level : {3, 4}) {
        SCOPED_TRACE(level);
        if (level == 4) {
            Do("until UIGameWinPage3");
            driver->Wait(1.2);
            // The rating page may come up over the win page, and has to go before the button can
            // be tapped.
            CloseTheRatingIfAsked();
            Tap("UIGameWinPage3/Panel/Group/NextBtn");
        }
        WinLevel(level);
        // The table counts from zero, so level 3 is entry 2.
        const int design = GlobalConfig::LevelCfgs.at(level - 1)->realid;
        // Keeps a snapshot that names no design, with an id of 0, from matching by chance.
        ASSERT_GT(design, 0);
        const Heard heard = HearSinceLastLook();
        std::vector<std::string> named;
        for (const auto& [name, snapshot] : heard.events) {
            // Other events may come in between, and in the first round those of start-up, as this
            // fixture does not drop them.
            if (name != "Level_start" && name != "Level_win") continue;
            named.push_back(name);
            EXPECT_EQ(snapshot["level_only_id"], design) << name;
            EXPECT_EQ(snapshot["level"], level) << name;
        }
        // Exactly one start and one win, in that order; a repeated event fails as well.
        EXPECT_THAT(named, testing::ElementsAre("Level_start", "Level_win"));
        EXPECT_EQ(heard.tokens, level == 3 ? std::vector<std::string>{"q4tz7m"} : std::vector<std::string>{});
    }
}

}  // namespace
