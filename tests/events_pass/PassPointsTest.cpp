/*
 * Tests the rules of PassController without the real pass page: spending points, claiming rewards,
 * opening the premium track and paying the bank. The tests write the starting state straight into
 * the live save data, call the controller, let frames pass and then compare the data, the item
 * counts and the tracked events. Where points are spent, FakePage takes the place of the page and
 * notes the calls it receives, so their order can be checked. The controller's work runs as tasks
 * over several frames, so results that need a frame are read only after a wait.
 */
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "events_pass/pass/PassController.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/settings/BMSConfig.h"
#include "foundation/tables/ConfigData.h"
#include "support/GameTest.h"
#include "ui/pages/UIManager.h"

namespace {

using PassPoints = GameTest;

PassController& Pass() { return PassController::instance(); }
// Returns the live record by reference, so a write through it takes effect in the controller at
// once.
PassData& Data() { return Pass().passData(); }

/// Stands in for the pass page: each animation takes a frame, and what is asked of it is noted.
class FakePage : public IPassLevelUpView {
public:
    // Noted as true when a spending begins and false when it ends.
    void OnAnimPlay(bool on) override { covered.push_back(on); }
    Task PlayAddProgressAnim(PassProgress progress, int rate) override {
        // Noted before the task gives up the frame, so the lists keep the order of the calls even
        // while an animation is pending.
        filled.emplace_back(progress.Level, rate);
        co_await NextFrame();
    }
    Task PlayUpgrateAnim(int level, int) override {
        upgrades.push_back(level);
        co_await NextFrame();
    }
    Task ScrollDownOrUp() override { co_await NextFrame(); }

    std::vector<bool> covered;
    std::vector<std::pair<int, int>> filled;
    std::vector<int> upgrades;
};

void StartCycle() {
    // Clearing the state first lets a test begin a new cycle while one is already running.
    Data().PassState = PassState::None;
    Pass().ActivatePassEvent();
}

int Count(const std::vector<std::pair<std::string, Json>>& tracked, const std::string& name) {
    return static_cast<int>(std::ranges::count(tracked, name, &std::pair<std::string, Json>::first));
}

// Levels 1 to 3 take two points each: seven points fill three levels one after another and leave one in the fourth.
TEST_F(PassPoints, StagedPointsFillLevelByLevelAndASecondSpendingWaits) {
    Start();
    StartCycle();
    // Written directly rather than through AddStagingProgress, which would fill the bank as well.
    Data().StagingProgress() = 7;
    std::vector<int> announced;
    Bus().Register(EventID_Pass_Upgrate, &self, [&](const Payload& level) { announced.push_back(level.As<int>()); });
    BMSConfig::data.LOGLEVEL = static_cast<int>(LogLevel::Warning);
    std::vector<std::string> told;
    Log::Listen(self.WhileAlive([&](Log::Severity, const std::string& line) {
        if (line.find("升") != std::string::npos) told.push_back(line);
    }));
    FakePage page, other;
    // Run carries the first task up to its first pause, so the second already finds a spending
    // under way and leaves its page untouched.
    self.Run(Pass().CostStagintProgress(&page));
    self.Run(Pass().CostStagintProgress(&other));
    EXPECT_TRUE(Pass().IsLevelingUp());
    driver->Wait(0.5);

    EXPECT_TRUE(other.covered.empty()) << "one spending at a time";
    // Pairs of level and points reached in it: 7 - 2 - 2 - 2 leaves 1, so levels 1 to 3 fill to 2
    // and level 4 stops at 1.
    EXPECT_EQ(page.filled, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {3, 2}, {4, 1}}));
    EXPECT_EQ(page.upgrades, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(page.covered, (std::vector<bool>{true, false}));
    // The event carries the level just reached, while the page is given the level just completed,
    // hence 2, 3, 4 against 1, 2, 3.
    EXPECT_EQ(announced, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Data().Level, 4);
    EXPECT_EQ(Pass().GetCurrentProgress()->RateProgress, 1);
    EXPECT_EQ(Data().StagingProgress(), 0);
    EXPECT_EQ(Count(Tracked(), "Passport"), 3);
    // Two lines for each of the three completed levels, then one for the level that the last point
    // could not fill.
    EXPECT_EQ(told, (std::vector<std::string>{"升级了当前等级是2", "直接给我升满", "升级了当前等级是3", "直接给我升满",
                                              "升级了当前等级是4", "直接给我升满", "升不满"}));
}

