#include <cstdlib>
#include <ctime>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Lists.h"
#include "events_pass/pass/PassController.h"
#include "events_pass/pass/pages/UIPassPage.h"
#include "events_pass/pass/pages/UIPassShopPage2.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/tables/ConfigData.h"
#include "support/GameTest.h"

namespace {

constexpr const char* kRows = "UIPassPage/Content/ScrollViewMY/Viewport/Content";
/// The offer of every pass has no row in the registry; its test gives it this one.
constexpr int kAllPassesPage = 9100;
/// Seconds from a grant without a reward page to the padlocks' opening and the cells' new state.
constexpr float kUnlockSeconds = 2.5f;
/// The names of the two themes, on their layouts' titles.
constexpr int kSeaTitle = 30200, kStarsTitle = 30201;

PassController& Pass() { return PassController::instance(); }

/// The pass page and its offer, opened on a cycle that has just begun.
class PassPages : public GameTest {
protected:
    void Open(int points) {
        setenv("TZ", "UTC0", 1);
        tzset();
        GiveRecord("PlayerSaveData", {{"level", 7}, {"guideDic", {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}}}});
        Start();
        Do("until UIHomePage");
        Pass().ActivatePassEvent();
        Pass().AddStagingProgress(points);
        Pages().PushView(UIConfig::UIPassPage);
        Do("until UIPassPage");
    }
    static Ref<UIPassPage> Page() { return Pages().GetUI(UIConfig::UIPassPage).As<UIPassPage>(); }
    static Ref<DynamicList> List() { return FindShown("UIPassPage/Content/ScrollViewMY")->Get<DynamicList>(); }
    /// The row object of a level, when it is in sight.
    static Ref<PassItem> Row(int level) {
        for (const Ref<Node>& row : FindShown(kRows)->Children()) {
            const Ref<PassItem> item = row->Get<PassItem>();
            if (row->IsActiveInHierarchy() && item->Data() && item->Data()->Level() == level) return item;
        }
        return nullptr;
    }
    /// The home button's look: ready to claim, or the bar of the level being filled. Its badge shows while it is ready.
    static bool ShowsReady() {
        const Ref<Node> button = FindShown("UIHomePage/LeftTop/HomePassBtn");
        EXPECT_NE(button->Find("Bar")->IsActive(), button->Find("Open")->IsActive()) << "one look at a time";
        const bool ready = button->Find("Open")->IsActive();
        EXPECT_EQ(button->Find("RedPoint")->IsActive(), ready) << "the badge follows the look";
        return ready;
    }
    static bool Active(const Ref<Node>& node, const std::string& path) {
        const Ref<Node> found = node->Find(path);
        return found && found->IsActiveInHierarchy();
    }
};

// The list keeps only the rows in sight. A level whose row the player has scrolled away still plays its track filling,
// for the page brings the row back first.
TEST_F(PassPages, ALevelScrolledOutOfSightStillPlaysItsTrack) {
    Open(2);  // level 1 takes two points
    List()->JumpTo(static_cast<int>(Page()->Rows().size()) - 1);
    ASSERT_FALSE(Row(1)) << "the bank is in sight, and level 1 is not";
    driver->Wait(1);  // the board fills for half a second, then the track begins
    const Ref<PassItem> row = Row(1);
    ASSERT_TRUE(row) << "level 1 came back into sight";
    EXPECT_GT(row->zProgress->fillAmount, 0);
    EXPECT_LT(row->zProgress->fillAmount, 1) << "its track is filling";
}

// The offer sells the row of the theme of each open and shows that row's price; a theme of its own without an offer
// sells the basic pass.
TEST_F(PassPages, TheOfferSellsAndPricesTheRowOfTheCurrentTheme) {
    EXPECT_EQ(UIPassShopPage2::ShopRowOf(1), PassController::kBasicPassShopId);
    EXPECT_EQ(UIPassShopPage2::ShopRowOf(2), PassController::kHighPassShopId);
    EXPECT_EQ(UIPassShopPage2::ShopRowOf(3), PassController::kBasicPassShopId);

    Open(0);
    Tap("UIPassPage/Content/TitleImage4/Activate");
    Do("until UIPassShopPage2");
    EXPECT_EQ(TextOf("UIPassShopPage2/Panel/BuyBtn/BuyBtnText"), "$4.99");
    EXPECT_EQ(TextOf("UIPassShopPage2/Panel/Title"), "Premium pass");
    Tap("UIPassShopPage2/Panel/closeBtn");
    driver->Wait(0.5);

    Pass().SetPassTheme(2);
    Tap("UIPassPage/Content/TitleImage4/Activate");
    Do("until UIPassShopPage2");
    EXPECT_EQ(TextOf("UIPassShopPage2/Panel/BuyBtn/BuyBtnText"), "$9.99") << "the price of the row it charges";
    EXPECT_EQ(TextOf("UIPassShopPage2/Panel/Title"), "Deluxe pass") << "and its name";
    EXPECT_TRUE(Active(FindShown("UIPassShopPage2/Panel/Themes"), "Theme2"));
    Tap("UIPassShopPage2/Panel/BuyBtn");
    Do("until UIRewardPage");
    EXPECT_TRUE(Pass().passData().IsBuyHeightPass);
    EXPECT_FALSE(Pass().passData().IsBuyPass);
}

