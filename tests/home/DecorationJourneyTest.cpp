/*
 * Plays a new game from level 1 to the start of level 5 and checks that the tutorial leads the
 * player through building the first step of house 1. Four wins earn the nuts, then the guide steps
 * BHStep1 to BHStep4 point from the win page to the home, the build page and the start button. The
 * stages depend on one another, so the waits between them are assertions, and a stage that does
 * not appear ends the test there.
 */
#include "engine/canvas/Canvas.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "gameplay/level/loading/LevelStage.h"
#include "gameplay/progress/LevelController.h"
#include "home/decoration/BuildHomeController.h"
#include "ingame/tutorial/GuideController.h"
#include "support/GameTest.h"

namespace {

/// A new player's way into the houses, played by the driver's taps, drags and holds alone.
class DecorationJourney : public GameTest {
protected:
    static int Nuts() { return ItemController::instance().GetItemCount(ItemId::Nutsert); }
    // A matching command is not enough: its page must be set too, so a wait on this does not end
    // on a guide that has no page yet.
    static bool Guiding(GuideType type) {
        const GuideController& guides = GuideController::instance();
        return guides.guideCommand && guides.guideCommand->GuideType() == type && guides.guideCommand->page;
    }
    /// Taps the tutorial's copy of a button, which lies over the mask.
    void TapCopy(const std::string& name) {
        // ASSERT_TRUE returns from the function it stands in, so a timeout here skips the tap and
        // control goes back to the test body.
        ASSERT_TRUE(driver->WaitUntil([] { return Pages().IsShowView(UIConfig::UIGuidePage); }, 5));
        Tap("UIGuidePage/CopyBtn/" + name + "(Clone)");
    }
};

TEST_F(DecorationJourney, FourLevelsThenTheTutorialBuildsTheFirstStepAndLevelFiveStarts) {
    Start();
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        WinTheLevelOnScreen();
        // The third win asks once for a rating.
        if (level == 3) Tap("UIReviewPage/Panel/CloseBtn");
        Tap("UIGameWinPage3/Panel/Group/NextBtn");
    }
    WinTheLevelOnScreen();
    const int earned = Nuts();
    const int firstStep = BuildHomeController::instance().Table().GetStep(1, 1)->enableCost;
    ASSERT_GE(earned, firstStep) << "four levels pay for the first step";

    ASSERT_TRUE(driver->WaitUntil([] { return Guiding(GuideType::BHStep1); }, 5)) << "the win page points home";
    TapCopy("BackBtn");
    // Leaving level 4 is the first leave that offers the no-ads pack.
    Do("until UINoAdPanel");
    Tap("UINoAdPanel/Panel/Return_Btn");
    Do("until UIHomePage");
    ASSERT_TRUE(driver->WaitUntil([] { return Guiding(GuideType::BHStep2); }, 10)) << "the home points at the build";
    TapCopy("HomeBuildBtn");
    Do("until UIBuildHomePage");
    ASSERT_TRUE(driver->WaitUntil([] { return Guiding(GuideType::BHStep3); }, 5));

    // The press stays down while WaitUntil runs the game, so payments repeat until the nuts are
    // gone. Nuts beyond the first step go into the next one: 25 nuts against a cost of 20 would
    // leave step 1 built and 5 paid on step 2.
    driver->Press(Canvas::ScreenRect(*FindShown("UIBuildHomePage/BuildBtn/BuildBtn01")).Center());
    ASSERT_TRUE(driver->WaitUntil([] { return Nuts() == 0; }, 30)) << "holding the button spends every nut";
    driver->Release();
    driver->DeliverInput();
    const BuildHomeDataProess& cottage = Saved<BuildHomeData>()._buildHomeDataProesses.front();
    EXPECT_GE(cottage.BuildId, 1) << "the first step stands";
    EXPECT_EQ(Nuts(), 0);

    ASSERT_TRUE(driver->WaitUntil([] { return !Pages().IsShowView(UIConfig::UIBuildHomePage); }, 5))
        << "the page leaves once the nuts are spent";

    ASSERT_TRUE(driver->WaitUntil([] { return Guiding(GuideType::BHStep4); }, 5)) << "then points at the start";
    // The home's buttons slide back in as the finger goes to the start button.
    ASSERT_TRUE(driver->WaitUntil([] { return FindShown("UIHomePage/Bottm")->AnchoredPosition().y == 0; }, 2));
    Tap("UIHomePage/Bottm/HomeStartBtn");
    Do("until UIGamePage");
    EXPECT_EQ(LevelController::instance().LevelId(), 5);
    // The last guide step may complete a little after the game page shows, so it is waited for;
    // the first three ended earlier and are read directly.
    ASSERT_TRUE(driver->WaitUntil([] { return GuideController::instance().IsCompleteGuide(GuideType::BHStep4); }, 5));
    for (const GuideType step : {GuideType::BHStep1, GuideType::BHStep2, GuideType::BHStep3}) {
        EXPECT_TRUE(GuideController::instance().IsCompleteGuide(step));
    }
}

}  // namespace
