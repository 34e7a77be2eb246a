/*
 * Checks the parts that the shop's pages are built from: the pager, the gift carousel, the
 * bottoms, the section bodies and the buy button. Some tests open a whole page and tap through it,
 * while others put a single template on a canvas and feed it directly, which reaches states that
 * the shipped tables do not give. Waits are matched to the slides and turns under test, so a
 * change to those timings has to be followed here. Several tests also watch that input is blocked
 * during a slide or a load and freed afterwards.
 */
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/core/Log.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/tables/ConfigData.h"
#include "platform/PlatformTest.h"
#include "shop/buttons/PurchaseProp.h"
#include "shop/giftpack/GiftBottom.h"
#include "shop/giftpack/GiftBottomContainer.h"
#include "shop/pager/HorScrollerRect.h"
#include "shop/pager/ShopPartItem_HorPack.h"
#include "shop/sections/ShopPartItem.h"
#include "ui/pages/UIManager.h"

namespace {

class ShopSections : public PlatformTest {
protected:
    // The store accepts without asking. A test that needs the sheet changes this for itself.
    void SetUp() override {
        Start();
        Do("host store ok");
    }
    // The page must be open and the path must exist, as each step is dereferenced on the way. The
    // path starts below the page's own node.
    template <class T>
    static Ref<T> Find(const char* page, const std::string& path) {
        return Pages().GetUI(page)->node->Find(path)->Get<T>();
    }
    void Open(const char* page) {
        Pages().PushView(page);
        Do(std::string("until ") + page);
        Wait(0.5);
    }
};

constexpr const char* kPager = "ScrollView/Viewport/Content/Section2/Content/HorPack(Clone)";

TEST_F(ShopSections, ThePagerTurnsByItselfAndFollowsSwipes) {
    Open(UIConfig::UIShopFullPage);
    const auto pager = Find<ShopPartItem_HorPack>(UIConfig::UIShopFullPage, kPager);
    ASSERT_EQ(pager->PackCount(), 3);
    std::vector<int> pages;
    for (int turn = 0; turn < 4; ++turn) {
        Wait(2);
        pages.push_back(pager->currentIndex());
    }
    // The pager starts on page 0 and turns every two seconds. With three packs the turn after page
    // 2 leads back to 0.
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 0, 1}));
    // The glide takes the first half second of each wait, and the way back to the first page goes all the way.
    EXPECT_NEAR(pager->scrollView->NormalizedPosition().x, 0.5f, 0.01f);

    // A swipe towards the end goes on a page, and no further than the last.
    Pages().GetUI(UIConfig::UIShopFullPage)->node->Get<ScrollRect>("ScrollView")->SetVerticalNormalizedPosition(0.75f);
    Wait(0.1);
    // Measured after the scroll, because the drag is given in screen positions and the pager has
    // just moved.
    const Rect box = Canvas::ScreenRect(*pager->scrollView->node);
    const Vec2 middle = box.Center();
    Do(fmt::format("drag {} {} {} {}", middle.x, middle.y, middle.x - 200, middle.y));
    // Long enough for the half second of the glide and short of the two seconds of a turn, so the
    // index read next comes from the swipe.
    Wait(0.6);
    EXPECT_EQ(pager->currentIndex(), 2);
    Do(fmt::format("drag {} {} {} {}", middle.x, middle.y, middle.x - 200, middle.y));
    Wait(0.6);
    EXPECT_EQ(pager->currentIndex(), 2) << "the last page is as far as it goes";
    // Page i rests at i / (count - 1), so with three packs page 1 lies at 0.5 and the last page at
    // 1.
    EXPECT_NEAR(pager->scrollView->NormalizedPosition().x, 1, 0.01f);
}

