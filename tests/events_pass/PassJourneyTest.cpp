#include <cstdlib>
#include <ctime>

#include "engine/canvas/Canvas.h"
#include "events_pass/pass/PassController.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/tables/ConfigData.h"
#include "shop/purchase/ShopController.h"
#include "support/GameTest.h"

namespace {

constexpr int kDay = 86400;
/// Past the pass's unlock, before the race invites, with the houses' tutorial done.
constexpr int kLevel = 7;
constexpr int kNuts = 100;
constexpr const char* kRows = "UIPassPage/Content/ScrollViewMY/Viewport/Content";

PassController& Pass() { return PassController::instance(); }
PassData& Data() { return Pass().passData(); }
int Count(ItemId item) { return ItemController::instance().GetItemCount(item); }

/// The pass as a player meets it: from the home page, by taps, over the game's own clock.
class PassJourney : public GameTest {
protected:
    void SetUp() override {
        setenv("TZ", "UTC0", 1);
        tzset();
        GiveRecord("PlayerSaveData", {{"level", kLevel},
                                      {"itemDic", {{"6", kNuts}}},
                                      {"guideDic", {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}}}});
    }
    void StartAtHome() {
        Start();
        ReachHomeWithNothingOverIt(2);
    }
    static bool Shown(const std::string& page) { return Pages().IsShowView(page); }
    static bool PassButtonShows() {
        const Ref<Node> button = FindShown("UIHomePage/LeftTop")->Find("HomePassBtn");
        return button && button->IsActiveInHierarchy();
    }
    /// Opens the pass page from home, and waits until the waiting points are spent.
    void OpenThePass() {
        Tap("UIHomePage/LeftTop/HomePassBtn/Tile");
        Do("until UIPassPage");
        ASSERT_TRUE(driver->WaitUntil([] { return !Pass().IsLevelingUp(); }, 60));
        driver->Wait(1);
    }
    /// Taps the first claim button in sight on a track, and closes what it brought.
    void ClaimTrack(const char* cell) {
        Ref<Node> button;
        for (const Ref<Node>& row : FindShown(kRows)->Children()) {
            const Ref<Node> found = row->Find(fmt::format("Body/{}/State/Button", cell));
            if (found && found->IsActiveInHierarchy()) button = found;
        }
        ASSERT_TRUE(button) << "a claim button on the " << cell << " track";
        Click(Canvas::ScreenRect(*button).Center());
        Do("until UIRewardPage");
        Tap("UIRewardPage/Panel/Btn");
        driver->Wait(1.5);
    }
    static int Claimed(bool free) {
        int claimed = 0;
        for (const PassProgress* progress : Pass().GetAllProgressByTheme()) {
            claimed += free ? progress->IsNGetReward : progress->IsHGetReward;
        }
        return claimed;
    }
    static int Finished() {
        int finished = 0;
        for (const PassProgress* progress : Pass().GetAllProgressByTheme()) finished += progress->IsFinish;
        return finished;
    }
};

// One cycle from start to end: the first win starts it, the pass page spends the points, both tracks are claimed, the
// pass is bought, the cycle ends into its booking day, the bank pays on the next visit home, and a day later the
// second theme begins.
TEST_F(PassJourney, AWholeCycleByTaps) {
    StartAtHome();
    EXPECT_FALSE(PassButtonShows()) << "no cycle has started yet";
    WinALevelAndGoHome();
    CloseTheWeeklyTasksIfShown();
    ASSERT_EQ(Data().PassState, PassState::Activated);
    driver->Wait(1.5);
    EXPECT_TRUE(PassButtonShows());

    // Twelve more wins' worth of points, on top of the one just won.
    Pass().AddStagingProgress(12);
    Tracked();
    OpenThePass();
    EXPECT_GT(Data().Level, 4);
    EXPECT_EQ(Data().StagingProgress(), 0);
    int levelUps = 0;
    for (const auto& [name, properties] : Tracked()) levelUps += name == "Passport";
    EXPECT_EQ(levelUps, Data().Level - 1) << "one for each level completed";

    ClaimTrack("Free");
    EXPECT_EQ(Claimed(true), Finished()) << "one tap claims every finished level's free reward";
    EXPECT_GT(Count(ItemId::Nutsert), kNuts);
    EXPECT_EQ(Claimed(false), 0);

    Tap("UIPassPage/Content/TitleImage4/Activate");
    Do("until UIPassShopPage2");
    EXPECT_EQ(TextOf("UIPassShopPage2/Panel/BuyBtn/BuyBtnText"), "$4.99");
    Tap("UIPassShopPage2/Panel/BuyBtn");
    driver->Wait(3);
    EXPECT_FALSE(Shown("UIPassShopPage2"));
    EXPECT_TRUE(Data().IsBuyPass);
    EXPECT_FALSE(FindShown("UIPassPage/Content/TitleImage4")->Find("Activate")->IsActiveInHierarchy());
    ClaimTrack("Premium");
    EXPECT_EQ(Claimed(false), Finished());
    Tap("UIPassPage/Content/closeBtn");
    driver->Wait(1);

    const int bank = Data().BankDic.ValueOr(1, 0);
    ASSERT_GT(bank, 10) << "enough for one unit of the bank";
    Do(fmt::format("clock {}", 14 * kDay));
    driver->Wait(2);
    EXPECT_EQ(Data().PassState, PassState::InBooking);
    EXPECT_EQ(Data().Theme, 2);
    EXPECT_FALSE(PassButtonShows());

    const int cards = Count(ItemId::UniversalCard);
    WinALevelAndGoHome();
    CloseTheWeeklyTasksIfShown();
    Do("until UIRewardPage");
    EXPECT_EQ(Count(ItemId::UniversalCard), cards + bank / 10 * 50) << "the first theme's bank pays";
    EXPECT_EQ(Data().BankDic.ValueOr(1, 0), 0);
    EXPECT_EQ(Data().BankDic.ValueOr(2, 0), 1) << "the booking day's win goes to the next theme";
    Tap("UIRewardPage/Panel/Btn");

    Do(fmt::format("clock {}", kDay));
    driver->Wait(2);
    EXPECT_EQ(Data().PassState, PassState::Activated);
    EXPECT_FALSE(Data().IsBuyPass);
    EXPECT_TRUE(PassButtonShows());
    EXPECT_TRUE(FindShown("UIHomePage/LeftTop/HomePassBtn/Tile/Thems/Theme2")->IsActiveInHierarchy());
}

