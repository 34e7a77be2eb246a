/*
 * Takes pictures of the offers' pages, each from a prepared save, with a wait before the shot so
 * that the opening movement is over.
 */
#include "shop/deposit/UIDepositPage.h"
#include "support/Gallery.h"
#include "ui/pages/UIManager.h"

namespace {

TEST_P(Gallery, ThePiggyBank) {
    GiveRecord("PiggyBankData", {{"CurProcess", 6}});
    Start();
    Pages().PushView(UIConfig::UIDepositPage, UIDepositPageVo{});
    Do("until UIDepositPage");
    Wait(1);
    Shoot("UIDepositPage");
}

TEST_P(Gallery, AFullPiggyBank) {
    // The bank holds 12 coins, above its target of ten, and clears 200,000 seconds after the
    // tests' noon, which leaves 2 days, 7 hours and 33 minutes to show.
    GiveRecord("PiggyBankData", {{"CurProcess", 12}, {"IsFull", true}, {"FullClearTime", 1'700'049'600 + 200'000}});
    Start();
    Pages().PushView(UIConfig::UIDepositPage, UIDepositPageVo{});
    Do("until UIDepositPage");
    Wait(1);
    Shoot("UIDepositPageFull");
}

TEST_P(Gallery, TheStarterPack) {
    Start();
    Pages().PushView(UIConfig::UIStarterPackPage);
    Do("until UIStarterPackPage");
    Wait(1.2);
    Shoot("UIStarterPackPage");
}

TEST_P(Gallery, TheNoAdsOffers) {
    Start();
    Pages().PushView(UIConfig::UINoAdPanel);
    Do("until UINoAdPanel");
    Wait(0.5);
    Shoot("UINoAdPanel");
    // Closed first so that the panel doesn't stand in the next picture.
    Pages().CloseView(UIConfig::UINoAdPanel, false, PopupType::None);
    Pages().PushView(UIConfig::UINoAdPackPage);
    Do("until UINoAdPackPage");
    Wait(2);
    Shoot("UINoAdPackPage");
}

// The home page's offers with the piggy bank full: its tag and the time until it empties.
TEST_P(Gallery, TheOffersAtHome) {
    GiveRecord("PlayerSaveData", {{"level", 8}});
    GiveRecord("PiggyBankData", {{"CurProcess", 10}, {"IsFull", true}, {"FullClearTime", 1'700'049'600 + 200'000}});
    Start();
    Do("until UIHomePage");
    Wait(3);
    // A full bank opens its page by itself on a home visit, and that page would cover the buttons
    // to be shot.
    Pages().CloseView(UIConfig::UIDepositPage);
    Wait(0.5);
    Shoot("UIHomePageOffers");
}

}  // namespace
