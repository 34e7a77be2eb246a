/*
 * Drives the decoration page over the shipped houses with taps, holds and restarts, and compares
 * what the player sees with the saved progress. Open gives the records, starts the game and calls
 * Reopen, which loads the houses before it pushes the page. Tests that restart split into two
 * Session calls and use Start and Reopen in the second, so that what the first one saved is
 * loaded. GlobalConfig::BuildHomePrescent is global state that sets how much of a step one tap
 * pays, so the fixture puts it back afterwards.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/core/Files.h"
#include "engine/storage/Prefs.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/settings/GlobalConfig.h"
#include "home/build/UIBuildHomePage.h"
#include "home/decoration/BuildHomeController.h"
#include "home/scene/BuildHomeManager.h"
#include "support/GameTest.h"

namespace {

constexpr const char* kPage = "UIBuildHomePage";

/// The decoration page over the game's own houses, used by the driver's taps and holds.
class DecorationPage : public GameTest {
protected:
    // Tests raise this global to 100 to pay a step with one tap. The destructor runs even after a
    // failed assertion, so the next test starts at 5 percent again.
    ~DecorationPage() override { GlobalConfig::BuildHomePrescent = 5; }

    /// Starts a player of a late level with these houses built and these nuts, and opens the page.
    void Open(int nuts, const Json& progress = Json::array()) {
        // Records have to be given before Start, which loads them. The item key "6" is the count
        // that Nuts() reads.
        GiveRecord("PlayerSaveData", {{"level", 40}, {"itemDic", {{"6", nuts}}}});
        // With empty progress no house record is given and the game makes its own entries.
        // Finished(0) is not empty, since it still lists five houses.
        if (!progress.empty()) GiveRecord("BuildHomeData", {{"_buildHomeDataProesses", progress}});
        Start();
        Reopen();
    }
    void Reopen() {
        // The houses are loaded before the page is pushed, because its title and buttons act on
        // the house in the current slot.
        houses.ShowHome();
        ASSERT_TRUE(driver->WaitUntil([&] { return houses.LoadFinish(); }));
        Pages().PushView(UIConfig::UIBuildHomePage);
        Do(fmt::format("until {}", kPage));
        driver->Wait(0.5);
    }

    /// The rows of a house, from the table as it ships; the game need not have started.
    static std::vector<Json> Rows(int group) {
        // Callers rely on the order of the file: the last row of a house is its last step, and
        // Rows(1)[1] is step 1 because row 0 is the ground with buildId 0.
        std::vector<Json> rows;
        const Json table = ParseJson(ReadFile(ProjectFolder() / "data/Game_BuildCfg.json"));
        for (const Json& row : table["game_build"]) {
            if (row["group"] == group) rows.push_back(row);
        }
        return rows;
    }
    // back() on an empty list is undefined, so ask only for a group that the table holds.
    static int LastStep(int group) { return Rows(group).back()["buildId"]; }
    /// Every house up to `last` finished and its reward paid, the rest untouched.
    static Json Finished(int last) {
        // Finished(2) gives five entries: houses 1 and 2 carry their last step, both flags and
        // their payments, while 3 to 5 hold just their Group and load as unbuilt.
        Json entries = Json::array();
        for (int group = 1; group <= 5; ++group) {
            Json entry{{"Group", group}};
            if (group <= last) {
                // Payments are keyed by step number, and both key and amount are text, as in the
                // save. The ground row is skipped because it is not a step that is paid for.
                Json paid = Json::object();
                for (const Json& row : Rows(group)) {
                    if (row["buildId"] != 0)
                        paid[std::to_string(row["buildId"].get<int>())] = std::to_string(row["enableCost"].get<int>());
                }
                entry.update({{"BuildId", LastStep(group)},
                              {"isComplete", 1},
                              {"isGetReward", 1},
                              {"BuildIdCostMoneyDic", paid}});
            }
            entries.push_back(entry);
        }
        return entries;
    }

    // This helper hides the type of the same name inside the class, which is why Seen has to write
    // ::Node.
    static Ref<Node> Node(const std::string& name) { return Pages().GetUI(kPage)->node->FindByName(name); }
    // An active node can still be scaled away, so one at half size or less counts as unseen. A
    // missing node is unseen too, but the page itself must exist, as the lookup dereferences it.
    static bool Seen(const std::string& name) {
        const Ref<::Node> node = Node(name);
        return node && node->IsActiveInHierarchy() && node->LocalScale().x > 0.5f;
    }
    // The path is relative to the page. The release is delivered before returning, so the caller's
    // next check does not run with the finger still down.
    void Hold(const std::string& path, double seconds) {
        driver->Press(Canvas::ScreenRect(*FindShown(std::string(kPage) + "/" + path)).Center());
        driver->Wait(seconds);
        driver->Release();
        driver->DeliverInput();
    }
    static int Nuts() { return ItemController::instance().GetItemCount(ItemId::Nutsert); }
    // Needs a house in the current slot, so it may be called only after ShowHome has finished
    // loading.
    int Shown() const { return houses.currentHomeItem()->Group(); }

    BuildHomeController& houses = BuildHomeController::instance();
};

// Exactly one of the three groups may show. Nuts and an unfinished house give BuildBtn, no nuts
// give ContinueBtn, and five finished houses give ComingBtn even with 50 nuts in hand.
TEST_F(DecorationPage, OpensOnTheOneWayOnThatFitsThePlayer) {
    struct Case {
        int nuts, finished;
        const char* group;
        bool arrows;
    };
    for (const Case& each :
         std::vector<Case>{{50, 0, "BuildBtn", false}, {0, 0, "ContinueBtn", true}, {50, 5, "ComingBtn", true}}) {
        SCOPED_TRACE(each.group);
        Session([&] {
            Open(each.nuts, Finished(each.finished));
            for (const char* group : {"BuildBtn", "ContinueBtn", "ComingBtn"}) {
                EXPECT_EQ(Seen(group), group == std::string(each.group)) << group;
            }
            EXPECT_TRUE(Seen("BackBtn"));
            EXPECT_TRUE(Seen("Title"));
            // House 1 has no LastBtn and house 5 has no NextBtn, so either arrow is enough.
            EXPECT_EQ(Seen("NextBtn") || Seen("LastBtn"), each.arrows);
            EXPECT_EQ(TextOf(std::string(kPage) + "/progressbg/nNumber"), std::to_string(each.nuts));
            // On opening, the bar does not measure an amount: 50 nuts fill it to 1 and 0 nuts
            // leave it at 0.
            EXPECT_FLOAT_EQ(Node("progress01")->Get<Image>()->fillAmount, each.nuts > 0 ? 1 : 0);
            // Name holds a text id as digits, hence the conversion to a number before the lookup.
            EXPECT_EQ(TextOf(std::string(kPage) + "/Title/titletest"),
                      Localised(std::stoi(houses.GetCrueentCfg()->Name)));
        });
    }
}

TEST_F(DecorationPage, HoldingBuildsTapByTapAndTheLastNutTakesThePlayerHome) {
    Open(30);
    const int firstCost = houses.Table().GetStep(1, 1)->enableCost;
    ASSERT_LT(firstCost, 30);
    // Long enough for some payments at the default share but too short to finish the step; the two
    // bounds below check both sides.
    Hold("BuildBtn/BuildBtn01", 0.3);
    const int afterShortHold = Nuts();
    EXPECT_LT(afterShortHold, 30) << "a hold pays at once";
    EXPECT_GT(afterShortHold, 30 - firstCost) << "and a share at a time";
    EXPECT_EQ(Saved<BuildHomeData>()._buildHomeDataProesses[0].CostMoney, 30 - afterShortHold);

    // Six seconds drain the rest. If step 1 cost 20, the 30 nuts would leave BuildId 1 and
    // CostMoney 10: finishing a step restarts CostMoney and the remainder goes to step 2, which
    // must cost more than that remainder.
    Hold("BuildBtn/BuildBtn01", 6);
    EXPECT_EQ(Nuts(), 0);
    const BuildHomeDataProess& cottage = Saved<BuildHomeData>()._buildHomeDataProesses[0];
    EXPECT_EQ(cottage.BuildId, 1);
    EXPECT_EQ(cottage.CostMoney, 30 - firstCost);
    // Reads the stored text and not the object in memory, so a payment that was counted but not
    // written would show here.
    const Json stored = ParseJson(Prefs::GetString("BuildHomeData0"));
    EXPECT_EQ(stored["_buildHomeDataProesses"][0]["CostMoney"], 30 - firstCost) << "the payment is saved";
    EXPECT_TRUE(driver->WaitUntil([] { return !Pages().IsShowView(kPage); }, 2)) << "the page leaves by itself";
}

TEST_F(DecorationPage, AFinishedHousePaysOnceAndTheCarouselMovesOn) {
    const int last = LastStep(1);
    // Starts one step short of the end. The 1000 nuts must cover that last step, which a tap at
    // 100 percent pays whole.
    Open(1000, Json::array({{{"Group", 1}, {"BuildId", last - 1}}}));
    GlobalConfig::BuildHomePrescent = 100;
    const Checked<Game_BuildCfg> reward = houses.GetRewardCfgByGroup(1);
    // Counted before the tap, as the reward is granted further down. The test follows the first
    // pair of rewardsID and rewardsNumber.
    const int before = ItemController::instance().GetItemCount(static_cast<ItemId>(reward->rewardsID[0]));
    Tap(std::string(kPage) + "/BuildBtn/BuildBtn01");
    ASSERT_TRUE(Seen("BuildHomeRewardPage"));
    EXPECT_TRUE(Seen("RewardBaoXiangIcon")) << "the cottage pays a reward";
    // This tap falls within the panel's first second and must not close it; the tap on the mask
    // after the wait does.
    Do("click 375 667");
    driver->Wait(0.1);
    EXPECT_TRUE(Seen("BuildHomeRewardPage")) << "the panel holds for a second";
    driver->Wait(1);
    Tap(std::string(kPage) + "/BuildHomeRewardPage/RMaskBtn");
    EXPECT_FALSE(Seen("BuildHomeRewardPage"));
    Do("until UIRewardPage");
    EXPECT_EQ(ItemController::instance().GetItemCount(static_cast<ItemId>(reward->rewardsID[0])),
              before + reward->rewardsNumber[0]);
    // The carousel moves on once the reward page is closed, hence the tap and the wait before
    // house 2 is expected.
    Tap("UIRewardPage/Panel/Btn");
    driver->Wait(1);
    EXPECT_EQ(Shown(), 2) << "the next house slides in";
    EXPECT_EQ(TextOf(std::string(kPage) + "/Title/titletest"), Localised(std::stoi(houses.GetCrueentCfg()->Name)));
    EXPECT_EQ(Saved<BuildHomeData>()._buildHomeDataProesses[0].isGetReward, 1);
}

TEST_F(DecorationPage, AQuitDuringTheCelebrationPaysOnTheNextVisit) {
    const int last = LastStep(1);
    Session([&] {
        Open(1000, Json::array({{{"Group", 1}, {"BuildId", last - 1}}}));
        GlobalConfig::BuildHomePrescent = 100;
        Tap(std::string(kPage) + "/BuildBtn/BuildBtn01");
        ASSERT_TRUE(Seen("BuildHomeRewardPage"));
        // Ends the run while the panel is up, when the last step is built but its reward is still
        // unpaid.
        Kill();
    });
    Session([&] {
        // Start and not Open: Open would give the records again and replace what the killed run
        // left.
        Start();
        const Checked<Game_BuildCfg> row = houses.GetRewardCfgByGroup(1);
        const ItemId item = static_cast<ItemId>(row->rewardsID[0]);
        // Counted after loading and before Reopen, so the comparisons below measure just what this
        // visit pays.
        const int before = ItemController::instance().GetItemCount(item);
        Reopen();
        ASSERT_TRUE(Seen("BuildHomeRewardPage")) << "the finished cottage is celebrated again";
        driver->Wait(1);
        Tap(std::string(kPage) + "/BuildHomeRewardPage/RMaskBtn");
        Do("until UIRewardPage");
        EXPECT_EQ(ItemController::instance().GetItemCount(item), before + row->rewardsNumber[0]);
        Tap("UIRewardPage/Panel/Btn");
        Tap(std::string(kPage) + "/BackBtn");
        ASSERT_TRUE(driver->WaitUntil([] { return !Pages().IsShowView(kPage); }, 2));
        Reopen();
        // Leaves time for a second celebration to appear, as it would if the house still owed its
        // reward.
        driver->Wait(1.5);
        EXPECT_FALSE(Seen("BuildHomeRewardPage")) << "and paid only once";
        EXPECT_EQ(ItemController::instance().GetItemCount(item), before + row->rewardsNumber[0]);
    });
}

TEST_F(DecorationPage, TheArrowsBrowseEveryHouseAndQuickTapsKeepEachInOneSlot) {
    // Zero nuts bring the page up with its arrows, and with two houses finished the first
    // unfinished one is 3.
    Open(0, Finished(2));
    EXPECT_EQ(Shown(), 3);
    // There is no wait between these two taps, so the second can arrive while the carousel is
    // still sliding from the first.
    Tap(std::string(kPage) + "/NextBtn");
    Tap(std::string(kPage) + "/NextBtn");
    driver->Wait(1);
    const Ref<BuildHomeManager> scene = houses.BuildHomeManager();
    std::set<int> held;
    // A slot with no house is skipped. The second member of insert's result is false when another
    // slot already holds the same house.
    for (const Ref<BuildHomeItem>& slot : {scene->p_buildHomeItem, scene->c_buildHomeItem, scene->n_buildHomeItem}) {
        if (slot) EXPECT_TRUE(held.insert(slot->Group()).second) << "house " << slot->Group() << " twice";
    }
    // The quick taps may have moved the carousel by one house or two, so the loop walks on from
    // wherever it stands.
    while (Shown() < 5 && Seen("NextBtn")) {
        Tap(std::string(kPage) + "/NextBtn");
        driver->Wait(0.6);
    }
    EXPECT_EQ(Shown(), 5);
    EXPECT_FALSE(Seen("NextBtn")) << "the last house has nothing after it";
    // From house 5 the expected houses are 4, 3, 2 and 1, with 0.6 seconds for each slide.
    for (int back = 4; back >= 1; --back) {
        Tap(std::string(kPage) + "/LastBtn");
        driver->Wait(0.6);
        EXPECT_EQ(Shown(), back);
    }
    EXPECT_FALSE(Seen("LastBtn"));
    EXPECT_EQ(TextOf(std::string(kPage) + "/Title/titletest"), Localised(std::stoi(houses.GetCrueentCfg()->Name)));
}

}  // namespace

namespace {

// One held press has to build a complete house at the default share, which is why the wait allows
// 120 seconds. The carousel must then bring the next house by itself, since the loop expects
// Shown() to equal its counter.
TEST_F(DecorationPage, EveryHouseCanBeBuiltAndThenThePageLeavesWithNutsToSpare) {
    Open(20000);
    for (int house = 1; house <= 5; ++house) {
        SCOPED_TRACE(house);
        ASSERT_EQ(Shown(), house);
        driver->Press(Canvas::ScreenRect(*FindShown(std::string(kPage) + "/BuildBtn/BuildBtn01")).Center());
        ASSERT_TRUE(driver->WaitUntil([] { return Seen("BuildHomeRewardPage"); }, 120)) << "a hold finishes the house";
        // The finger is lifted while the panel is up, and the second that follows lets the panel
        // start to accept taps.
        driver->Release();
        driver->DeliverInput();
        driver->Wait(1);
        Tap(std::string(kPage) + "/BuildHomeRewardPage/RMaskBtn");
        Do("until UIRewardPage");
        Tap("UIRewardPage/Panel/Btn");
        driver->Wait(1);
    }
    EXPECT_TRUE(houses.IsUpgradeAll());
    EXPECT_EQ(Shown(), 5) << "after the last house the carousel stays";
    // Nuts are left over, so the page leaves because no step remains and not because the purse is
    // empty.
    EXPECT_GT(Nuts(), 0);
    EXPECT_TRUE(driver->WaitUntil([] { return !Pages().IsShowView(kPage); }, 3)) << "nothing is left to build";
    Reopen();
    EXPECT_TRUE(Seen("ComingBtn"));
}

TEST_F(DecorationPage, ARestartShowsTheHousesAsTheyWereLeft) {
    const std::filesystem::path seen = Scratch() / "before.json";
    Session([&] {
        Open(60);
        Hold("BuildBtn/BuildBtn01", 1.5);
        // Written before Kill, so the file holds the progress as it stood in memory at the end of
        // the run, and the second session can compare it with what loading gives back.
        WriteFile(seen, WriteJson(Saved<BuildHomeData>().ToJson()));
        Kill();
    });
    Session([&] {
        Start();
        Reopen();
        EXPECT_EQ(Saved<BuildHomeData>().ToJson(), ParseJson(ReadFile(seen)));
        const BuildHomeDataProess& cottage = Saved<BuildHomeData>()._buildHomeDataProesses.front();
        // A finished step or a part payment will do: BuildId 0 with CostMoney 12 gives 12, and
        // BuildId 1 with CostMoney 0 gives 1.
        EXPECT_GT(cottage.BuildId + cottage.CostMoney, 0) << "something was built before the restart";
        EXPECT_EQ(TextOf(std::string(kPage) + "/progressbg/nNumber"), std::to_string(Nuts()));
        const Ref<BuildHomeItem> shown = houses.currentHomeItem();
        // With BuildId 1, area 1 is active, area 2 is on show as the step being paid, and area 3
        // is still hidden.
        for (int step = 1; step <= cottage.BuildId; ++step) EXPECT_TRUE(shown->AreaOf(step)->node->IsActive()) << step;
        EXPECT_TRUE(shown->AreaOf(cottage.BuildId + 1)->IsOnShow) << "the step being paid shows";
        EXPECT_FALSE(shown->AreaOf(cottage.BuildId + 2)->node->IsActive());
    });
}

}  // namespace

namespace {

TEST_F(DecorationPage, TheDebugTapFinishesAHouseAtOnceAndMarksItsRewardWithoutGrantingIt) {
    Open(1000, Json::array({{{"Group", 1}, {"BuildId", LastStep(1) - 1}}}));
    GlobalConfig::BuildHomePrescent = 100;
    const ItemId item = static_cast<ItemId>(houses.GetRewardCfgByGroup(1)->rewardsID[0]);
    const int before = ItemController::instance().GetItemCount(item);
    // Calls the page's debug method directly. The panel is up at 0.05 seconds and gone at 0.25
    // without a tap, and house 2 is current by 0.85.
    Pages().GetUI<UIBuildHomePage>()->GMOnclickBuildBtn();
    driver->Wait(0.05);
    EXPECT_TRUE(Seen("BuildHomeRewardPage"));
    driver->Wait(0.2);
    EXPECT_FALSE(Seen("BuildHomeRewardPage")) << "the panel closes itself";
    EXPECT_EQ(Saved<BuildHomeData>()._buildHomeDataProesses[0].isGetReward, 1);
    EXPECT_EQ(ItemController::instance().GetItemCount(item), before);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIRewardPage));
    driver->Wait(0.6);
    EXPECT_EQ(Shown(), 2);
}

}  // namespace

namespace {

// After a built step only build taps wait: the back button and the back key still leave at once.
TEST_F(DecorationPage, TheWayOutStaysOpenWhileABuiltStepIsCelebrated) {
    // The two ways out run in separate sessions with newly given records, so the second does not
    // start from the step that the first one built.
    for (const char* leave : {"tap UIBuildHomePage/BackBtn", "back"}) {
        SCOPED_TRACE(leave);
        Session([&] {
            Open(200);
            GlobalConfig::BuildHomePrescent = 100;
            const int built = Saved<BuildHomeData>()._buildHomeDataProesses[0].BuildId;
            Do(std::string("tap ") + kPage + "/BuildBtn/BuildBtn01");
            ASSERT_EQ(Saved<BuildHomeData>()._buildHomeDataProesses[0].BuildId, built + 1) << "one tap builds a step";
            Do(leave);
            driver->Wait(0.4);
            EXPECT_FALSE(Pages().IsShowView(kPage));
        });
    }
}

// The last nut builds a step, and the player leaves at once and comes straight back: the page that would have left
// by itself a moment later belongs to the visit that has ended, and the new one stays.
TEST_F(DecorationPage, ComingBackRightAfterLeavingWithTheLastNutKeepsThePageOpen) {
    // Index 1 is step 1, after the ground. One nut of its cost is still open: at a cost of 20 that
    // means 19 on record and 1 in hand, so a single tap finishes the step and empties the purse.
    const int cost = Rows(1)[1]["enableCost"];
    Open(1, Json::array(
                {{{"Group", 1}, {"CostMoney", cost - 1}, {"BuildIdCostMoneyDic", {{"1", std::to_string(cost - 1)}}}}}));
    Do(std::string("tap ") + kPage + "/BuildBtn/BuildBtn01");
    ASSERT_EQ(Nuts(), 0);
    Do(std::string("tap ") + kPage + "/BackBtn");
    driver->Wait(0.4);
    ASSERT_FALSE(Pages().IsShowView(kPage));
    // Pushed directly, without Reopen, to be back before the first visit's own delayed leave would
    // have come.
    Pages().PushView(UIConfig::UIBuildHomePage);
    Do(fmt::format("until {}", kPage));
    // The hold test gives the page two seconds to leave by itself, so a leave carried over from
    // the first visit would show by now.
    driver->Wait(2);
    EXPECT_TRUE(Pages().IsShowView(kPage));
    EXPECT_TRUE(Seen("ContinueBtn"));
}

// The panel of a finished house holds the way out back until it is tapped away; then the page may be left before
// the reward comes, and the reward still comes.
TEST_F(DecorationPage, OnlyThePanelOfAFinishedHouseHoldsTheWayOutBack) {
    Open(1000, Json::array({{{"Group", 1}, {"BuildId", LastStep(1) - 1}}}));
    GlobalConfig::BuildHomePrescent = 100;
    const Checked<Game_BuildCfg> reward = houses.GetRewardCfgByGroup(1);
    const ItemId item = static_cast<ItemId>(reward->rewardsID[0]);
    const int before = ItemController::instance().GetItemCount(item);
    Do(std::string("tap ") + kPage + "/BuildBtn/BuildBtn01");
    ASSERT_TRUE(Seen("BuildHomeRewardPage"));
    // Sent within the panel's first second, so it neither closes the panel nor leaves the page.
    // After the waits of 0.5 and 0.6 seconds the next one comes at 1.1 seconds and is accepted.
    Do("back");
    driver->Wait(0.5);
    EXPECT_TRUE(Seen("BuildHomeRewardPage"));
    EXPECT_TRUE(Pages().IsShowView(kPage)) << "the panel covers the page";
    driver->Wait(0.6);
    Do("back");  // past its first second the back key taps the panel away
    ASSERT_FALSE(Seen("BuildHomeRewardPage"));
    // Leaves between the panel and the reward page, so the payment and the move to house 2 have to
    // go on without the decoration page.
    Do(std::string("tap ") + kPage + "/BackBtn");
    driver->Wait(0.5);
    EXPECT_FALSE(Pages().IsShowView(kPage));
    Do("until UIRewardPage");
    Tap("UIRewardPage/Panel/Btn");
    EXPECT_EQ(ItemController::instance().GetItemCount(item), before + reward->rewardsNumber[0]);
    driver->Wait(1);
    EXPECT_EQ(Shown(), 2) << "home shows the house that comes next";
    EXPECT_FALSE(Pages().IsShowView(kPage));
}

// An update may shorten a house. One saved beyond its new last step goes on finished, with its payments on record,
// pays its reward, and the next house is built.
TEST_F(DecorationPage, AHouseSavedAtAStepThatIsGoneGoesOnAtItsLastStep) {
    // With a last step of 10 this would save step 12 and twelve payments; loading must bring
    // BuildId back to 10 and still keep the twelve.
    const int last = LastStep(1), saved = last + 2;
    Json paid = Json::object();
    for (int step = 1; step <= saved; ++step) paid[std::to_string(step)] = "20";
    GiveRecord("PlayerSaveData", {{"level", 40}, {"itemDic", {{"6", 100}}}});
    GiveRecord("BuildHomeData",
               {{"_buildHomeDataProesses",
                 Json::array({{{"Group", 1}, {"BuildId", saved}, {"CostMoney", 5}, {"BuildIdCostMoneyDic", paid}}})}});
    Start();
    // The test calls Start itself instead of Open, so the error can be taken before the houses are
    // shown. ElementsAre with one matcher demands exactly one error.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr(fmt::format("house 1 is saved at step {}", saved))));
    houses.ShowHome();
    ASSERT_TRUE(driver->WaitUntil([&] { return houses.LoadFinish(); }, 5)) << "the houses load";
    // A reference and not a copy, because isGetReward is read through it after the reward is paid.
    // The list must not be resized in between.
    const BuildHomeDataProess& cottage = Saved<BuildHomeData>()._buildHomeDataProesses[0];
    EXPECT_EQ(cottage.BuildId, last);
    EXPECT_EQ(cottage.isComplete, 1);
    EXPECT_EQ(cottage.BuildIdCostMoneyDic.size(), static_cast<size_t>(saved)) << "every payment stays on record";

    Pages().PushView(UIConfig::UIBuildHomePage);
    Do(fmt::format("until {}", kPage));
    // The house is now finished but unpaid, so its panel opens without a build tap; 1.2 seconds
    // get past the time in which it ignores taps.
    driver->Wait(1.2);
    Tap(std::string(kPage) + "/BuildHomeRewardPage/RMaskBtn");
    Do("until UIRewardPage");
    Tap("UIRewardPage/Panel/Btn");
    EXPECT_EQ(cottage.isGetReward, 1);
    EXPECT_EQ(Shown(), 2);
    Hold("BuildBtn/BuildBtn01", 0.3);
    // Index 1 is house 2, which the given save did not list, so its entry was added by the game.
    EXPECT_GT(Saved<BuildHomeData>()._buildHomeDataProesses[1].CostMoney, 0) << "the next house is built";
    EXPECT_LT(Nuts(), 100);
}

}  // namespace
