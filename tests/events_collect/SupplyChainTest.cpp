#include "events_collect/SupplyChainTest.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/core/Extensions.h"
#include "foundation/tables/ConfigData.h"
#include "platform/sdk/Purchases.h"
#include "shop/purchase/ShopController.h"
#include "ui/badges/RedPointController.h"
#include "ui/reward/RewardHelper.h"

namespace {

using Chain = SupplyChainTest;

TEST_F(Chain, PositionsPastTheTableLoopOverItsSecondPart) {
    GiveSupply();
    Start();
    const struct {
        int position, row;
    } cases[] = {{1, 1}, {12, 12}, {30, 30}, {31, 13}, {33, 15}, {48, 30}, {49, 13}, {67, 13}};
    for (const auto& each : cases) EXPECT_EQ(Supply().ConvertId(each.position), each.row) << each.position;
}

// Every pack of the table by taps, free, for an advert and bought, until the chain has looped back to its second part.
TEST_F(Chain, AWalkByTapsTakesEveryPackOnceAndLoopsAfterTheLast) {
    GiveSupply();
    StartAtHome();
    OpenByTap();
    const std::vector<RewardInfo>& box = Supply().BoxRewards();
    int boxes = 0;
    for (int taken = 1; taken <= 32; ++taken) {
        SCOPED_TRACE(taken);
        const auto row = Supply().GetCurSuppleInfo();
        const std::vector<RewardInfo> rewards = UnlimitSupplyController::GetRewardInfoByCfg(*row);
        std::map<int, int> before;
        for (const RewardInfo& reward : rewards) before[reward.id] = Held(reward.id);
        for (const RewardInfo& reward : box) before[reward.id] = Held(reward.id);
        const bool boxDue = (taken % 10) == 0;
        driver->TakeCalls();

        TakeByTap();
        SeeItThrough();
        std::map<int, int> after = before;
        for (const RewardInfo& reward : rewards) after[reward.id] += reward.count;
        for (const RewardInfo& reward : box) after[reward.id] += boxDue ? reward.count : 0;
        for (const auto& [item, count] : after) EXPECT_EQ(Held(item), count) << "item " << item;
        boxes += boxDue;

        const int next = taken + 1;
        EXPECT_EQ(Record().curSupplyId, next <= 30 ? next : next - 18);
        EXPECT_EQ(Record().level, taken);
        EXPECT_EQ(Record().curScore, taken % 10 * 5) << "five points a pack; the box takes fifty";
        // What the kind of pack asked of the phone.
        std::vector<std::string> methods;
        for (const Json& call : driver->TakeCalls()) methods.push_back(call[0]);
        const auto asked = [&](const char* method) { return std::ranges::count(methods, method); };
        EXPECT_EQ(asked("showReward"), row->UnlockType == UnlimitSupplyController::kAdvert);
        EXPECT_EQ(asked("purchase"), row->UnlockType == UnlimitSupplyController::kShop);
    }
    EXPECT_EQ(boxes, 3);
    // Past the last row the cards show the loop's rows.
    for (int k = 0; k < UnlimitSupplyController::kCards; ++k) {
        EXPECT_TRUE(Card(k)->Find("Lock")->IsActive() == (k > 0)) << k;
    }
    EXPECT_EQ(Supply().ConvertId(Record().curSupplyId + 5), 20);
    EXPECT_EQ(ShopController::instance().Data().orderList.ValueOr(12001, 0), 1);
}

TEST_F(Chain, OnlyTheFirstCardTakesAPackAndNothingElseMovesTheChain) {
    GiveSupply();
    StartAtHome();
    OpenByTap();
    Tap(std::string(kPage) + "/Panel/AwardObj/" + Card(1)->name + "/FreeBtn");
    EXPECT_TRUE(Pages().IsShowView(UIConfig::UITipsPage2));
    EXPECT_EQ(Record().curSupplyId, 1);

    // A reward page of something else, and a purchase of another pack, leave the chain where it is.
    RewardHelper::AddOnRewardQueue({{6, 10}}, 0, 1);
    Wait(0.5);
    CloseRewards();
    ShopController::instance().Buy(*ConfigData::game_shop->GetById(2001), nullptr, "Shop");
    Wait(0.5);
    CloseRewards();
    Wait(1);
    EXPECT_EQ(Record().curSupplyId, 1);
    EXPECT_EQ(Record().level, 0);

    // A failed advert gives nothing.
    Tap(std::string(kPage) + "/Panel/AwardObj/" + Card(0)->name + "/FreeBtn");
    SeeItThrough();
    Do("host ad fail");
    TakeByTap();
    Wait(1);
    EXPECT_EQ(Record().curSupplyId, 2);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIRewardPage));
}

