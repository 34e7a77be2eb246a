#include "engine/canvas/Image.h"
#include "foundation/inventory/ItemController.h"
#include "gameplay/progress/LevelController.h"
#include "shop/OffersTest.h"
#include "shop/deposit/DepositController.h"
#include "shop/purchase/ShopController.h"

namespace {

/// The offers' buttons on the home page, which a save past the decoration unlock starts on.
class OffersAtHome : public OffersTest {
protected:
    void StartAtHome(int level) {
        // The decoration tutorial is behind the player.
        GiveRecord("PlayerSaveData", {{"level", level}, {"guideDic", {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}}}});
        Start();
        Do("until UIHomePage");
        Wait(1.5);
    }
    static Ref<Node> Home(const std::string& path) { return Pages().GetUI(UIConfig::UIHomePage)->node->Find(path); }
    static bool Shown(const std::string& path) { return Home(path)->IsActiveInHierarchy(); }
    /// Plays the level to its win by taps, then goes home from the win page past the no-ads offer.
    void WinAndGoHome() {
        Tap("UIHomePage/Bottm/HomeStartBtn");
        Do("until UIGamePage");
        Wait(3.5);
        WinTheLevel();
        Tap("UIGameWinPage3/Panel/Group/BackBtn");
        Do("until UINoAdPanel");
        Tap("UINoAdPanel/Panel/Return_Btn");
        Do("until UIHomePage");
    }
};

constexpr const char* kNoAds = "RightBottom/HomeNoAdsBtn";
constexpr const char* kStarter = "RightTop/StarterPackBtn";
constexpr const char* kPig = "RightTop/HomePigBtn";

TEST_F(OffersAtHome, TheNoAdsAndStarterButtonsSellTheirPacksAndLeaveOnceBought) {
    StartAtHome(5);
    EXPECT_TRUE(Shown(kNoAds));
    EXPECT_EQ(TextOf(std::string("UIHomePage/") + kNoAds + "/Name/Text"), "No ads");
    // It comes with the interstitials, after the first level that has them.
    LevelController::instance().SetLevelId(4);
    Bus().Publish(EventID_Home_UpdateBtn);
    Wait(0.1);
    EXPECT_FALSE(Shown(kNoAds));
    LevelController::instance().SetLevelId(5);
    Bus().Publish(EventID_Home_UpdateBtn);
    Wait(0.1);

    EXPECT_TRUE(Shown(kStarter));
    Tap(std::string("UIHomePage/") + kStarter + "/Tile");
    Do("until UIStarterPackPage");
    Wait(0.5);
    Tap("UIStarterPackPage/Panel/BuyBtn");
    Do("until UIRewardPage");
    CloseRewards();
    Wait(1.1);
    EXPECT_FALSE(Shown(kStarter)) << "sold once and for all";
    EXPECT_TRUE(Shown(kNoAds)) << "another pack leaves it be";

    Tap(std::string("UIHomePage/") + kNoAds + "/Tile");
    Do("until UINoAdPackPage");
    Wait(0.3);
    Tap("UINoAdPackPage/Panel/Buy");
    Wait(0.1);
    EXPECT_FALSE(Shown(kNoAds)) << "it goes as the grant is announced";
    Do("until UIRewardPage");
    CloseRewards();
    Wait(1.5);
    EXPECT_FALSE(Shown(kNoAds));
    EXPECT_TRUE(ShopController::instance().IsNotAD());
}

TEST_F(OffersAtHome, ThePigButtonFollowsTheBankAndAFullBankOpensByItselfOnTheNextVisit) {
    GiveRecord("PiggyBankData", {{"CurProcess", 8}});
    StartAtHome(5);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIDepositPage));
    EXPECT_EQ(TextOf(std::string("UIHomePage/") + kPig + "/Name/Label"), "8/10");
    EXPECT_FLOAT_EQ(Home(std::string(kPig) + "/Name/Fill")->Get<Image>()->fillAmount, 0.8f);

    ItemController::instance().AddItem(ItemId::Pigge, 1);
    Wait(0.5);
    EXPECT_EQ(TextOf(std::string("UIHomePage/") + kPig + "/Name/Label"), "9/10") << "redrawn as the coin comes";

    // The win drops the tenth coin; the visit after it offers the full bank, and the way on waits for it.
    Tracked();
    WinAndGoHome();
    Do("until UIDepositPage");
    Wait(2.5);
    EXPECT_TRUE(Shown(std::string(kPig) + "/Full"));
    EXPECT_FALSE(Shown(std::string(kPig) + "/Name"));
    EXPECT_EQ(TextOf(std::string("UIHomePage/") + kPig + "/Full/Tag"), "Full!");
    std::vector<Json> shows;
    for (const auto& [name, properties] : Tracked()) {
        if (name == "Pig_Popup_show") shows.push_back(properties["show_type"]);
    }
    EXPECT_EQ(shows, std::vector<Json>{1});

    Tap("UIDepositPage/Panel/CollectDoubleBtn/Purchase_Btn");
    Do("until UIRewardPage");
    EXPECT_GE(ItemController::instance().GetItemCount(ItemId::Nutsert), 6000);
    CloseRewards();
    Wait(1);
    EXPECT_FALSE(Shown(kPig)) << "bought until tomorrow";
    EXPECT_TRUE(DepositController::instance().data().IsBuy);
}

}  // namespace
