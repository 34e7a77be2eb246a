#include "engine/canvas/Canvas.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/saves/ShopRecords.h"
#include "foundation/settings/BMSConfig.h"
#include "ingame/hud/GameCoinAnim.h"
#include "ingame/result/UIGameWinPage3.h"
#include "ingame/result/WinRules.h"
#include "support/GameTest.h"
#include "ui/pages/UIManager.h"

namespace {

class WinPage : public GameTest {
protected:
    /// Level 2 is started and, once its intro is over, its win page opened; answers the page's coin widget.
    Ref<GameCoinAnim> OpenTheWinPageOfLevelTwo() {
        GiveRecord("PlayerSaveData", {{"level", 2}});
        Start();
        Do("until UIGamePage");
        driver->Wait(3.5);
        Pages().PushView(UIConfig::UIGameWinPage3);
        Do("until UIGameWinPage3");
        return Pages().GetUI(UIConfig::UIGameWinPage3)->node->GetInChildren<GameCoinAnim>(true);
    }
};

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

/// How one coin of the piggy bank's flew, in seconds from the page's opening and in screen units.
struct CoinFlight {
    double shown = -1, hidden = -1;
    Vec2 first{0}, last{0};
    float biggest = 0;
    std::vector<Vec2> path;
};

/// Follows the page's coins frame by frame for `seconds`, and the largest that `bank` grows meanwhile.
std::vector<CoinFlight> FollowTheCoins(Driver& driver, const GameCoinAnim& coins, double seconds, const Node& bank,
                                       float& bankBiggest) {
    std::vector<CoinFlight> flights(coins.moveObjs.size());
    for (int frame = 1; frame <= seconds * 60; ++frame) {
        driver.Wait(1.0 / 60);
        bankBiggest = std::max(bankBiggest, bank.LocalScale().x);
        for (size_t i = 0; i < flights.size(); ++i) {
            CoinFlight& flight = flights[i];
            const Ref<Node>& coin = coins.moveObjs[i];
            if (!coin->IsActiveInHierarchy()) {
                if (flight.shown >= 0 && flight.hidden < 0) flight.hidden = frame / 60.0;
                continue;
            }
            const Vec2 at = Canvas::ToScreen(coin->Position());
            if (flight.shown < 0) flight = {.shown = frame / 60.0, .first = at};
            flight.last = at;
            flight.path.push_back(at);
            flight.biggest = std::max(flight.biggest, coin->LocalScale().x);
        }
    }
    return flights;
}

/// The farthest that a path strays from the straight line between its ends.
float Bend(const std::vector<Vec2>& path) {
    const Vec2 along = glm::normalize(path.back() - path.front());
    float farthest = 0;
    for (const Vec2 point : path) {
        const Vec2 off = point - path.front();
        farthest = std::max(farthest, std::abs(off.x * along.y - off.y * along.x));
    }
    return farthest;
}

// A second after the page opens the piggy coins rise from their cell one after another, 0.06 s apart, and arc over
// to the bank, each swelling for a moment as it lands; the bank itself only shrinks away afterwards. A page left in
// the middle of the flight flies its coins again when it next opens.
TEST_F(WinPage, ThePiggyCoinsFlyOneAfterAnotherOnACurveToTheBank) {
    const Ref<GameCoinAnim> coins = OpenTheWinPageOfLevelTwo();
    const Ref<Node> page = Pages().GetUI(UIConfig::UIGameWinPage3)->node;
    ASSERT_TRUE(coins);
    ASSERT_GE(coins->moveObjs.size(), 3u);
    const Ref<Node> bank = page->Find("Panel/PigBtn");

    float bankBiggest = 0;
    const std::vector<CoinFlight> flights = FollowTheCoins(*driver, *coins, 2.2, *bank, bankBiggest);
    const Vec2 start = Canvas::ToScreen(page->Find("Panel/flystr")->Position());
    const Vec2 end = Canvas::ToScreen(bank->Position());
    for (size_t i = 0; i < flights.size(); ++i) {
        SCOPED_TRACE(i);
        const CoinFlight& flight = flights[i];
        ASSERT_GE(flight.shown, 0) << "every coin flies";
        EXPECT_NEAR(flight.shown, 1 + 0.06 * static_cast<double>(i), 0.04);
        EXPECT_NEAR(flight.hidden - flight.shown, 0.7, 0.05) << "0.6 s of flight and a short swell";
        EXPECT_LT(glm::distance(flight.first, start), 30) << "from the coins' cell, give or take a frame's travel";
        EXPECT_LT(glm::distance(flight.last, end), 8) << "to the bank";
        EXPECT_GT(Bend(flight.path), 40) << "along a curve";
        EXPECT_GT(flight.biggest, 1.05f) << "swelling as it lands";
    }
    EXPECT_FALSE(coins->node->IsActive()) << "the flight is over";
    EXPECT_LE(bankBiggest, 1) << "the bank is not punched";

    // Left in mid-flight, then opened again.
    Pages().CloseView(UIConfig::UIGameWinPage3);
    Pages().PushView(UIConfig::UIGameWinPage3);
    Do("until UIGameWinPage3");
    driver->Wait(1.2);
    Pages().CloseView(UIConfig::UIGameWinPage3);
    driver->Wait(0.5);
    Pages().PushView(UIConfig::UIGameWinPage3);
    Do("until UIGameWinPage3");
    const std::vector<CoinFlight> again = FollowTheCoins(*driver, *coins, 1.5, *bank, bankBiggest);
    EXPECT_GE(again.front().shown, 0) << "the coins fly again";
}

// A coin whose swell is cut short, by a page left as it lands or by the end of the flight, does not keep that swell,
// or its rebound, for the flights to come.
TEST_F(WinPage, ACoinCutOffAsItSwellsGetsItsOwnSizeBack) {
    const Ref<GameCoinAnim> coins = OpenTheWinPageOfLevelTwo();
    ASSERT_TRUE(coins);
    const Ref<Node> first = coins->moveObjs.at(0);
    const Vec3 own = first->LocalScale();
    for (int frame = 0; frame < 150 && glm::distance(first->LocalScale(), own) < 0.2f; ++frame) driver->Wait(1.0 / 60);
    ASSERT_GT(glm::distance(first->LocalScale(), own), 0.2f) << "the first coin swells as it lands";

    Pages().CloseView(UIConfig::UIGameWinPage3);
    driver->Wait(0.5);
    Pages().PushView(UIConfig::UIGameWinPage3);
    Do("until UIGameWinPage3");
    for (const Ref<Node>& coin : coins->moveObjs) EXPECT_FLOAT_EQ(coin->LocalScale().x, own.x);
    driver->Wait(1.2);
    ASSERT_TRUE(first->IsActiveInHierarchy()) << "on its way again";
    EXPECT_FLOAT_EQ(first->LocalScale().x, own.x);

    // The widget goes out as the last coin lands, in the middle of its swell.
    driver->Wait(1.5);
    ASSERT_FALSE(coins->node->IsActive()) << "the flight is over";
    for (const Ref<Node>& coin : coins->moveObjs) EXPECT_FLOAT_EQ(coin->LocalScale().x, own.x);
}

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
