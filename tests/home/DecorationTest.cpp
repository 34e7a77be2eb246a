/*
 * Checks the paying, reward and carousel rules by calling BuildHomeController directly, on a table
 * small enough to work the results out by hand. Show starts the game with its own table, swaps in
 * the small one and then loads the houses, so a new save lists five houses while the carousel ends
 * at the third. TapOnce makes one build payment and returns what the controller reported, which
 * the tests compare with the live progress entry, the item counts and the stored text.
 */
#include "engine/storage/Prefs.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/settings/GlobalConfig.h"
#include "home/decoration/BuildHomeController.h"
#include "home/scene/BuildHomeManager.h"
#include "support/GameTest.h"

namespace {

/// The decoration rules on a small table of three houses, drawn with the game's own house templates.
class Decoration : public GameTest {
protected:
    Decoration() {
        GiveRecord("PlayerSaveData", {{"level", 40}});
        // In house 1 the id is the step plus one, which the share test uses to look up a cost.
        // House 1 has a real reward, house 2 has a reward of [0] that counts as none, and house 3
        // has no reward fields.
        table.Load(ParseJson(R"([
            {"id": 1, "group": 1, "Name": "27001", "buildId": 0, "TemplateName": "Cottage", "ParentName": "Ground"},
            {"id": 2, "group": 1, "Name": "27001", "buildId": 1, "TemplateName": "Cottage", "ParentName": "Walls", "enableCost": 100},
            {"id": 3, "group": 1, "Name": "27001", "buildId": 2, "TemplateName": "Cottage", "ParentName": "Roof", "enableCost": 30},
            {"id": 4, "group": 1, "Name": "27001", "buildId": 3, "TemplateName": "Cottage", "ParentName": "Porch", "enableCost": 10,
             "rewardsID": [2, 3], "rewardsNumber": [1, 2]},
            {"id": 5, "group": 2, "Name": "27002", "buildId": 0, "TemplateName": "WindmillFarm", "ParentName": "Ground"},
            {"id": 6, "group": 2, "Name": "27002", "buildId": 1, "TemplateName": "WindmillFarm", "ParentName": "Tower", "enableCost": 20,
             "rewardsID": [0], "rewardsNumber": [0]},
            {"id": 7, "group": 3, "Name": "27003", "buildId": 0, "TemplateName": "Lighthouse", "ParentName": "Ground"},
            {"id": 8, "group": 3, "Name": "27003", "buildId": 1, "TemplateName": "Lighthouse", "ParentName": "Tower", "enableCost": 40}
        ])"));
    }
    ~Decoration() override { GlobalConfig::BuildHomePrescent = 5; }

    /// Starts the game on the small table, with the houses shown.
    void Show(const Json& progress = Json::array()) {
        if (!progress.empty()) GiveRecord("BuildHomeData", {{"_buildHomeDataProesses", progress}});
        Start();
        // Must come after Start, which reads the game's own table, and before ShowHome, so that
        // the scene is built from the small one.
        ConfigData::game_build = &table;
        controller.ShowHome();
        ASSERT_TRUE(driver->WaitUntil([&] { return controller.LoadFinish(); }));
        driver->Wait(0.2);
    }

    Ref<BuildHomeManager> scene() const { return controller.BuildHomeManager(); }
    // Returns a reference into the live progress, so assigning to it replaces the state of a house
    // in place.
    BuildHomeDataProess& entry(int group) { return controller.GetProgressByGroup(group); }
    static int Nuts() { return ItemController::instance().GetItemCount(ItemId::Nutsert); }
    // Moves the count by the difference: from 45 to 50 adds 5, from 50 to 0 uses 50, and an equal
    // count calls neither.
    static void SetNuts(int count) {
        const int owned = Nuts();
        if (count > owned) ItemController::instance().AddItem(ItemId::Nutsert, count - owned);
        if (count < owned) ItemController::instance().UseItem(ItemId::Nutsert, owned - count);
    }

    // Holds the four callback arguments so that one comparison covers them. Inside this fixture
    // the name hides the Tap helper that the page tests call.
    struct Tap {
        bool canUpgrade, ismax;
        int buildId;
        bool isCostSucess;
        bool operator==(const Tap&) const = default;
    };
    // The lambda writes to a local by reference, so the tests rely on CostCoin reporting before it
    // returns. Without a report the result would stay at false and 0.
    Tap TapOnce() {
        Tap reported{};
        controller.CostCoin([&](bool canUpgrade, bool ismax, int buildId, bool isCostSucess) {
            reported = {canUpgrade, ismax, buildId, isCostSucess};
        });
        return reported;
    }