// A run that lasts past a cycle's end meets the next theme's art with the next theme's rewards: the page and the
// introduction take the theme of each open.
TEST_F(PassPages, EachOpenShowsTheLayoutAndTheIntroductionOfTheCurrentTheme) {
    Open(0);
    for (const int theme : {1, 2}) {
        SCOPED_TRACE(theme);
        if (theme == 2) {
            Pages().CloseView(UIConfig::UIPassPage);
            Pass().ResetPassCycle();
            Pass().SwitchToNextTheme();
            Pass().ActivatePassEvent();
            Pages().PushView(UIConfig::UIPassPage);
            Do("until UIPassPage");
        }
        ASSERT_TRUE(driver->WaitUntil([] { return Page()->IsThemeLoaded(); }, 5));
        EXPECT_EQ(TextOf("UIPassPage/Content/TitleImage3/Title"), Localised(theme == 1 ? kSeaTitle : kStarsTitle));
        EXPECT_EQ(Page()->Rows().front().GamePassCfg->ThemeId, theme);
        Tap("UIPassPage/Content/tipsBtn");
        Do("until UIPassTipsPage");
        EXPECT_TRUE(Active(FindShown("UIPassTipsPage"), fmt::format("Panel{}", theme)));
        EXPECT_FALSE(Active(FindShown("UIPassTipsPage"), fmt::format("Panel{}", 3 - theme)));
        driver->Wait(4);
        EXPECT_EQ(FindShown(fmt::format("UIPassTipsPage/Panel{}/Item4", theme))->LocalScale().x, 1) << "popped in";
        Pages().CloseView(UIConfig::UIPassTipsPage);
        driver->Wait(0.5);
    }
}

// A locked premium reward of one item leads to the offer; one of several shows them in its bubble. One bubble is open
// at a time, and a second tap closes it.
TEST_F(PassPages, ALockedRewardLeadsToTheOfferOrShowsWhatItHolds) {
    Open(0);
    driver->Wait(1);                     // the cover over the page lifts half a second after the points are spent
    const Ref<PassItem> gift = Row(0);   // the starting gift: several items on the premium track
    const Ref<PassItem> first = Row(1);  // a single item on each track
    ASSERT_TRUE(gift && first);
    ASSERT_GT(gift->Data()->GamePassCfg->GRewardType.size(), 1);
    ASSERT_EQ(first->Data()->GamePassCfg->GRewardType.size(), 1);
    EXPECT_TRUE(Active(gift->HRewardBg->node, "State/Lock"));

    const auto tapTips = [this](const Ref<UIPassRewardItem>& cell) {
        Click(Canvas::ScreenRect(*cell->node->Find("TipsBtn")).Center());
        driver->Wait(0.5);
    };
    tapTips(gift->HRewardBg);
    EXPECT_TRUE(gift->HRewardBg->IsTipsShowing());
    EXPECT_TRUE(gift->HRewardBg->Tips->Find("Tail")->IsActive()) << "the bubble points at its cell";
    EXPECT_EQ(gift->HRewardBg->Tips->Find("ItemContent")->ChildCount(), gift->Data()->GamePassCfg->GRewardType.size());

    tapTips(first->DRewardItem);
    EXPECT_FALSE(gift->HRewardBg->IsTipsShowing()) << "the first bubble closes as the second opens";
    EXPECT_TRUE(first->DRewardItem->IsTipsShowing());
    tapTips(first->DRewardItem);
    EXPECT_FALSE(first->DRewardItem->IsTipsShowing());

    tapTips(first->HRewardBg);
    Do("until UIPassShopPage2");
}

