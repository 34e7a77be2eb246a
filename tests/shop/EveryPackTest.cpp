/*
 * Runs one purchase story against a table of sales, one test per entry of EverySale. A Sale names
 * the row sold, the page and button that sell it and the kind of seller, and TapBuy turns that
 * into drags, swipes and taps on screen positions. The test declines one purchase, lets the store
 * fail a second and accepts a third, comparing inventory, order book and tracked events on the
 * way. A second session then starts on what the first one saved and expects the same totals. The
 * save that makes a row sellable has to be given before the first session starts the game.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Carousel.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/tables/ConfigData.h"
#include "platform/analytics/AdjustEventData.h"
#include "shop/OffersTest.h"
#include "shop/deposit/UIDepositPage.h"
#include "shop/pager/ShopPartItem_HorPack.h"
#include "shop/purchase/ShopController.h"

namespace {

// Tap takes paths that start with the page's name, while PageNode(...)->Find takes paths below it.
// The constants after this one are of the second kind and need the page name in front before Tap
// can use them.
constexpr const char* kShop = "UIShopFullPage";
constexpr const char* kSections = "ScrollView/Viewport/Content/";
constexpr const char* kPagerBody = "ScrollView/Viewport/Content/Section2/Content/HorPack(Clone)";
constexpr const char* kCarousel =
    "Panel/ScrollView/Viewport/Content/Section0/Content/GunLun(Clone)/Bottom/GiftBottomLarge(Clone)/LunBoContainer";
constexpr int64_t kNoon = 1'700'049'600;  // the tests' Wednesday

/// One pack on sale and the way a player buys it.
struct Sale {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    std::string name;
    // The id in the game_shop table, the key in the order book and the pack_id expected in the
    // tracked events.
    int row;
    // The scene expected in Purchase_request and Purchase. The same row can be sold from several
    // scenes: 3002 reports "Shop" from the shop's list and "NoAds_4001" from the two no-ads pages.
    std::string scene;
    /// Where the buy button stands; the kind of seller says how to reach it.
    enum class Seller { Page, Shop, Pager, Carousel } seller;
    std::string page;
    // What the path is relative to depends on the seller: the page for Page, the shop's list
    // content for Shop, the carousel's cell for Carousel. Pager leaves it empty, since TapBuy
    // looks for Card/Buy on the slot's card.
    std::string button;
    int slot = 0;  ///< the pager's page or the carousel's cell
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Sale.
// Failures then print the sale's name instead of its raw bytes.
void PrintTo(const Sale& sale, std::ostream* out) { *out << sale.name; }

/// Every pack the game offers, bought by taps through the host's store sheet, and kept across a restart.
class EveryPack : public OffersTest, public testing::WithParamInterface<Sale> {
protected:
    // The lookup's result is dereferenced directly, so a row in EverySale must exist in the table,
    // and the tables must be loaded before the call.
    static const Game_ShopCfg& Row() { return *ConfigData::game_shop->GetById(GetParam().row); }
    static int Held(int item) { return ItemController::instance().GetItemCount(static_cast<ItemId>(item)); }
    static Ref<Node> PageNode(const std::string& page) { return Pages().GetUI(page)->node; }

    // Writes the records that the piggy bank and growth rows need; other rows sell from the
    // default save. At most one branch writes PlayerSaveData for a given row, so the two versions
    // of that record don't meet.
    void GiveTheSaveThatSells() {
        if (GetParam().row == 8001 || GetParam().row == 8002) {
            // Ten coins fill the bank, and its clear time lies an hour after the tests' noon, so
            // it doesn't empty while the purchase runs. The matching ten coins go into the
            // inventory under item 10.
            GiveRecord("PiggyBankData", {{"CurProcess", 10}, {"IsFull", true}, {"FullClearTime", kNoon + 3600}});
            GiveRecord("PlayerSaveData", {{"itemDic", {{"10", 10}}}});
        }
        // The growth pack is sold from level 30 on.
        if (GetParam().row == 9001) GiveRecord("PlayerSaveData", {{"level", 30}});
    }

    void OpenTheSeller() {
        const Sale& sale = GetParam();
        // TapBuy runs three times in a test. After the declined and the failed purchase the page
        // is still open, and pushing it again would put the test on a fresh page instead of the
        // one under test.
        if (Pages().IsShowView(sale.page)) return;
        if (sale.page == UIConfig::UIDepositPage) {
            Pages().PushView(sale.page, UIDepositPageVo{});
        } else {
            Pages().PushView(sale.page);
        }
        Do("until " + sale.page);
        Wait(1.2);
    }

    /// Drags the shop's list until the node stands wholly inside its viewport, as a player scrolls to it.
    void DragIntoView(const Ref<Node>& target) {
        // Both rectangles are measured again before each drag, because the drag moves the target.
        // Only the vertical extent is compared, and a target already inside returns without a
        // drag. One taller than the viewport could not pass and would end in the failure below.
        const Ref<Node> viewport = PageNode(kShop)->Find("ScrollView/Viewport");
        for (int drag = 0; drag < 12; ++drag) {
            const Rect view = Canvas::ScreenRect(*viewport), box = Canvas::ScreenRect(*target);
            if (box.min.y >= view.min.y && box.max.y <= view.max.y) return;
            // Dragging upwards brings up what lies lower down.
            const float way = box.Center().y < view.Center().y ? 1 : -1;
            // The drag spans 300 pixels around the viewport's centre. With the centre at y 800 and
            // the target at y 200, way is 1 and the finger goes from 650 up to 950; a target above
            // the centre reverses it.
            const Vec2 from = view.Center() - Vec2(0, way * 150);
            Do(fmt::format("drag {} {} {} {}", from.x, from.y, from.x, from.y + way * 300));
            Wait(0.8);
        }
        FAIL() << "the list never showed " << target->Path();
    }

    // Serves nodes that were picked by index or by position on screen, where no fixed path could
    // be handed to Tap.
    void Click(const Ref<Node>& target) {
        const Vec2 at = Canvas::ScreenRect(*target).Center();
        Do(fmt::format("click {} {}", at.x, at.y));
        Wait(0.3);
    }

    /// Reaches the buy button as a player would, and taps it.
    void TapBuy() {
        const Sale& sale = GetParam();
        OpenTheSeller();
        switch (sale.seller) {
            case Sale::Seller::Page: return Tap(sale.page + "/" + sale.button);
            case Sale::Seller::Shop:
                // The scroll comes first because the lower sections start outside the viewport.
                DragIntoView(PageNode(kShop)->Find(kSections + sale.button));
                return Tap(std::string(kShop) + "/" + kSections + sale.button);
            case Sale::Seller::Pager: {
                const Ref<Node> body = PageNode(kShop)->Find(kPagerBody);
                DragIntoView(body);
                const auto pager = body->Get<ShopPartItem_HorPack>();
                // The scroll position at which the slot's page rests, from 0 for the first to 1
                // for the last: with three packs, slots 0, 1 and 2 rest at 0, 0.5 and 1. The
                // division needs at least two packs.
                const float settled = static_cast<float>(sale.slot) / static_cast<float>(pager->PackCount() - 1);
                // It turns by itself; the pack is bought once its page has come to rest.
                ASSERT_TRUE(driver->WaitUntil(
                    [&] {
                        // Index and position must both match. Click computes its point from the
                        // card's current rectangle, so a card still sliding could be gone from
                        // there when the click lands.
                        return pager->currentIndex() == sale.slot &&
                               std::abs(pager->scrollView->NormalizedPosition().x - settled) < 0.001f;
                    },
                    10));
                return Click(pager->Content->Child(sale.slot)->Find("Card/Buy"));
            }
            case Sale::Seller::Carousel: {
                const Ref<Node> holder = PageNode(sale.page)->Find(kCarousel);
                const auto carousel = holder->Get<Carousel>();
                const Vec2 middle = Canvas::ScreenRect(*holder).Center();
                // Swipes on to the cell, one card a swipe.
                while (carousel->Page() % carousel->Count() != sale.slot) {
                    Do(fmt::format("drag {} {} {} {}", middle.x + 150, middle.y, middle.x - 150, middle.y));
                    Wait(0.8);
                }
                // The cell is chosen by where it stands, not by child order: its centre must be
                // within a pixel of the holder's, and it must have the sale's button, active.
                // Cells of other packs don't have that path, hence the null check.
                for (const Ref<Node>& cell : holder->Children()) {
                    const Ref<Node> buy = cell->Find(sale.button);
                    if (buy && buy->IsActiveInHierarchy() &&
                        std::abs(Canvas::ScreenRect(*cell).Center().x - middle.x) < 1) {
                        return Click(buy);
                    }
                }
                FAIL() << "no cell in the middle sells " << sale.row;
            }
        }
    }

    /// What the pack's rewards add to the inventory, by item.
    std::map<int, int> Rewards() const {
        std::map<int, int> gained;
        // Adds up instead of assigning, so an item listed twice counts in full: types {1, 1} with
        // amounts {5, 10} give {1: 15}. The two lists are read in parallel, so each type needs an
        // amount.
        for (size_t i = 0; i < Row().RewardType.size(); ++i) gained[Row().RewardType[i]] += Row().RewardAmount[i];
        return gained;
    }
};

TEST_P(EveryPack, IsBoughtByTapsOnceAndKeptAfterARestart) {
    const Sale& sale = GetParam();
    // Declared outside both sessions, because the second one compares the restarted inventory with
    // the counts taken in the first.
    std::map<int, int> before;
    GiveTheSaveThatSells();
    Session([&] {
        Start();
        Wait(2);
        DeclineTheRaceInvitation();
        // Read only after the start, once the save is loaded, and only for the items that the pack
        // rewards.
        for (const auto& [item, count] : Rewards()) before[item] = Held(item);
        Do("host store ask");

        // A purchase cancelled at the store's sheet, and one that the store fails, change nothing.
        TapBuy();
        Do("until HostSheet");
        Tap(kDecline);
        Do("host store fail");
        TapBuy();
        Wait(0.5);
        // Tests for the key itself, so even an entry with a count of zero would fail here.
        EXPECT_FALSE(ShopController::instance().Data().orderList.contains(sale.row));
        for (const auto& [item, count] : before) EXPECT_EQ(Held(item), count) << "item " << item;
        EXPECT_TRUE(Pages().IsShowView(sale.page)) << "the seller stays for another try";

        Do("host store ask");
        // The result is dropped on purpose: it clears what the two unsuccessful attempts recorded,
        // so the lists below hold the calls of the accepted purchase alone.
        driver->TakeCalls();
        TapBuy();
        Do("until HostSheet");
        Tap(kAccept);
        Do("until UIRewardPage");
        for (const auto& [item, count] : Rewards()) EXPECT_EQ(Held(item), before[item] + count) << "item " << item;
        const ShopSaveData& book = ShopController::instance().Data();
        EXPECT_EQ(book.orderList.ValueOr(sale.row, 0), 1);
        EXPECT_EQ(book.repeat_pay_num.ValueOr(sale.row, 0), 1);
        EXPECT_EQ(book.total_pay_num, 1);
        EXPECT_DOUBLE_EQ(book.total_pay_amount, Row().Price);

        std::vector<std::string> tokens;
        std::vector<Json> requests, purchases;
        // A call is an array with its name first. An Adjust event carries its token next;
        // trackEvent2 carries the event name and then its properties as a JSON string, which has
        // to be parsed before it can be compared.
        for (const Json& call : driver->TakeCalls()) {
            if (call[0] == "trackAdjustEvent") tokens.push_back(call[1]);
            if (call[0] != "trackEvent2") continue;
            const Json properties = Json::parse(call[2].get<std::string>());
            if (call[1] == "Purchase_request") requests.push_back(properties);
            if (call[1] == "Purchase") purchases.push_back(properties);
        }
        // The comparison is ordered: a pack with a token of its own reports it before the general
        // income token, and other packs report the income token alone.
        std::vector<std::string> expected;
        if (sale.row == 4001) expected.push_back(AdjustEventData::purchase_newplayeroffer);
        if (sale.row == 3001 || sale.row == 3002) expected.push_back(AdjustEventData::purchase_no_ads);
        expected.push_back(AdjustEventData::IAP_INCOME);
        EXPECT_EQ(tokens, expected);
        EXPECT_EQ(requests, (std::vector<Json>{{{"pack_id", sale.row}, {"scene", sale.scene}}}));
        EXPECT_EQ(purchases,
                  (std::vector<Json>{
                      {{"pack_id", sale.row}, {"scene", sale.scene}, {"number", 1.0}, {"repeat", 1}, {"BuyNum", 1}}}));
        CloseRewards();
        Wait(1);
    });
    // Gives no records, so whatever is found here was saved by the first session. The advert check
    // runs for all rows, which also proves that the other packs don't switch the adverts off.
    Session([&] {
        Start();
        for (const auto& [item, count] : Rewards()) EXPECT_EQ(Held(item), before[item] + count) << "item " << item;
        const ShopSaveData& book = ShopController::instance().Data();
        EXPECT_EQ(book.orderList.ValueOr(sale.row, 0), 1);
        EXPECT_EQ(book.total_pay_num, 1);
        EXPECT_EQ(ShopController::instance().IsNotAD(), sale.row == 3001 || sale.row == 3002);
    });
}

using Seller = Sale::Seller;

// Builds 24 sales: eleven written out and thirteen from the loops. Rows 3002 and 4002 appear more
// than once because they are sold in several places.
std::vector<Sale> EverySale() {
    std::vector<Sale> sales{
        {"FirstOffer", 4001, "Shop", Seller::Shop, kShop, "Section0/Content/TopPack(Clone)/Buy"},
        {"NoAdsWeek", 3001, "Shop", Seller::Shop, kShop, "Section1/Content/ADFreePack(Clone)/Week/Buy"},
        {"NoAdsMonth", 3002, "Shop", Seller::Shop, kShop, "Section1/Content/ADFreePack(Clone)/Month/Buy"},
        {"StarterPack", 4002, "", Seller::Page, UIConfig::UIStarterPackPage, "Panel/BuyBtn"},
        {"PiggyBank", 8001, "PiggyBank", Seller::Page, UIConfig::UIDepositPage, "Panel/CollectBtn/Purchase_Btn"},
        {"PiggyBankDouble", 8002, "PiggyBank", Seller::Page, UIConfig::UIDepositPage,
         "Panel/CollectDoubleBtn/Purchase_Btn"},
        {"NoAdsPanel", 3002, "NoAds_4001", Seller::Page, UIConfig::UINoAdPanel, "Panel/Purchase_Btn"},
        {"NoAdsPage", 3002, "NoAds_4001", Seller::Page, UIConfig::UINoAdPackPage, "Panel/Buy"},
        {"CarouselStarter", 4002, "Reborn", Seller::Carousel, UIConfig::UIShopPage, "StarterPack/querenBtn", 0},
        {"CarouselGrowth", 9001, "Reborn", Seller::Carousel, UIConfig::UIShopPage, "GrowthPack/querenBtn", 1},
        {"CarouselRevive", 5002, "Reborn", Seller::Carousel, UIConfig::UIShopPage, "RevivePack/querenBtn", 2},
    };
    // The index serves as both the row's offset and the pager's slot, so i = 2 gives Pager7003,
    // row 7003, slot 2.
    for (int i = 0; i < 3; ++i) {
        sales.push_back({fmt::format("Pager{}", 7001 + i), 7001 + i, "Shop", Seller::Pager, kShop, "", i});
    }
    // Counts from 1 to match the node names: i = 3 sells row 6003 from Row3.
    for (int i = 1; i <= 4; ++i) {
        sales.push_back({fmt::format("Props{}", 6000 + i), 6000 + i, "Shop", Seller::Shop, kShop,
                         fmt::format("Section3/Content/TopPack3(Clone)/Rows/Row{}/Buy", i)});
    }
    for (int i = 1; i <= 6; ++i) {
        sales.push_back({fmt::format("Nuts{}", 2000 + i), 2000 + i, "Shop", Seller::Shop, kShop,
                         fmt::format("Section4/Content/OtherPack(Clone)/Content/Pack{}/Buy", i)});
    }
    return sales;
}

// The last argument names the tests after the sales, so one can be filtered by name, such as
// Shop/EveryPack.IsBoughtByTapsOnceAndKeptAfterARestart/PiggyBank.
INSTANTIATE_TEST_SUITE_P(Shop, EveryPack, testing::ValuesIn(EverySale()),
                         [](const testing::TestParamInfo<Sale>& info) { return info.param.name; });

}  // namespace