// The first visit of a cycle shows the pass and explains it; the visits after it do not.
TEST_F(PassJourney, TheIntroductionShowsOnceInACycle) {
    Session([&] {
        StartAtHome();
        WinALevelAndGoHome();
        CloseTheWeeklyTasksIfShown();
    });
    Session([&] {
        Start();
        Do("until UIPassTipsPage");
        EXPECT_TRUE(Shown("UIPassPage"));
        Tap("UIPassTipsPage/ContinueBtn");  // shows every step at once
        Tap("UIPassTipsPage/ContinueBtn");
        Do("wait 0.5");
        Tap("UIPassPage/Content/closeBtn");
        driver->Wait(1);
        EXPECT_TRUE(Data().IsShowTips);
    });
    StartAtHome();
    driver->Wait(3);
    EXPECT_FALSE(Shown("UIPassPage"));
}

/// Kills the game this many frames after a claim starts: before its save, just after it, and with its display open.
class PassKill : public PassJourney, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(FramesBeforeTheKill, PassKill, testing::Values(0, 1, 90));

// A claim grants its items and marks them claimed in one save: a kill before that save loses neither, and a kill
// after it keeps both, so the next claim pays only what is left.
TEST_P(PassKill, AKillAtAnyPointOfAClaimPaysItOnce) {
    const int framesBeforeTheKill = GetParam();
    const auto nutsOfTheGift = [] { return ConfigData::game_pass->GetCfgByThemIdAndLevel(1, 0)->NRewardAmount[0]; };
    {
        Session([&] {
            Start();
            Pass().ActivatePassEvent();
            Frames(2);
            Pass().GetAllReward(nullptr, true);
            Frames(framesBeforeTheKill);
            Kill();
        });
        Session([&] {
            Start();
            const bool paid = Pass().GetProgressByStep(1, 0).IsNGetReward;
            EXPECT_EQ(paid, framesBeforeTheKill > 0);
            EXPECT_EQ(Count(ItemId::Nutsert), kNuts + (paid ? nutsOfTheGift() : 0));
            Pass().GetAllReward(nullptr, true);
            Frames(2);
            EXPECT_EQ(Count(ItemId::Nutsert), kNuts + nutsOfTheGift()) << "paid once in all";
        });
    }
}

// The bank empties in the save that pays it, so a kill on either side of that save pays it once.
TEST_P(PassKill, AKillAtAnyPointOfTheBankPaysItOnce) {
    const int framesBeforeTheKill = GetParam();
    {
        Session([&] {
            Start();
            Pass().ActivatePassEvent();
            Pass().MarkBuyPass();
            Pass().AddStagingProgress(25);
            Pass().ResetPassCycle();
            Pass().SchedulePassForNextDay();
            Pass().SwitchToNextTheme();
            Frames(2);
            Tasks::Start(&Pass(), [] { return Pass().CheckBankReward(); });
            Frames(framesBeforeTheKill);
            Kill();
        });
        // The home page's visit pays a bank that is still due.
        Session([&] {
            Start();
            Do("until UIHomePage");
            driver->Wait(2);
            if (Pages().IsShowView(UIConfig::UIRewardPage)) Tap("UIRewardPage/Panel/Btn");
            Tasks::Start(&Pass(), [] { return Pass().CheckBankReward(); });
            Frames(2);
            EXPECT_EQ(Count(ItemId::UniversalCard), 100) << "two units of fifty, once";
            EXPECT_EQ(Data().BankDic.ValueOr(1, 0), 0);
        });
    }
}

/// Kills the game this many frames after the pass is bought from the store.
class PassPurchaseKill : public PassJourney, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(FramesBeforeTheKill, PassPurchaseKill, testing::Values(0, 1, 2, 3, 5, 30));

// The store's grant and the pass that it opens are saved together: after a kill the pass is held exactly when the shop
// has booked its purchase.
TEST_P(PassPurchaseKill, ABoughtPassIsHeldWhateverTheKill) {
    const int framesBeforeTheKill = GetParam();
    Session([&] {
        Start();
        Do("until UIHomePage");
        ShopController::instance().Buy(*ConfigData::game_shop->GetById(PassController::kBasicPassShopId), nullptr,
                                       "Pass");
        Frames(framesBeforeTheKill);
        Kill();
    });
    Start();
    const bool booked = ShopController::instance().Data().orderList.contains(PassController::kBasicPassShopId);
    EXPECT_EQ(Data().IsBuyPass, booked);
    if (framesBeforeTheKill >= 30) EXPECT_TRUE(booked) << "the store has answered by then";
}

}  // namespace
