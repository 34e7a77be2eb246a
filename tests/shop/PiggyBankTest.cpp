/*
 * Checks the piggy bank from its first coins to its reset. New coins are held in CacheProcess
 * until the page has counted them into CurProcess, and the bank is full once the two together
 * reach ten. Buying it takes ten coins and marks it bought until midnight, while a full bank left
 * unbought empties after three days. The tests prepare these states through saved records and move
 * the game's clock instead of waiting.
 */
#include "engine/canvas/Image.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/time/TimerUtil.h"
#include "gameplay/level/loading/LevelStage.h"
#include "shop/OffersTest.h"
#include "shop/deposit/DepositController.h"
#include "shop/deposit/UIDepositPage.h"
#include "shop/purchase/ShopController.h"

namespace {

constexpr int64_t kNoon = 1'700'049'600;  // the tests' Wednesday
constexpr const char* kCollect = "UIDepositPage/Panel/CollectBtn/Purchase_Btn";

/// The piggy bank of the shipped tables: ten coins fill it.
class PiggyBank : public OffersTest {
protected:
    // A reference to the live data, so a value needed for a later comparison must be copied out
    // first.
    static const PiggyBankData& Bank() { return DepositController::instance().data(); }
    static int Held(ItemId item) { return ItemController::instance().GetItemCount(item); }
    // The track type comes back as show_type in the Pig_Popup_show event. The callback runs when
    // the page closes and may be left out.
    void Open(int trackType, Action closed = nullptr) {
        UIDepositPageVo vo;
        vo.openTrackEvent = trackType;
        vo.OnClosed = std::move(closed);
        Pages().PushView(UIConfig::UIDepositPage, vo);
        Do("until UIDepositPage");
        Wait(0.4);  // it grows in
    }
    static bool Shown(const std::string& path) {
        return Pages().GetUI(UIConfig::UIDepositPage)->node->Find("Panel/" + path)->IsActiveInHierarchy();
    }
    static float Fill() {
        return Pages().GetUI(UIConfig::UIDepositPage)->node->Get<Image>("Panel/Progesss/ProgesssVal")->fillAmount;
    }
    std::string Count() const { return TextOf("UIDepositPage/Panel/Progesss/val"); }
};

TEST_F(PiggyBank, AWinFillsItAndItsThreeDaysStartOnlyOnce) {
    GiveRecord("PiggyBankData", {{"CurProcess", 9}});
    Start();
    Do("until UIGamePage");
    Wait(3.5);
    WinTheLevel();
    // The win's coin is only cached, yet the bank counts as full: 9 held + 1 cached = 10.
    EXPECT_EQ(Bank().CacheProcess, 1);
    EXPECT_TRUE(Bank().IsFull);
    const int64_t clears = Bank().FullClearTime;
    // 259,200 seconds are three days. The tolerance of 2 covers the time that passes between the
    // win and this line.
    EXPECT_NEAR(static_cast<double>(clears), static_cast<double>(TimerUtil::GetTimeStamp() + 259'200), 2);

    // Coins keep coming, and the three days stay where they began.
    Do("clock 3600");
    ItemController::instance().AddItem(ItemId::Pigge, 2);
    EXPECT_EQ(Bank().CacheProcess, 3);
    EXPECT_EQ(Bank().FullClearTime, clears);
}

TEST_F(PiggyBank, ThePageCountsUpTheNewCoinsAndThenHoldsThem) {
    GiveRecord("PiggyBankData", {{"CurProcess", 3}, {"CacheProcess", 4}});
    Start();
    int closed = 0;
    Open(1, [&] { ++closed; });
    Wait(1);
    // stoi stops at the slash, so "5/10" reads as 5. The count runs from 3 to 3 + 4 = 7, and
    // halfway it must lie strictly between them.
    const int midway = std::stoi(Count());
    EXPECT_GT(midway, 3);
    EXPECT_LT(midway, 7);
    EXPECT_GT(Fill(), 0.3f);
    EXPECT_LT(Fill(), 0.7f);
    EXPECT_EQ(Bank().CacheProcess, 4) << "counted, but not yet held";
    // Lets the count finish; only then do the four cached coins move over to CurProcess.
    Wait(1.2);
    EXPECT_EQ(Count(), "7/10");
    EXPECT_FLOAT_EQ(Fill(), 0.7f);
    EXPECT_EQ(Bank().CurProcess, 7);
    EXPECT_EQ(Bank().CacheProcess, 0);
    // Short of its target it cannot be bought.
    EXPECT_TRUE(Shown("imgBreakIt"));
    EXPECT_FALSE(Shown("CollectBtn"));
    EXPECT_FALSE(Shown("FullTimebotton"));

    Tap("UIDepositPage/Panel/closeBtn");
    EXPECT_EQ(closed, 1) << "the home page goes on";
    Open(0);
    EXPECT_EQ(Count(), "7/10") << "nothing new to count";
    Tap("UIDepositPage/Panel/closeBtn");
    EXPECT_EQ(closed, 1) << "an open from the button has no one to tell";

    std::vector<Json> shows;
    for (const auto& [name, properties] : Tracked()) {
        if (name == "Pig_Popup_show") shows.push_back(properties["show_type"]);
        if (name == "Purchase_show") EXPECT_EQ(properties["scene"], "PiggyBank");
    }
    // In order of opening: 1 from the first, 0 from the second.
    EXPECT_EQ(shows, (std::vector<Json>{1, 0}));
}

TEST_F(PiggyBank, AFullBankIsBoughtOpenByTapsOnceAndStaysBoughtAfterARestart) {
    // Two coins more than the target, to show that the page caps its text at 10/10 and that the
    // purchase takes ten and leaves 12 - 10 = 2, in the bank as well as in the inventory.
    GiveRecord("PiggyBankData", {{"CurProcess", 12}, {"IsFull", true}, {"FullClearTime", kNoon + 3600}});
    GiveRecord("PlayerSaveData", {{"itemDic", {{"10", 12}}}});
    Session([&] {
        Start();
        Do("host store ask");
        // Listening starts before the purchase, so that an event sent too early, while the rewards
        // are still open, would be caught.
        const auto refreshed = Hear(EventID_Home_UpdateBtn);
        Open(0);
        EXPECT_TRUE(Shown("FullTimebotton"));
        EXPECT_EQ(TextOf("UIDepositPage/Panel/Progesss/valful"), "10/10");
        EXPECT_EQ(TextOf("UIDepositPage/Panel/CollectBtn/num"), "x3000");

        // A cancelled purchase changes nothing, and the page stays.
        Tap(kCollect);
        Do("until HostSheet");
        Tap(kDecline);
        EXPECT_TRUE(Pages().IsShowView(UIConfig::UIDepositPage));
        EXPECT_FALSE(Bank().IsBuy);
        EXPECT_EQ(Held(ItemId::Nutsert), 0);

        Tap(kCollect);
        Do("until HostSheet");
        Tap(kAccept);
        Do("until UIRewardPage");
        EXPECT_FALSE(Pages().IsShowView(UIConfig::UIDepositPage));
        EXPECT_TRUE(Bank().IsBuy);
        EXPECT_EQ(Bank().CurProcess, 2);
        EXPECT_EQ(Held(ItemId::Pigge), 2);
        EXPECT_EQ(Held(ItemId::Nutsert), 3000);
        EXPECT_TRUE(refreshed->empty()) << "the home page is told once the rewards are seen";
        CloseRewards();
        Wait(0.2);
        EXPECT_EQ(refreshed->size(), 1u);
        EXPECT_FALSE(DepositController::instance().IsShow()) << "a win adds no coins to a bought bank";

        std::vector<Json> scenes;
        for (const auto& [name, properties] : Tracked()) {
            if (name == "Purchase") scenes.push_back(properties["scene"]);
        }
        EXPECT_EQ(scenes, std::vector<Json>{"PiggyBank"});
    });
    Session([&] {
        Start();
        EXPECT_TRUE(Bank().IsBuy);
        EXPECT_EQ(Held(ItemId::Nutsert), 3000);
        EXPECT_EQ(ShopController::instance().Data().orderList.ValueOr(8001, 0), 1);
        Open(0);
        Wait(0.5);
        EXPECT_FALSE(Shown("CollectBtn")) << "bought until tomorrow";
    });
}

TEST_F(PiggyBank, ABoughtBankStartsAgainAtMidnightAndAFullOneAfterThreeDays) {
    // Twelve hours after noon less a minute, which is 23:59 on the same day.
    const int64_t beforeMidnight = kNoon + 12 * 3600 - 60;
    GiveRecord("PiggyBankData", {{"CurProcess", 15}, {"IsBuy", true}, {"LastTime", beforeMidnight}});
    // Calls the base's Start directly to pass the time at which the game's clock begins.
    GameTest::Start({"--now", std::to_string(beforeMidnight)});
    const auto refreshed = Hear(EventID_Home_UpdateBtn);
    Wait(1.2);
    EXPECT_TRUE(Bank().IsBuy);
    // Carries the clock over midnight. The wait after it gives the game time to notice the new
    // day.
    Do("clock 60");
    Wait(1.2);
    EXPECT_FALSE(Bank().IsBuy);
    EXPECT_EQ(Bank().CurProcess, 0);
    EXPECT_EQ(Bank().LastTime, 0);
    EXPECT_EQ(refreshed->size(), 1u);

    ItemController::instance().AddItem(ItemId::Pigge, 10);
    EXPECT_TRUE(Bank().IsFull);
    // Stops a few seconds short of three days, wait included, and the ten seconds that follow go
    // past the end. The pair pins the limit from both sides.
    Do(fmt::format("clock {}", 259'200 - 5));
    Wait(1.2);
    EXPECT_TRUE(Bank().IsFull);
    Do("clock 10");
    Wait(1.2);
    EXPECT_FALSE(Bank().IsFull);
    EXPECT_EQ(Bank().CacheProcess, 0);
    EXPECT_EQ(Bank().FullClearTime, 0);
    EXPECT_EQ(Held(ItemId::Pigge), 10) << "the coins stay in the inventory";
    EXPECT_EQ(refreshed->size(), 2u);
}

// The limit is a full day of 86,400 seconds counted from SetShowTime: after 86,399 the offer is
// still held back, and one second more releases it. With nothing recorded yet, it may be shown at
// once.
TEST_F(PiggyBank, TheHomePageOffersItAtMostOnceADay) {
    Start();
    DepositController& bank = DepositController::instance();
    EXPECT_TRUE(bank.CheckShowTime());
    bank.SetShowTime();
    Do("clock 86399");
    EXPECT_FALSE(bank.CheckShowTime());
    Do("clock 1");
    EXPECT_TRUE(bank.CheckShowTime());
}

}  // namespace
