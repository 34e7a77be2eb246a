/*
 * Follows the no-ads pack through its two own sellers, the panel offered after a win and the pack
 * page. Both tests fail a purchase first and then let the same button succeed, so they show that a
 * failure leaves the offer usable. The first goes on through another win to see that neither
 * adverts nor the offer return; the second reopens the page and then restarts the game to check
 * that ownership was saved.
 */
#include "engine/canvas/CanvasGroup.h"
#include "gameplay/level/loading/LevelStage.h"
#include "platform/analytics/AdjustEventData.h"
#include "shop/OffersTest.h"
#include "shop/purchase/ShopController.h"
#include "ui/controls/AButton.h"

namespace {

constexpr const char* kPackBuy = "UINoAdPackPage/Panel/Buy";

class NoAds : public OffersTest {
protected:
    void WinAndGoOn() {
        WinTheLevel();
        Tap("UIGameWinPage3/Panel/Group/NextBtn");
        Wait(0.5);
    }
    static bool Owned() { return ShopController::instance().IsNotAD(); }
    // Looks the button up anew on each call, so checks made after the page is reopened read the
    // page now shown.
    static Ref<Node> PackBuy() { return Pages().GetUI(UIConfig::UINoAdPackPage)->node->Find("Panel/Buy"); }
};

TEST_F(NoAds, ThePackBoughtBetweenLevelsStopsTheAdverts) {
    GiveRecord("PlayerSaveData", {{"level", 6}});
    Start();
    Do("until UIHomePage");
    Tap("UIHomePage/Bottm/HomeStartBtn");
    Do("until UIGamePage");
    Wait(3.5);
    WinAndGoOn();
    Do("until UINoAdPanel");
    EXPECT_EQ(TextOf("UINoAdPanel/Panel/Return_Btn"), "No, thanks");

    // A failed purchase leaves the offer where it was, and the adverts too.
    Do("host store fail");
    Tap("UINoAdPanel/Panel/Purchase_Btn");
    Wait(0.5);
    EXPECT_TRUE(Pages().IsShowView(UIConfig::UINoAdPanel));
    EXPECT_FALSE(Owned());

    Do("host store ok");
    // Called only to drop the events tracked so far, so that the scenes below come from the
    // successful purchase.
    Tracked();
    Tap("UINoAdPanel/Panel/Purchase_Btn");
    Wait(0.5);
    EXPECT_TRUE(Owned());
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UINoAdPanel));
    std::vector<Json> scenes;
    for (const auto& [name, properties] : Tracked()) {
        if (name == "Purchase") scenes.push_back(properties["scene"]);
    }
    EXPECT_EQ(scenes, std::vector<Json>{"NoAds_4001"});
    CloseRewards();
    // The way to level 7 goes on only after the rewards are closed. The configuration may still be
    // null while the level loads, so it is tested before its id.
    ASSERT_TRUE(driver->WaitUntil([] { return LevelManager::levelCfg && LevelManager::levelCfg->id == 7; }, 10));
    EXPECT_TRUE(Calls("showInterstitial").empty());

    const SubscribeItem* entry = ShopController::instance().CheckSubscribe(3002);
    ASSERT_TRUE(entry);
    // 30 × 24 × 3600 × 1000 = 2,592,000,000.
    EXPECT_EQ(entry->endTime - entry->buyDay, 2'592'000'000) << "thirty days, in the store's milliseconds";

    driver->Wait(3.3);
    WinAndGoOn();
    // Leaves time for an offer or advert to turn up; without it the two absence checks could pass
    // too early.
    Wait(1);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UINoAdPanel));
    EXPECT_TRUE(Calls("showInterstitial").empty());
}

TEST_F(NoAds, ThePackPageSellsOnceAndIsBuyableAgainWhenReopened) {
    Session([&] {
        Start();
        const auto refreshed = Hear(EventID_Home_UpdateBtn);
        Pages().PushView(UIConfig::UINoAdPackPage);
        Do("until UINoAdPackPage");
        Do("host store fail");
        Tap(kPackBuy);
        Wait(0.5);
        EXPECT_TRUE(PackBuy()->Get<AButton>()->interactable);
        EXPECT_FALSE(Owned());

        Do("host store ok");
        driver->TakeCalls();
        Tap(kPackBuy);
        // Kept short because the page closes by itself soon after the purchase, and the greyed
        // button has to be read before that.
        Wait(0.1);
        EXPECT_TRUE(Owned());
        std::vector<Json> tokens;
        // Calls has already left the call's name out, so the token is at index 0, not 1 as in the
        // raw list from TakeCalls.
        for (const Json& call : Calls("trackAdjustEvent")) tokens.push_back(call[0]);
        EXPECT_EQ(tokens, (std::vector<Json>{AdjustEventData::purchase_no_ads, AdjustEventData::IAP_INCOME}));
        EXPECT_FALSE(PackBuy()->Get<AButton>()->interactable);
        EXPECT_TRUE(PackBuy()->Get<CanvasGroup>()->grey);
        EXPECT_TRUE(Pages().IsShowView(UIConfig::UINoAdPackPage)) << "the smash plays once more first";
        Wait(1.5);
        EXPECT_FALSE(Pages().IsShowView(UIConfig::UINoAdPackPage));
        EXPECT_EQ(refreshed->size(), 1u);

        Pages().PushView(UIConfig::UINoAdPackPage);
        Do("until UINoAdPackPage");
        // The button's disabled state belongs to one showing of the page, so a reopened page
        // starts with it enabled, although the pack is owned.
        EXPECT_TRUE(PackBuy()->Get<AButton>()->interactable);
        EXPECT_FALSE(PackBuy()->Get<CanvasGroup>()->grey);
    });
    Session([&] {
        Start();
        EXPECT_TRUE(Owned());
    });
}

}  // namespace