TEST_F(ShopSections, ASoldOutPackTakesThePagerAwayForGood) {
    // Makes the pack sell once. As shipped it would not be closed by its own purchase in the way
    // this test needs, so the row is changed before the page reads it.
    ConfigData::game_shop->GetById(7002)->ShopType = {1};
    Open(UIConfig::UIShopFullPage);
    const auto frame = Pages().GetUI(UIConfig::UIShopFullPage)->node->Find("ScrollView/Viewport/Content/Section2");
    EXPECT_TRUE(frame->IsActive());
    ShopController::instance().Buy(*ConfigData::game_shop->GetById(7002), nullptr, "Test");
    Wait(0.5);
    // The whole section goes although two packs are left in the pager, as the next check shows.
    EXPECT_FALSE(frame->IsActive());
    EXPECT_EQ(Find<ShopPartItem_HorPack>(UIConfig::UIShopFullPage, kPager)->PackCount(), 2);
}

constexpr const char* kBottom =
    "UIShopPage/Panel/ScrollView/Viewport/Content/Section0/Content/GunLun(Clone)/Bottom/GiftBottomLarge(Clone)";

TEST_F(ShopSections, ACarouselCellSellsItsPackAndLetsItGoOnceSoldOut) {
    Open(UIConfig::UIShopPage);
    Wait(0.5);
    // Tap takes a path that begins with the page's name, while Find starts below the page's node.
    // The 11 characters cut off are "UIShopPage/".
    const auto bottom = Pages().GetUI(UIConfig::UIShopPage)->node->Find(std::string(kBottom).substr(11));
    const auto carousel = bottom->GetInChildren<Carousel>(true);
    // The shop's own gift packs, by priority: the starter pack, the growth pack, the second chance.
    ASSERT_EQ(carousel->Count(), 3);
    EXPECT_TRUE(carousel->loop);
    const Ref<Node> first = bottom->Find("LunBoContainer/Cell(Clone)");
    EXPECT_TRUE(first->Find("StarterPack")->IsActive());

    Tap(std::string(kBottom) + "/LunBoContainer/Cell(Clone)/StarterPack/querenBtn");
    Wait(0.5);
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::Nutsert), 5000);
    EXPECT_EQ(carousel->Count(), 2);
    std::vector<Json> scenes;
    for (const auto& [name, properties] : Tracked()) {
        if (name == "Purchase") scenes.push_back(properties["scene"]);
    }
    // The cell reports a scene of its own, whatever page the bottom is shown on.
    EXPECT_EQ(scenes, std::vector<Json>{"Reborn"});

    // Below level 30 the growth pack shows its price, but cannot be bought yet.
    const Ref<Node> growth = bottom->Find("LunBoContainer/Cell(Clone)/GrowthPack");
    EXPECT_TRUE(growth->IsActive());
    EXPECT_FALSE(growth->Find("querenBtn")->IsActive());
    EXPECT_TRUE(growth->Find("NoquerenBtn")->IsActive());
}

TEST_F(ShopSections, ABottomWithNothingToSellShowsTheWayToTheShop) {
    // Points the revive packs at one row that sells once. Buying that row then closes them all,
    // which leaves the container below without anything to sell.
    for (const auto& row : ConfigData::game_giftpack->GetAllNoSort()) {
        if (row->ShopType == static_cast<int>(UIGiftPackType::RevivePack)) row->GoodsId = 4001;
    }
    ShopController::instance().Buy(*ConfigData::game_shop->GetById(4001), nullptr, "Test");
    Wait(0.5);
    const Ref<Node> host =
        MakeOnCanvas("{size: [700, 200], GiftBottomContainer: {BottomType: Short, GiftPackType: RevivePack}}");
    const auto container = host->Get<GiftBottomContainer>();
    EXPECT_FALSE(container->CheckIsShow());
    // Init is a coroutine that loads the bottom, so it runs on the host and the bottom is read
    // after a wait.
    host->Run(container->Init());
    Wait(0.5);
    const Ref<GiftBottom> bottom = container->GetGiftBottom();
    ASSERT_TRUE(bottom);
    EXPECT_TRUE(bottom->node->Find("ShopBtn")->IsActive());
    EXPECT_FALSE(bottom->node->Find("LunBoContainer")->IsActive());
}