// The home button looks ready when rewards wait, or when the waiting points would already complete the level; it shows
// its bar again once the pass page has spent them and the rewards are claimed.
TEST_F(PassPages, TheHomeButtonLooksReadyWhileRewardsOrAFullLevelWait) {
    Open(0);
    Tap("UIPassPage/Content/closeBtn");
    driver->Wait(1.5);
    EXPECT_TRUE(ShowsReady()) << "the starting gift waits";
    EXPECT_EQ(FindShown("UIHomePage/LeftTop/HomePassBtn/RedPoint/Text")->Get<Label>()->text,
              std::to_string(Pass().GetAllCanGetRewardCount()));
    Pass().GetAllReward(nullptr, true);
    Do("until UIRewardPage");
    Tap("UIRewardPage/Panel/Btn");
    driver->Wait(1.5);
    EXPECT_FALSE(ShowsReady()) << "its premium half stays locked without a pass";

    Pass().AddStagingProgress(2);  // level 1 takes two
    driver->Wait(1.5);
    EXPECT_TRUE(ShowsReady()) << "the points would complete level 1";
    Tap("UIHomePage/LeftTop/HomePassBtn/Tile");
    Do("until UIPassPage");
    ASSERT_TRUE(driver->WaitUntil([] { return !Pass().IsLevelingUp(); }, 10));
    Pass().GetAllReward(nullptr, true);
    Do("until UIRewardPage");
    Tap("UIRewardPage/Panel/Btn");
    driver->Wait(1);
    Tap("UIPassPage/Content/closeBtn");
    driver->Wait(1.5);
    EXPECT_FALSE(ShowsReady());
}

// Holding no pass, the offer of every pass sells the premium and the deluxe pass; holding the premium pass, only the
// upgrade to deluxe; after that, nothing. A purchase closes the page and opens the padlocks of the pass page.
TEST_F(PassPages, TheOfferOfEveryPassSellsWhatIsStillToBuy) {
    Open(0);
    Pages().UIController.Register({kAllPassesPage, "UIPassShopPage", ResLoader::TemplateKey("UI/Pass/UIPassShopPage"),
                                   PopupType::MinToMax, LayerType::Panel});
    const auto open = [this] {
        Pages().PushView(kAllPassesPage);
        Do("until UIPassShopPage");
        driver->Wait(0.5);
    };
    const auto buttons = [] {
        std::string shown;
        for (const char* name : {"BasicBtn", "HighBtn", "UpgradeBtn"}) {
            if (FindShown("UIPassShopPage/Panel")->FindByName(name)->IsActive()) shown += name;
        }
        return shown;
    };
    open();
    EXPECT_EQ(buttons(), "BasicBtnHighBtn");
    EXPECT_EQ(TextOf("UIPassShopPage/Panel/Basic/BasicBtn/l4"), "$4.99");
    EXPECT_EQ(TextOf("UIPassShopPage/Panel/Deluxe/HighBtn/r7"), "$9.99");
    EXPECT_EQ(TextOf("UIPassShopPage/Panel/TimePill/Time"), "14D 0H") << "the time left in the cycle";
    const Ref<PassItem> gift = Row(0);
    ASSERT_TRUE(gift && Active(gift->HRewardBg->node, "State/Lock"));

    Tap("UIPassShopPage/Panel/Basic/BasicBtn");
    driver->Wait(kUnlockSeconds);
    EXPECT_TRUE(Pass().passData().IsBuyPass);
    EXPECT_FALSE(Pages().IsShowView(kAllPassesPage));
    EXPECT_TRUE(Active(gift->HRewardBg->node, "State/Button")) << "the premium gift can be claimed";

    open();
    EXPECT_EQ(buttons(), "UpgradeBtn");
    EXPECT_EQ(TextOf("UIPassShopPage/Panel/Deluxe/UpgradeBtn/r6"), "$1.99");
    Tap("UIPassShopPage/Panel/Deluxe/UpgradeBtn");
    driver->Wait(kUnlockSeconds);
    EXPECT_TRUE(Pass().passData().IsBuyUpgratePass);
    open();
    EXPECT_EQ(buttons(), "");
}

// The bank row's button, which its row keeps hidden, and the page itself both buy the basic pass; the bank row's only
// while no pass is held.
TEST_F(PassPages, TheBankRowAndThePageBuyTheBasicPass) {
    Open(0);
    List()->JumpTo(static_cast<int>(Page()->Rows().size()) - 1);
    driver->Wait(0.6);
    Ref<PassItem> bank;
    for (const Ref<Node>& row : FindShown(kRows)->Children()) {
        if (row->IsActive() && Active(row, "End")) bank = row->Get<PassItem>();
    }
    ASSERT_TRUE(bank);
    driver->TakeCalls();
    Pass().passData().IsBuyHeightPass = true;
    bank->bankBtn->ExecuteCallback();
    driver->Wait(1);
    EXPECT_TRUE(Calls("purchase").empty()) << "a held pass is not sold again from the bank";

    Pass().passData().IsBuyHeightPass = false;
    bank->bankBtn->ExecuteCallback();
    driver->Wait(kUnlockSeconds);
    EXPECT_TRUE(Pass().passData().IsBuyPass);
    EXPECT_EQ(Calls("purchase").size(), 1u);

    Pass().passData().IsBuyPass = false;
    Page()->BuyPass();
    driver->Wait(1);
    EXPECT_TRUE(Pass().passData().IsBuyPass);
}

}  // namespace
