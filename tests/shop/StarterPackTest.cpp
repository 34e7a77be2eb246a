/*
 * Checks the starter pack's offer: the struck price made from the store's text, the three-day
 * window that the controller keeps, and the purchase through its page. The window and the purchase
 * are played over several sessions, each a new start on the saves of the one before, because both
 * have rules that show only after a restart. The clock is set at the start of a session or moved
 * while it runs.
 */
#include "engine/canvas/CountdownLabel.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/tables/ConfigData.h"
#include "foundation/time/TimerUtil.h"
#include "shop/OffersTest.h"
#include "shop/purchase/ShopController.h"
#include "shop/starter/StarterPackController.h"
#include "shop/starter/UIStarterPackPage.h"

namespace {

constexpr int64_t kNoon = 1'700'049'600;  // the tests' Wednesday
// 3 * 86400 seconds.
constexpr int64_t kThreeDays = 259'200;

// The last separator counts as a decimal point when two digits follow it and as grouping when
// three do: "4,99 €" doubles to "9,98 €", but "¥1,200" to "¥2,400". The number of decimals is
// kept, so "$0.50" gives "$1.00", and a text without digits gives an empty one.
TEST(StarterPackPrice, TwiceThePriceIsSpelledAsTheStoreSpellsIt) {
    const struct {
        std::string price, doubled;
    } cases[] = {
        {"$4.99", "$9.98"},
        {"US$ 1.99", "US$ 3.98"},
        {"4,99 €", "9,98 €"},
        {"$5", "$10"},
        {"$0.50", "$1.00"},
        {"¥1,200", "¥2,400"},
        {"$1,234.56", "$2,469.12"},
        {"1.234,56 €", "2.469,12 €"},
        {"1\u202F234,56 €", "2\u202F469,12 €"},
        {"free", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(UIStarterPackPage::MultiplyPriceBy2(c.price), c.doubled) << c.price;
}

class StarterPack : public OffersTest {
protected:
    static int64_t End() { return StarterPackController::instance().GetStarterPackStampEnd(); }
    static bool CanBuy() {
        return ShopController::instance().CheckCanBuy(*ConfigData::game_shop->GetById(StarterPackController::kShopId));
    }
    static int Held(ItemId item) { return ItemController::instance().GetItemCount(item); }
};

TEST_F(StarterPack, ItsWindowRollsOnOnlyAtAStartUpAfterItsEnd) {
    Session([&] {
        Start();
        EXPECT_EQ(End(), kNoon + kThreeDays);
    });
    Session([&] {
        // Two days in, the window still has a day to run, so this start must not renew it.
        GameTest::Start({"--now", std::to_string(kNoon + 2 * 86400)});
        EXPECT_EQ(End(), kNoon + kThreeDays);
        // While the game runs an ended window stands.
        Do(fmt::format("clock {}", 2 * 86400));
        Wait(1.1);
        // The clock now stands a day past the end, and the window has not moved.
        EXPECT_EQ(End(), kNoon + kThreeDays);
    });
    Session([&] {
        GameTest::Start({"--now", std::to_string(kNoon + 4 * 86400)});
        // The new window counts from this start, not from the old end: day 4 plus 3 gives day 7,
        // where going on from the old end would give day 6.
        EXPECT_EQ(End(), kNoon + 4 * 86400 + kThreeDays);
    });
}

TEST_F(StarterPack, ThePackIsBoughtByTapsOnceAndStaysBoughtAfterARestart) {
    Session([&] {
        Start();
        Do("host store ask");
        Pages().PushView(UIConfig::UIStarterPackPage);
        Do("until UIStarterPackPage");
        Wait(1.1);
        EXPECT_EQ(TextOf("UIStarterPackPage/Panel/BuyBtn/jiage1"), "$4.99");
        EXPECT_EQ(TextOf("UIStarterPackPage/Panel/WasPrice/jiage2"), "$9.98");
        EXPECT_EQ(TextOf("UIStarterPackPage/Panel/Clock/ClockTime"),
                  CountdownLabel::Spell(End() - TimerUtil::GetTimeStamp(), CountdownLabel::Format::Letters));
        const Ref<Node> page = Pages().GetUI(UIConfig::UIStarterPackPage)->node;
        for (int i = 1; i <= 3; ++i) {
            const Ref<Node> cell = page->Find(fmt::format("Panel/Rewards/Slot{0}/Item{0}", i));
            // Each reward flies from the box to its slot, and a local position of zero means that
            // it has arrived. The wait after the page opens leaves time for this.
            EXPECT_NEAR(glm::length(cell->LocalPosition()), 0, 0.01) << "the rewards have left the box";
            EXPECT_NEAR(cell->LocalScale().x, 1, 0.01);
        }
        EXPECT_EQ(TextOf("UIStarterPackPage/Panel/Rewards/Slot1/Item1/Number"), "x5000");

        Tap("UIStarterPackPage/Panel/BuyBtn");
        Do("until HostSheet");
        Tap(kDecline);
        // Declining leaves the page open and the pack for sale, which the second tap relies on.
        EXPECT_TRUE(Pages().IsShowView(UIConfig::UIStarterPackPage));
        EXPECT_TRUE(CanBuy());

        Tap("UIStarterPackPage/Panel/BuyBtn");
        Do("until HostSheet");
        Tap(kAccept);
        Do("until UIRewardPage");
        EXPECT_FALSE(Pages().IsShowView(UIConfig::UIStarterPackPage));
        EXPECT_EQ(Held(ItemId::Nutsert), 5000);
        EXPECT_EQ(Held(ItemId::UniversalCard), 3);
        EXPECT_EQ(Held(ItemId::UnlockBox), 2);
        EXPECT_FALSE(CanBuy());
        std::vector<Json> purchases;
        for (const auto& [name, properties] : Tracked()) {
            if (name == "Purchase") purchases.push_back(properties);
        }
        // Two attempts, but a single event, since the declined one is not a purchase.
        ASSERT_EQ(purchases.size(), 1u);
        EXPECT_EQ(purchases[0]["pack_id"], 4002);
        EXPECT_EQ(purchases[0]["scene"], "");
    });
    // The order was saved, so the pack stays closed, and the start does not grant its rewards
    // again.
    Session([&] {
        Start();
        EXPECT_FALSE(CanBuy());
        EXPECT_EQ(Held(ItemId::Nutsert), 5000);
    });
}

}  // namespace