TEST_F(ShopSections, APagerWithOnePackStaysAtItsStart) {
    const Ref<Node> bodies = MakeOnCanvas("{use: shop-bodies}");
    const Ref<Node> body = bodies->Find("HorPack");
    const auto pager = body->Get<ShopPartItem_HorPack>();
    pager->SetData({7001}, bodies);
    ASSERT_EQ(pager->PackCount(), 1);
    Wait(4.6);  // two turns, and a swipe's glide
    const Vec2 middle = Canvas::ScreenRect(*pager->scrollView->node).Center();
    Do(fmt::format("drag {} {} {} {}", middle.x, middle.y, middle.x - 200, middle.y));
    Wait(0.6);
    EXPECT_EQ(pager->currentIndex(), 0);
    // With one pack, the share index / (count - 1) would be 0 / 0. That gives a NaN, which
    // compares unequal to 0 and would fail this check.
    EXPECT_EQ(pager->scrollView->NormalizedPosition().x, 0) << "not a division by nothing";
}

TEST_F(ShopSections, APagerSlidesToAShareOfItsWidthWhenAskedAndTheGiftTableIsReadByType) {
    const Ref<Node> view = MakeOnCanvas(
        "{size: [300, 100], HorScrollerRect: {content: Content, horizontal: true, vertical: false},"
        " children: {Content: {size: [900, 100]}}}");
    const Ref<Node> content = view->Find("Content");
    view->Get<HorScrollerRect>()->DoByRate(0.3f, 40);
    Wait(0.25);
    // The share is taken of the content's width, not the view's: 40 - 900 * 0.3 = -230.
    EXPECT_NEAR(content->AnchoredPosition().x, 40 - 900 * 0.3f, 0.5f);

    for (const int type : {5, 99}) {
        const std::vector<const Game_GiftPackCfg*> rows = FindGiftPackByType(type);
        // Type 99 has no rows and must give an empty list, while type 5 must give at least one, so
        // that the loop below has something to check.
        EXPECT_EQ(rows.empty(), type == 99);
        for (const Game_GiftPackCfg* row : rows) EXPECT_EQ(row->ShopType, type);
        EXPECT_TRUE(std::ranges::is_sorted(rows, {}, [](const Game_GiftPackCfg* row) { return row->id; }))
            << "in the table's order";
    }
}

TEST_F(ShopSections, ACarouselCellDoesNotSellAPackThatWasBoughtElsewhere) {
    Open(UIConfig::UIShopPage);
    Wait(0.5);
    const auto bottom = Pages().GetUI(UIConfig::UIShopPage)->node->Find(std::string(kBottom).substr(11));
    const auto carousel = bottom->GetInChildren<Carousel>(true);
    ASSERT_EQ(carousel->Count(), 3);
    // The starter pack is bought on its own page while the carousel still shows it.
    ShopController::instance().Buy(*ConfigData::game_shop->GetById(4002), nullptr, "");
    Wait(0.5);
    while (Pages().IsShowView(UIConfig::UIRewardPage)) Tap("UIRewardPage/Panel/Btn");
    ASSERT_FALSE(ShopController::instance().CheckCanBuy(*ConfigData::game_shop->GetById(4002)));
    // Empties the record of calls, so that a purchase found below can come only from the tap.
    driver->TakeCalls();
    Tap(std::string(kBottom) + "/LunBoContainer/Cell(Clone)/StarterPack/querenBtn");
    Wait(0.5);
    EXPECT_TRUE(Calls("purchase").empty()) << "no second sale";
    // The tap finds the order already booked, so it must neither ask the store nor raise the
    // count. It does make the carousel drop the cell.
    EXPECT_EQ(ShopController::instance().Data().orderList.ValueOr(4002, 0), 1);
    EXPECT_EQ(carousel->Count(), 2) << "the carousel lets it go";
}