// Each finished level takes its points off the stored counter in the same save.
TEST_F(PassPoints, AStepSavesItsLevelAndItsSpentPointsTogether) {
    Start();
    StartCycle();
    Data().StagingProgress() = 5;
    FakePage page;
    self.Run(Pass().CostStagintProgress(&page));
    // Stops after the first level, while points are still waiting, to see what is stored midway: 5
    // - 2 = 3 points and level 2.
    driver->WaitUntil([&] { return page.upgrades.size() == 1; });
    driver->Frame();
    const Json stored = Json::parse(Prefs::GetString("PassData0"));
    EXPECT_EQ(stored["Level"], 2);
    EXPECT_EQ(stored["StagingProgressDic"]["1"], 3);
    // The task still holds a pointer to the local page, so the spending is left to finish before
    // the page goes out of scope.
    driver->Wait(0.5);
}

TEST_F(PassPoints, PointsBeyondTheTopLevelAreDroppedButBanked) {
    Start();
    StartCycle();
    Data().Level = 30;
    // Adds the 20 points to both the waiting counter and the bank; the spending clears only the
    // counter.
    Pass().AddStagingProgress(20);
    FakePage page;
    int told = 0;
    Pass().OnRealProgressChange.Add(&self, [&] { ++told; });
    self.Run(Pass().CostStagintProgress(&page));
    driver->Wait(0.5);
    // The listener refers to a local counter, so it is removed before the test ends.
    Pass().OnRealProgressChange.Remove(&self);
    EXPECT_EQ(page.covered, (std::vector<bool>{true, false, false})) << "the full top level ends the spending";
    EXPECT_EQ(told, 2);
    EXPECT_EQ(Data().Level, 30);
    EXPECT_TRUE(Pass().GetProgressByStep(1, 30).IsFinish);
    EXPECT_TRUE(Pass().CheckIsMaxLevel());
    EXPECT_EQ(Data().StagingProgress(), 0);
    EXPECT_EQ(Data().BankProgress(), 20);
    EXPECT_EQ(Count(Tracked(), "Passport"), 1) << "the top level is announced once";
}

// On the first theme's free track the starting gift and level 1 give nuts, level 2 coins and level 3 a prop.
TEST_F(PassPoints, AClaimSumsLikeItemsMarksThemAtOnceAndCallsBackOnClose) {
    Start();
    StartCycle();
    // Levels are finished by hand, with no points spent. The starting gift, level 0, needs no such
    // mark.
    for (int level : {1, 2, 3}) Pass().GetProgressByStep(1, level).IsFinish = true;
    const int nuts = ItemController::instance().GetItemCount(ItemId::Nutsert);
    int calledBack = 0;
    Pass().GetAllReward([&] { ++calledBack; }, true);
    EXPECT_TRUE(Pass().GetProgressByStep(1, 3).IsNGetReward) << "marked in the save of the grant";
    EXPECT_FALSE(Pass().GetProgressByStep(1, 3).IsHGetReward);
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::Nutsert), nuts + 30 + 22);
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::BreakItem), 1);
    // The nuts of two levels are summed into one grant, but the claim is still tracked once for
    // each level, 0 to 3.
    EXPECT_EQ(Count(Tracked(), "Pass_reward_claim"), 4);
    driver->WaitUntil([] { return Pages().IsShowView(UIConfig::UIRewardPage); });
    EXPECT_EQ(calledBack, 0);
    Pages().GetUI(UIConfig::UIRewardPage)->Close();
    driver->Wait(0.1);
    EXPECT_EQ(calledBack, 1);

    Pass().GetAllReward([&] { ++calledBack; }, true);
    driver->Wait(0.5);
    EXPECT_EQ(calledBack, 1) << "nothing left to claim, no call";
    // The premium halves are still unclaimed, but without a pass they do not count.
    EXPECT_EQ(Pass().GetAllCanGetRewardCount(), 0);
}

