#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/saves/ShopRecords.h"
#include "foundation/settings/BMSConfig.h"
#include "ingame/result/UIGameWinPage3.h"
#include "ingame/result/WinRules.h"
#include "support/GameTest.h"
#include "ui/pages/UIManager.h"

namespace {

using WinPage = GameTest;

TEST(WinButtons, HomeFromLevelFiveAndNextAllButWhereTheHousesCall) {
    struct Case {
        int d;
        bool home, next;
    };
    for (const Case& c : std::vector<Case>{{1, false, true},
                                           {4, false, true},
                                           {5, true, false},
                                           {6, true, true},
                                           {9, true, false},
                                           {11, true, true},
                                           {16, true, false},
                                           {17, true, true},
                                           {21, true, false},
                                           {26, true, false},
                                           {27, true, true}}) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(UIGameWinPage3::ShowsHome(c.d), c.home);
        EXPECT_EQ(UIGameWinPage3::ShowsNext(c.d), c.next);
    }
}

// Which finished levels get an interstitial, for a first level and an interval of the remote settings.
TEST_F(WinPage, TheInterstitialFollowsTheRemoteIntervalOncePerLevel) {
    Start();
    struct Case {
        std::vector<int> rule;
        std::vector<int> shown;
    };
    for (const Case& c : std::vector<Case>{{{4, 1, 3, 4}, {4, 5, 6, 7, 8, 9, 10, 11, 12}},
                                           {{4, 0, 3, 4}, {4}},
                                           {{4, 3, 3, 4}, {4, 7, 10}},
                                           {{4, -3, 3, 4}, {4, 7, 10}}}) {
        Saved<PlayerSaveData>().interList.clear();
        BMSConfig::data.INTER_INFO = c.rule;
        for (int level = 1; level <= 12; ++level) WinRules::ShowInterAD(level);
        EXPECT_EQ(Saved<PlayerSaveData>().interList, c.shown);
        WinRules::ShowInterAD(4);
        EXPECT_EQ(Saved<PlayerSaveData>().interList, c.shown) << "a level shows one at most";
    }
    Saved<ShopSaveData>().subscribeList[3002] = {};
    Saved<PlayerSaveData>().interList.clear();
    WinRules::ShowInterAD(4);
    EXPECT_TRUE(Saved<PlayerSaveData>().interList.empty()) << "no-ads owners see none";
}

// With the defaults, leaves up to level 4 go on at once; later the first leave of the run and then every fourth
// offers the no-ads pack before the interstitial, and goes on once the offer is turned down.
TEST_F(WinPage, TheNoAdsOfferComesFirstThenEveryFourthLeave) {
    Start();
    UIGameWinPage3 page;
    int goneOn = 0;
    const auto leave = [&] {
        page.Run(page.CheckInterAD([&] { ++goneOn; }));
        driver->Wait(0.5);
    };
    Saved<PlayerSaveData>().level = 4;
    leave();
    EXPECT_EQ(goneOn, 1);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UINoAdPanel) || Pages().IsLoading(UIConfig::UINoAdPanel));

    Saved<PlayerSaveData>().level = 6;
    std::vector<int> offers;
    for (int i = 0; i < 6; ++i) {
        const int before = goneOn;
        leave();
        if (Pages().IsShowView(UIConfig::UINoAdPanel)) {
            EXPECT_EQ(goneOn, before) << "the leave waits for the offer";
            offers.push_back(i);
            Tap("UINoAdPanel/Panel/Return_Btn");
            driver->Wait(0.5);
        }
        EXPECT_EQ(goneOn, before + 1);
    }
    EXPECT_EQ(goneOn, 7);
    EXPECT_EQ(offers, (std::vector<int>{0, 4}));
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("UINoAdPanel")));
}

}  // namespace

namespace {

TEST_F(WinPage, TheUnwiredShareAsksTheHostAndNoAlbumCellIsLocked) {
    Start();
    Pages().PushView(UIConfig::UIGameWinPage3);
    Do("until UIGameWinPage3");
    const auto page = Pages().GetUI(UIConfig::UIGameWinPage3).As<UIGameWinPage3>();
    ASSERT_TRUE(page);
    Calls("shareMessage");
    UIGameWinPage3::OnShareBtnClick();
    Do("wait 0.1");
    EXPECT_EQ(Calls("shareMessage").size(), 1u);
    EXPECT_EQ(page->GetLockItemPos(), Vec3(0)) << "no album cell carries the level id -1";
}

}  // namespace
