#include "engine/canvas/Canvas.h"
#include "gameplay/level/rules/LevelManager.h"
#include "home/decoration/BuildHomeController.h"
#include "home/scene/BuildHomeManager.h"
#include "support/GameTest.h"

namespace {

/// From a fresh save to the home page and back into play, by the player's taps alone.
class HomeJourney : public GameTest {
protected:
    /// The game page's intro lasts a little over 3 s, and the win page's buttons wake after half a second.
    static constexpr double kIntroSeconds = 3.5, kWinPageSeconds = 1.5;

    void WinTheLevel() {
        Do("until UIGamePage");
        driver->Wait(kIntroSeconds);
        ASSERT_EQ(Do("play")["result"], "win");
        TakeThePuzzlePieceIfFound();
        Do("until UIGameWinPage3");
        driver->Wait(kWinPageSeconds);
    }

    std::string Slot(int slot) const { return TextOf(fmt::format("UIHomePage/Bottm/LevelProgress/Texts/T{}", slot)); }
};

TEST_F(HomeJourney, FourWinsLeadHomeWhoseStartButtonPlaysLevelFive) {
    // A player who has already been shown round the houses; the tutorial's own journey follows them.
    GiveRecord("PlayerSaveData", {{"guideDic", {{"12", 1}, {"13", 1}, {"14", 1}}}});
    Start();
    for (int level = 1; level <= 3; ++level) {
        WinTheLevel();
        // The third win asks once for a rating.
        if (level == 3) Tap("UIReviewPage/Panel/CloseBtn");
        Tap("UIGameWinPage3/Panel/Group/NextBtn");
    }
    WinTheLevel();
    TakeTheFirstWayHome();
    driver->Wait(2);

    EXPECT_EQ(Do("pages")["pages"], Json::array({"UIHomePage"})) << "nothing is left over the page";
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(Slot(slot), std::to_string(slot));
    EXPECT_EQ(TextOf("UIHomePage/Bottm/HomeStartBtn/Title"), "Level 5");
    EXPECT_TRUE(Do("tree UIHomePage").dump().find("bg/Slot5/highLight") != std::string::npos)
        << "the highlight stands on the level to play";
    Tracked();

    Tap("UIHomePage/Bottm/HomeStartBtn");
    ASSERT_TRUE(driver->WaitUntil([] { return LevelManager::levelCfg && LevelManager::levelCfg->id == 5; }, 10));
    EXPECT_EQ(Do("pages")["pages"], Json::array({"UIGamePage"}));
    EXPECT_EQ(TextOf("UIGamePage/Top/Title/Text"), "Level 5");
    const auto tracked = Tracked();
    EXPECT_NE(std::ranges::find(tracked, std::pair<std::string, Json>{"Start_Button_click", {{"button_type", 1}}}),
              tracked.end());
    // The level's camera draws every layer, so the houses and their backdrop must have left the scene.
    const Ref<BuildHomeManager> stage = BuildHomeController::instance().BuildHomeManager();
    ASSERT_TRUE(stage);
    EXPECT_FALSE(stage->Current->IsActiveInHierarchy());
    EXPECT_FALSE(stage->Bgs->IsActiveInHierarchy());
}

TEST_F(HomeJourney, AFreshSaveIsShownRoundTheHousesThenPointedBackToLevelFive) {
    Start();
    for (int level = 1; level <= 4; ++level) {
        WinTheLevel();
        // The third win asks once for a rating.
        if (level == 3) Tap("UIReviewPage/Panel/CloseBtn");
        Tap(level < 4 ? "UIGameWinPage3/Panel/Group/NextBtn" : "UIGuidePage/CopyBtn/BackBtn(Clone)");
    }
    // Leaving level 4 is the first leave that offers the no-ads pack.
    Do("until UINoAdPanel");
    Tap("UINoAdPanel/Panel/Return_Btn");
    Do("until UIHomePage");
    driver->Wait(2);
    // The tutorial lays a copy of the build button over its mask; the nuts of four wins go into the first house.
    Tap("UIGuidePage/CopyBtn/HomeBuildBtn(Clone)");
    Do("until UIBuildHomePage");
    driver->Wait(1);
    driver->Press(Canvas::ScreenRect(*FindShown("UIBuildHomePage/BuildBtn/BuildBtn01")).Center());
    driver->Wait(8);
    driver->Release();
    ASSERT_TRUE(driver->WaitUntil([] { return !Pages().IsShowView(UIConfig::UIBuildHomePage); }, 5));
    driver->Wait(2);

    EXPECT_NE(Do("tree UIGuidePage").dump().find("FingerCS"), std::string::npos) << "the finger points at the start";
    Tap("UIHomePage/Bottm/HomeStartBtn");
    ASSERT_TRUE(driver->WaitUntil([] { return LevelManager::levelCfg && LevelManager::levelCfg->id == 5; }, 10));
    EXPECT_EQ(Do("pages")["pages"], Json::array({"UIGamePage"})) << "and the tutorial is over";
}

TEST_F(HomeJourney, PastTheLastLevelTheStartButtonShowsNoNumberYetStillPlays) {
    // Beyond any length that the level table may grow to.
    constexpr int kPastTheTable = 999;
    GiveRecord("PlayerSaveData", {{"level", kPastTheTable}});
    // The weekly tasks have been seen, so their first opening sends nothing: the first event's snapshot reads the
    // design of the level to play, which begins the replay round.
    GiveSetting("weekly_task_first_open", "1");
    Start();
    ReachHomeWithNothingOverIt(2);
    EXPECT_EQ(Do("tree UIHomePage").dump().find("HomeStartBtn/Title"), std::string::npos);
    EXPECT_EQ(TextOf("UIHomePage/Bottm/HomeStartBtn/Play"), "Play");

    Tap("UIHomePage/Bottm/HomeStartBtn");
    ASSERT_TRUE(driver->WaitUntil([] { return LevelManager::levelCfg && !LevelManager::instance->isPause; }, 10));
    EXPECT_EQ(Do("pages")["pages"], Json::array({"UIGamePage"}));
}

}  // namespace