TEST_F(PassPoints, TheShopsPassRowsOpenThePremiumTrackUntilTheNextCycle) {
    Start();
    StartCycle();
    EXPECT_TRUE(Pass().IsHasNotBuyPass());
    Game_ShopCfg other, high;
    other.id = 10004;
    high.id = PassController::kHighPassShopId;
    // Neither a shop row that is not a pass nor a bare number in place of a row may open the
    // premium track.
    Bus().Publish(Shop_BuyCharge, Checked<const Game_ShopCfg>(&other));
    Bus().Publish(Shop_BuyCharge, 10002);
    driver->Frame();
    EXPECT_FALSE(Pass().IsPremiumOpen());
    Bus().Publish(Shop_BuyCharge, Checked<const Game_ShopCfg>(&high));
    driver->Frame();
    EXPECT_TRUE(Pass().IsByPassHeightAndActivatePass());
    EXPECT_FALSE(Pass().IsByPassAndActivatePass());
    EXPECT_EQ(Pass().GetAllCanGetRewardCount(), 2) << "both halves of the starting gift";
    StartCycle();
    EXPECT_FALSE(Pass().IsPremiumOpen());
}

// The bank unit is 10 points and each unit pays 50 cards, from the first whole unit on, as the bank row shows them.
// During the pause it pays the theme that has just ended.
TEST_F(PassPoints, TheBankPaysWholeUnitsOfTheEndedThemeAfterABoughtCycle) {
    Start();
    struct Case {
        int bank;
        int cards;
    };
    // 25 points make two whole units, 2 * 50 = 100 cards, and the 5 left over are cleared with the
    // rest. 9 points make no unit, so nothing is paid and the 9 stay in the bank.
    for (const Case& c : std::vector<Case>{{25, 100}, {10, 50}, {9, 0}}) {
        SCOPED_TRACE(c.bank);
        Data().PassState = PassState::InBooking;
        // During the pause Theme already names the coming theme, so the one that has ended is 1.
        Data().Theme = 2;
        Data().IsBuyPass = true;
        Data().BankDic[1] = c.bank;
        Data().BankDic[2] = 4;
        const int before = ItemController::instance().GetItemCount(ItemId::UniversalCard);
        EXPECT_EQ(Pass().BankTheme(), 1);
        EXPECT_EQ(Pass().GetBankCoin(), c.cards) << "what the bank row shows";
        bool done = false;
        self.Run([&]() -> Task {
            co_await Pass().CheckBankReward();
            done = true;
        });
        // A reward page opens only when something is paid, and it is closed before the task is
        // expected to be done.
        if (c.cards > 0) {
            driver->WaitUntil([] { return Pages().IsShowView(UIConfig::UIRewardPage); });
            Pages().GetUI(UIConfig::UIRewardPage)->Close();
        }
        driver->Wait(0.1);
        EXPECT_TRUE(done);
        EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::UniversalCard), before + c.cards);
        EXPECT_EQ(Data().BankDic[1], c.cards > 0 ? 0 : c.bank);
        EXPECT_EQ(Data().BankDic[2], 4) << "the next theme keeps its own";
    }
    // The state and theme are still those of the last case, so only the missing purchase holds
    // back the three units that 30 points would pay.
    Data().IsBuyPass = false;
    Data().BankDic[1] = 30;
    self.Run(Pass().CheckBankReward());
    driver->Wait(0.1);
    EXPECT_EQ(Data().BankDic[1], 30) << "an unbought cycle pays nothing";
}

}  // namespace