// A player who reads the reward page for four seconds and taps the card, then the close button, as the cards move on
// takes nothing more and stays on the page: the cards deal every position once, and the front one then takes the next
// pack.
TEST_F(Chain, ATapWhileTheCardsMoveOnTakesNothingAndEveryPositionIsDealtOnce) {
    GiveSupply({{"curSupplyId", 2}});
    StartAtHome();
    OpenByTap();
    Do("host ad finish");
    TakeByTap();
    ASSERT_TRUE(driver->WaitUntil([] { return Pages().IsShowView(UIConfig::UIRewardPage); }, 3));
    Wait(4);
    const auto unblocked = std::make_shared<int>(0);
    Log::Listen(
        self.WhileAlive([unblocked](Log::Severity, const std::string& line) { *unblocked += line == "重置可点"; }));
    CloseRewards();
    Wait(0.9);
    const std::string front = std::string(kPage) + "/Panel/AwardObj/" + Card(0)->name;
    driver->Click(Canvas::ScreenRect(*FindShown(front + "/FreeBtn")).Center());
    Wait(0.5);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIRewardPage));
    EXPECT_EQ(Record().level, 1) << "refused while the cards move on";
    // Five seconds have passed since the grant, but the page stays shut to taps for five from the reward page's close.
    driver->Click(Canvas::ScreenRect(*FindShown(std::string(kPage) + "/Panel/CloseBtn3")).Center());
    Wait(0.1);
    EXPECT_TRUE(Pages().IsShowView(kPage)) << "the close button waits for the cards as well";
    Wait(4);
    EXPECT_EQ(*unblocked, 1) << "the unblock comes in its time, though the cards came to rest before it";
    for (int k = 0; k < UnlimitSupplyController::kCards; ++k) ExpectShows(k, 3 + k);

    TakeByTap();
    SeeItThrough();
    EXPECT_EQ(Record().level, 2);
    EXPECT_EQ(Record().curSupplyId, 4);
    for (int k = 0; k < UnlimitSupplyController::kCards; ++k) ExpectShows(k, 4 + k);
}

// The page's opening is tracked without properties, and the universal cards of a pack and of the box come by the path
// of every reward grant.
TEST_F(Chain, ThePageIsTrackedBareAndItsCardsComeAsPurchases) {
    GiveSupply({{"curSupplyId", 6}, {"curScore", 45}});
    StartAtHome();
    OpenByTap();
    const Json calls = driver->TakeCalls();
    EXPECT_THAT(calls, testing::Contains(Json::array({"trackEvent1", "UnlimitPack"})));
    EXPECT_THAT(calls, testing::Not(testing::Contains(testing::ElementsAre("trackEvent2", "UnlimitPack", testing::_))));
    TakeByTap();
    SeeItThrough();
    std::vector<Json> paths;
    for (const auto& [name, properties] : Tracked()) {
        if (name == "Ticket_get") paths.push_back(properties);
    }
    EXPECT_THAT(paths, testing::ElementsAre(Json({{"path", "Purchase"}}), Json({{"path", "Purchase"}})))
        << "one card from the pack and two from the box, in one grant each";
}

TEST_F(Chain, ABoughtPackThatGivesTheChainsOwnRewardsAdvancesOnce) {
    GiveSupply({{"curSupplyId", 24}, {"curScore", 10}});
    StartAtHome();
    OpenByTap();
    const int before = Held(ToInt(ItemId::AddSpareItem));
    TakeByTap();
    SeeItThrough();
    EXPECT_EQ(Record().curSupplyId, 25);
    EXPECT_EQ(Held(ToInt(ItemId::AddSpareItem)), before + 2);
    EXPECT_EQ(Record().curScore, 15);
}