TEST_F(ShopSections, ABodySaysWhatItDoesNotShow) {
    std::vector<std::string> warnings;
    Log::Listen(self.WhileAlive([&warnings](Log::Severity severity, const std::string& line) {
        if (severity == Log::Severity::Warning) warnings.push_back(line);
    }));
    const Ref<Node> bodies = MakeOnCanvas("{use: shop-bodies}");
    // The offer's picture stays the template's own.
    bodies->Find("TopPack")->Get<ShopPartItem_TopPack>()->SetData({4001}, bodies);
    EXPECT_THAT(warnings, testing::Contains("加载 img_jinbilibao_ ..."));
    // A no-ads button whose row the section lacks sells nothing.
    const auto noAds = bodies->Find("ADFreePack")->Get<ShopPartItem_ADFreePack>();
    // The section gets the week's row but not the month's. The first button takes its row, and the
    // second logs one error and keeps a null row.
    noAds->SetData({3001}, bodies);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Buy no data")));
    EXPECT_EQ(noAds->goodsProps[0]->Row()->id, 3001);
    EXPECT_FALSE(noAds->goodsProps[1]->Row());
}

TEST_F(ShopSections, TheSmallShopStopsItsSlideWhenItGoesAndFreesTheInput) {
    // The second open, whose sections are built already and load nothing that frees the input early.
    Open(UIConfig::UIShopPage);
    Tap("UIShopPage/Panel/CloseBtn2");
    Wait(0.5);
    ASSERT_FALSE(Pages().IsShowView(UIConfig::UIShopPage));
    Pages().PushView(UIConfig::UIShopPage);
    // Short enough to close the page while its panel is still sliding in.
    Wait(0.1);
    const Ref<Node> panel = Pages().GetUI(UIConfig::UIShopPage)->node->Find("Panel");
    ASSERT_TRUE(EventSystem::IsBlocked()) << "taps wait for the slide";
    Pages().CloseView(UIConfig::UIShopPage);
    const float y = panel->AnchoredPosition().y;
    // Below zero means that the slide was cut off on its way. Without this, the next comparison
    // would also pass for a slide that had already ended.
    EXPECT_LT(y, 0);
    Wait(0.5);
    // Exact equality over half a second: a slide that went on after the close would have moved the
    // panel.
    EXPECT_EQ(panel->AnchoredPosition().y, y);
    EXPECT_FALSE(EventSystem::IsBlocked());
}

TEST_F(ShopSections, ABottomWhoseTemplateFailsToLoadLeavesInputFree) {
    const auto blocks = Hear(EventId_ScreenBlock), unblocks = Hear(EventId_ScreenUnblock);
    const Ref<Node> host = MakeOnCanvas("{size: [700, 200], GiftBottomContainer: {BottomType: None}}");
    const auto container = host->Get<GiftBottomContainer>();
    bool done = false;
    // The container and the flag are passed as parameters, not captured. Parameters are copied
    // into the coroutine's frame, while captures would live in the lambda object, which is gone at
    // the end of this statement while Init is still waiting.
    host->Run([](Ref<GiftBottomContainer> each, bool* finished) -> Task {
        co_await each->Init();
        *finished = true;
    }(container, &done));
    Wait(0.5);
    EXPECT_TRUE(done) << "the container does not wait for good";
    EXPECT_FALSE(container->GetGiftBottom());
    // One block and one unblock: input is held during the load and given back once, even though
    // the load fails.
    EXPECT_EQ(blocks->size(), 1u);
    EXPECT_EQ(unblocks->size(), 1u);
    TakeErrors();  // the loader names the template it could not find
}

TEST_F(ShopSections, AnActionWhoseButtonHasGoneDoesNothingAndThePackIsStillPaid) {
    Do("host store ask");
    const Ref<Node> host = MakeOnCanvas("{use: shop-buy}");
    const auto button = host->Get<PurchaseProp>();
    int done = 0;
    button->SetData(2001, "Test");
    button->SetSuccessCB([&done](const Game_ShopCfg&) { ++done; });
    button->Buy();
    Do("until HostSheet");
    // The button goes while the store's sheet is open, so the answer comes back to an action whose
    // owner no longer exists.
    host->Destroy();
    Wait(0.1);
    Tap("HostSheet/Sheet/Panel/Buttons/Accept");
    Wait(0.5);
    EXPECT_EQ(done, 0);
    // The reward does not depend on the button: the controller grants what was paid, and only the
    // button's action is dropped.
    EXPECT_EQ(ItemController::instance().GetItemCount(ItemId::Nutsert), 500);
}

}  // namespace