    Game_BuildCfgReader table;
    BuildHomeController& controller = BuildHomeController::instance();
};

TEST_F(Decoration, ANewSaveHoldsEveryHouseInTableOrderAndBuildsTheFirst) {
    Show();
    std::vector<int> groups;
    for (const BuildHomeDataProess& each : controller.BuildHomeData->_buildHomeDataProesses) {
        groups.push_back(each.Group);
        EXPECT_EQ(each.BuildId, 0);
    }
    EXPECT_THAT(groups, testing::ElementsAre(1, 2, 3, 4, 5)) << "the game's own table is read at start-up";
    EXPECT_EQ(controller.GetCurrentProssGroup().Group, 1);
    EXPECT_TRUE(controller.IsUnlockByGroup(1));
    EXPECT_FALSE(controller.IsUnlockByGroup(2));
    EXPECT_FALSE(scene()->CheckLast());
}

TEST_F(Decoration, ATapPaysAShareOfTheStep) {
    // Five percent of 100 pays 5, and of 30 pays 1, as 1.5 is cut down. A share of 0 or of 200
    // pays 1, and 3 nuts in hand limit a payment of 5 to 3.
    struct Case {
        int prescent, step, owned, spent;
    };
    // Step 1 costs 100, step 2 costs 30.
    for (const Case& each : std::vector<Case>{{5, 1, 500, 5},
                                              {5, 2, 500, 1},
                                              {100, 1, 500, 100},
                                              {3, 1, 500, 3},
                                              {0, 1, 500, 1},
                                              {200, 1, 500, 1},
                                              {5, 1, 3, 3}}) {
        SCOPED_TRACE(fmt::format("{}% on step {} with {} nuts", each.prescent, each.step, each.owned));
        // The game starts on the first case only. Later cases overwrite house 1, whose omitted
        // fields take their defaults, so no payment carries over.
        if (!driver) Show();
        entry(1) = {.BuildId = each.step - 1, .Group = 1};
        GlobalConfig::BuildHomePrescent = each.prescent;
        SetNuts(each.owned);
        // A case finishes the step when it spends the full cost, as 100 of 100 does. CostMoney
        // then returns to 0 while the dictionary keeps "100" under step 1.
        const bool completes = each.spent == table.GetById(each.step + 1)->enableCost;
        // The extra parentheses keep the preprocessor from splitting the braces at their commas.
        EXPECT_EQ(TapOnce(), (Tap{completes, false, each.step, true}));
        EXPECT_EQ(Nuts(), each.owned - each.spent);
        EXPECT_EQ(completes ? 0 : each.spent, entry(1).CostMoney);
        EXPECT_EQ(entry(1).BuildIdCostMoneyDic.ValueOr(each.step, ""), std::to_string(each.spent));
    }
}

TEST_F(Decoration, ATapWithoutNutsSpendsNothingAndStillBounces) {
    Show();
    SetNuts(0);
    EXPECT_EQ(TapOnce(), (Tap{false, false, 1, false}));
    driver->Wait(0.03);
    // Read 0.03 seconds after the tap, while the bounce still has the area enlarged.
    EXPECT_TRUE(controller.GetOnUpgradeBildHomeArea()->buildObjAndTXs.front()->node->LocalScale().x > 1);
    EXPECT_EQ(entry(1).CostMoney, 0);
    EXPECT_TRUE(entry(1).BuildIdCostMoneyDic.empty());
}

TEST_F(Decoration, APartialPaymentIsSavedWithTheNutsThatItCost) {
    Show();
    SetNuts(50);
    TapOnce();
    // Five percent of 100 takes 5 of the 50 nuts. The two stored records have to agree on 5 paid
    // and 45 left, or a restart would lose nuts or give them back.
    driver->Wait(0.1);
    const Json stored = ParseJson(Prefs::GetString("BuildHomeData0"));
    EXPECT_EQ(stored["_buildHomeDataProesses"][0]["CostMoney"], 5);
    EXPECT_EQ(stored["_buildHomeDataProesses"][0]["BuildIdCostMoneyDic"]["1"], "5");
    EXPECT_EQ(ParseJson(Prefs::GetString("PlayerSaveData0"))["itemDic"]["6"], 45);
}

TEST_F(Decoration, TheLastStepFinishesTheHouseAndOpensTheNext) {
    Show(Json::array({{{"Group", 1}, {"BuildId", 2}}}));
    GlobalConfig::BuildHomePrescent = 100;
    SetNuts(10);
    // Taken before the tap, so the same object is seen to change when house 2 unlocks; the
    // carousel does not move in this test.
    const Ref<BuildHomeItem> next = scene()->n_buildHomeItem;
    ASSERT_FALSE(next->AreaOf(1)->IsOnShow) << "a house that may not be built yet shows only its ground";
    EXPECT_EQ(TapOnce(), (Tap{true, true, 3, true}));
    EXPECT_EQ(entry(1).BuildId, 3);
    EXPECT_EQ(entry(1).isComplete, 1);
    EXPECT_EQ(entry(1).CostMoney, 0);
    EXPECT_EQ(entry(1).BuildIdCostMoneyDic.ValueOr(3, ""), "10");
    EXPECT_EQ(controller.GetCurrentProssGroup().Group, 2);
    EXPECT_TRUE(next->AreaOf(1)->IsOnShow);
    EXPECT_TRUE(next->AreaOf(1)->node->IsActive());
    // The shown house is still 1 although the current one is 2. Its next step would be 4, past the
    // last, so the tap reports 4 with nothing paid.
    EXPECT_EQ(TapOnce(), (Tap{false, false, 4, false})) << "nothing is left to pay on the shown house";
    EXPECT_FALSE(controller.IsUpgradeAll());
}

TEST_F(Decoration, AHouseRewardIsPaidOnceAndOnlyForAFinishedHouse) {
    Show(Json::array({{{"Group", 1}, {"BuildId", 3}, {"isComplete", 1}},
                      {{"Group", 2}, {"BuildId", 1}, {"isComplete", 1}},
                      {{"Group", 3}}}));
    const int holes = ItemController::instance().GetItemCount(ItemId::AddSpareItem);
    EXPECT_EQ(controller.GetOwedRewardGroup(), 1) << "as after a quit during the celebration";
    int closed = 0;
    // With nothing owed the callback runs at once, so a caller can go on in the same way with or
    // without a reward.
    controller.GetReward(3, [&] { ++closed; });
    EXPECT_EQ(closed, 1) << "an unfinished house owes nothing";
    controller.GetReward(2, [&] { ++closed; });
    EXPECT_EQ(closed, 2) << "a reward of [0] is none";
    EXPECT_EQ(entry(2).isGetReward, 0);

    // The counter rises by one over these two calls: the first pays and has not called back yet,
    // while the second finds the reward taken and calls back at once.
    controller.GetReward(1, [&] { ++closed; });
    controller.GetReward(1, [&] { ++closed; });
    EXPECT_EQ(closed, 3) << "the second call finds nothing owed";
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::AddSpareItem), holes + 1);
    EXPECT_EQ(entry(1).isGetReward, 1);
    EXPECT_EQ(controller.GetOwedRewardGroup(), 0);
    ASSERT_TRUE(driver->WaitUntil([] { return Pages().IsShowView(UIConfig::UIRewardPage); }));
}

