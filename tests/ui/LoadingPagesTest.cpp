#include "engine/canvas/Label.h"
#include "support/PageTest.h"

namespace {

bool CoverShown() { return Pages().IsShowView(UIConfig::UILoadingPage); }

TEST_F(PageTest, TheCoverCountsItsOpensAndClosesOnTheLast) {
    Pages().OpenLoading();
    Frames(2);
    Pages().OpenLoading();
    Pages().CloseLoading();
    EXPECT_TRUE(CoverShown());
    Pages().CloseLoading();
    EXPECT_FALSE(CoverShown());
    // A close too many does no harm.
    Pages().CloseLoading();
    EXPECT_FALSE(CoverShown());
}

TEST_F(PageTest, TheCoverGivesUpAfterItsTimeAndForgetsItsCount) {
    Pages().OpenLoading();
    Frames();
    Pages().OpenLoading();
    Wait(4.9);
    EXPECT_TRUE(CoverShown());
    Wait(0.2);
    EXPECT_FALSE(CoverShown());

    Pages().OpenLoading();
    Pages().CloseLoading();
    EXPECT_FALSE(CoverShown());

    // Its data, when it has any, is its time in seconds; another open starts the time again.
    Pages().PushView(UIConfig::UILoadingPage, 2.0f);
    Wait(1.5);
    Pages().PushView(UIConfig::UILoadingPage, 1);
    Wait(0.9);
    EXPECT_TRUE(CoverShown());
    Wait(0.2);
    EXPECT_FALSE(CoverShown());
}

TEST_F(PageTest, ACloseThatComesBeforeTheCoverHasArrivedStillCloses) {
    // Closed while not shown: nothing is made for it. (The first level may have made it already, behind the cover.)
    const bool sceneCoverMade = Pages().HasUI(UIConfig::UILoadingScenePage);
    Pages().CloseLoadingScene();
    Pages().OpenLoading();
    Pages().CloseLoading();
    EXPECT_TRUE(Pages().IsLoading(UIConfig::UILoadingPage));
    Frames(2);
    EXPECT_TRUE(Pages().HasUI(UIConfig::UILoadingPage));
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(Pages().HasUI(UIConfig::UILoadingScenePage), sceneCoverMade);
}

TEST_F(PageTest, TheSceneCoverCountsDotsEveryHalfSecond) {
    Pages().OpenLoadingScene();
    Frames();
    const Ref<Label> text = Pages().GetUI(UIConfig::UILoadingScenePage)->node->Get<Label>("Text (Label)");
    std::vector<std::string> seen;
    // Looks halfway between steps.
    Wait(0.25);
    for (int step = 0; step < 5; ++step) {
        Wait(0.5);
        seen.push_back(text->text);
    }
    EXPECT_THAT(seen, testing::ElementsAre("Loading..", "Loading...", "Loading....", "Loading.", "Loading.."));
    Pages().CloseLoadingScene();
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UILoadingScenePage));
}

}  // namespace