TEST_F(Chain, ThePageTakesTheStoresPricesWhenItOpensAgain) {
    GiveSupply({{"curSupplyId", 4}});
    StartAtHome();
    OpenByTap();
    const std::string price = std::string(kPage) + "/Panel/AwardObj/" + Card(0)->name + "/PayBtn/Price";
    EXPECT_EQ(TextOf(price), "$0.99");
    Tap(std::string(kPage) + "/Panel/CloseBtn3");
    Bus().Publish(Pay_ShopPayList, std::vector<ShopPayItem>{{"unfasten.supply.1", "0,99 €", 990'000}});
    Wait(0.2);
    OpenByTap();
    EXPECT_EQ(TextOf(price), "0,99 €");
}

TEST_F(Chain, TheBadgeShowsUntilThePageIsFirstSeenAndThenNeverAgain) {
    GiveSupply();
    Session([&] {
        StartAtHome();
        const Ref<Node> badge =
            Pages().GetUI(UIConfig::UIHomePage)->node->Find("RightTop/HomeUnlimitSuppleBtn/RedPoint");
        EXPECT_TRUE(RedPointController::instance().GetItem(RedPoint::Key::UnlimitSupplyBtn));
        EXPECT_TRUE(badge->IsActive());
        OpenByTap();
        Wait(1.5);
        EXPECT_FALSE(RedPointController::instance().GetItem(RedPoint::Key::UnlimitSupplyBtn));
        EXPECT_FALSE(badge->IsActive());
    });
    Session([&] {
        StartAtHome();
        EXPECT_FALSE(RedPointController::instance().GetItem(RedPoint::Key::UnlimitSupplyBtn));
        EXPECT_TRUE(Record().isOpenView);
    });
}

// The week closes on Saturday 00:00 and opens on Monday 00:00, as the clock goes on within one run.
TEST_F(Chain, ItClosesAtTheWeekendAndOpensOnMondayWithinARun) {
    GiveSupply({{"curSupplyId", 7}, {"curScore", 30}, {"level", 6}});
    StartAtHome();
    const auto shown = [] {
        return Pages().GetUI(UIConfig::UIHomePage)->node->Find("RightTop/HomeUnlimitSuppleBtn")->IsActive();
    };
    EXPECT_TRUE(Supply().IsOpen());
    EXPECT_TRUE(shown());
    OpenByTap();
    // Wednesday noon to Saturday 00:00 is two and a half days.
    EXPECT_EQ(Supply().ActEndTimeStamp(), kWednesdayNoon + 2 * 86400 + 43200);
    Do(fmt::format("clock {}", 2 * 86400 + 43200 - 2));
    Wait(3);
    EXPECT_FALSE(Pages().IsShowView(kPage)) << "the page closes as the week ends";
    EXPECT_FALSE(Supply().IsOpen());
    Wait(1.2);
    EXPECT_FALSE(shown());
    Do(fmt::format("clock {}", 86400));  // Sunday
    Wait(1.2);
    EXPECT_FALSE(shown());
    Do(fmt::format("clock {}", 86400));  // Monday
    Wait(1.2);
    EXPECT_TRUE(Supply().IsOpen());
    EXPECT_TRUE(shown());
    EXPECT_EQ(Supply().ActEndTimeStamp(), kWednesdayNoon + 9 * 86400 + 43200) << "the next Saturday";
    EXPECT_EQ(TextOf("UIHomePage/RightTop/HomeUnlimitSuppleBtn/Name/Text"), "4D 23H") << "counting to it";
    EXPECT_EQ(Record().curSupplyId, 7) << "the chain never starts again";
    EXPECT_EQ(Record().curScore, 30);
}

// A week that ends while the box is lifted over the page closes the page at once; on Monday the box is back in its
// place, and the next pack opens it.
TEST_F(Chain, AWeekThatEndsWhileTheBoxShowsLeavesItInItsPlace) {
    GiveSupply({{"curSupplyId", 9}, {"curScore", 45}});
    StartAtHome();
    OpenByTap();
    const Ref<Node> panel = Pages().GetUI(kPage)->node->Find("Panel");
    const Ref<Node> box = panel->Find("Box");
    const Vec3 place = box->LocalPosition();
    TakeByTap();
    ASSERT_TRUE(driver->WaitUntil([] { return Pages().IsShowView(UIConfig::UIRewardPage); }, 3));
    CloseRewards();
    ASSERT_TRUE(driver->WaitUntil([&] { return box->Parent() != panel; }, 8));
    Do(fmt::format("clock {}", Supply().ActEndTimeStamp() - Clock::UnixSeconds()));
    Wait(0.1);
    ASSERT_FALSE(Pages().IsShowView(kPage)) << "closed by the week's end while the box shows";
    EXPECT_EQ(Record().curScore, 50) << "the box waits for the next pack";

    Do(fmt::format("clock {}", 2 * 86400));  // Monday
    Wait(1.2);
    OpenByTap();
    EXPECT_TRUE(box->Parent() == panel && box->LocalPosition() == place) << "the box is back in its place";
    EXPECT_TRUE(box->IsActiveInHierarchy());
    TakeByTap();
    SeeItThrough();
    EXPECT_EQ(Record().curScore, 0);
    EXPECT_TRUE(box->Parent() == panel);
    EXPECT_TRUE(box->IsActiveInHierarchy());
}

TEST_F(Chain, TheWeeklyResetThatNothingSendsWouldStartAgainOnlyOnAMonday) {
    GiveSupply({{"curSupplyId", 7}, {"curScore", 30}, {"level", 6}, {"isOpenView", true}});
    Start();
    Supply().OnSecondDay();
    EXPECT_EQ(Record().curSupplyId, 7) << "a Wednesday before the next start";
    Do(fmt::format("clock {}", 4 * 86400 + 43200));  // Monday 00:00
    Supply().OnSecondDay();
    EXPECT_EQ(Record().curSupplyId, 1);
    EXPECT_EQ(Record().curScore, 0);
    EXPECT_EQ(Record().level, 0);
    EXPECT_FALSE(Record().isOpenView);
}

}  // namespace