TEST_F(Decoration, TheCarouselNeverPutsOneHouseInTwoSlots) {
    Show(Json::array({{{"Group", 1}, {"BuildId", 3}, {"isComplete", 1}}}));
    EXPECT_EQ(scene()->c_buildHomeItem->Group(), 2) << "the current house is the first unfinished one";
    const auto slots = [&] {
        // An empty slot reads as 0, a number that no house uses.
        return std::vector<int>{scene()->p_buildHomeItem ? scene()->p_buildHomeItem->Group() : 0,
                                scene()->c_buildHomeItem ? scene()->c_buildHomeItem->Group() : 0,
                                scene()->n_buildHomeItem ? scene()->n_buildHomeItem->Group() : 0};
    };
    // From slots 1, 2, 3 the first call gives 2, 3, 0, and the second changes nothing because no
    // house follows 3.
    controller.OnclickNext();
    controller.OnclickNext();
    EXPECT_THAT(slots(), testing::ElementsAre(2, 3, 0));
    EXPECT_FALSE(controller.CheckNext()) << "house 3 is the last";
    driver->Wait(1);
    // With no waits in between, these calls go from 3 to 2, from 2 to 1 and back to 2.
    controller.OnclickLast();
    controller.OnclickLast();
    controller.OnclickNext();
    EXPECT_THAT(slots(), testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(scene()->BuildHomeItems.size(), 3u) << "houses come back from the pool";

    // House 1 has nothing before it, so its first slot is empty. The jump after it returns to 2,
    // the first unfinished house.
    controller.JumpByGroup(1);
    EXPECT_THAT(slots(), testing::ElementsAre(0, 1, 2));
    controller.JumpCurrentProssGroup();
    EXPECT_THAT(slots(), testing::ElementsAre(1, 2, 3));
}

TEST_F(Decoration, ATapFliesTwoCoinsThatComeBackAndTheHouseSwingsWhenLeftAlone) {
    Show();
    SetNuts(50);
    TapOnce();
    // Half a second in, both coins are out of the pool; at 1.1 seconds they are back in it and
    // inactive.
    driver->Wait(0.5);
    const Ref<Node> coins = scene()->CoinPool;
    EXPECT_EQ(coins->ChildCount(), 0) << "in flight";
    driver->Wait(0.6);
    EXPECT_EQ(coins->ChildCount(), 2);
    EXPECT_FALSE(coins->Child(0)->IsActive());

    driver->Wait(3.5);
    // The remainder folds the angle to at most 180 on either side of 0, so 350 reads as -10. The
    // bound of 10.01 leaves room for rounding.
    const float swung = std::remainder(scene()->Current->LocalEuler().y, 360.0f);
    EXPECT_NE(swung, 0);
    EXPECT_LE(std::abs(swung), 10.01f);
}

}  // namespace
