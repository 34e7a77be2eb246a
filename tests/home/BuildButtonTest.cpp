/*
 * Checks the home page's button to the houses while it is locked and after it opens. Home prepares
 * a save with a level and a number of nuts, starts the game, opens the page and clears away the
 * pop-ups that would cover the button. The tests then read the button's child nodes, tap it, and
 * compare prices and levels with what the game's own controllers report.
 */
#include "foundation/inventory/ItemController.h"
#include "foundation/language/LanguageManager.h"
#include "gameplay/startup/GameManager.h"
#include "home/decoration/BuildHomeController.h"
#include "support/GameTest.h"

namespace {

constexpr const char* kButton = "UIHomePage/Bottm/HomeBuildBtn";

/// The home page's build button, before and after the houses open.
class BuildButton : public GameTest {
protected:
    void Home(int level, int nuts) {
        // The record must be given before Start, so that the home page is built from this level
        // and these nuts.
        GiveRecord("PlayerSaveData", {{"level", level}, {"itemDic", {{"6", nuts}}}});
        Start();
        Pages().PushView(UIConfig::UIHomePage);
        Do("until UIHomePage");
        ASSERT_TRUE(driver->WaitUntil([] { return BuildHomeController::instance().LoadFinish(); }));
        driver->Wait(0.5);
        // The second open runs the home's entry again, which may show the tasks and the turntable over the race's.
        CloseTheWeeklyTasksIfShown();
        CloseTheTurntableIfShown();
        DeclineTheRaceInvitation();
        CloseTheWeeklyTasksIfShown();
    }
    // The path is relative to the button. A missing node counts as not shown, and so does an
    // active one under a hidden parent.
    static bool Shown(const std::string& path) {
        const Ref<Node> node = FindShown(kButton)->Find(path);
        return node && node->IsActiveInHierarchy();
    }
};

TEST_F(BuildButton, WhileLockedItShowsItsLevelAndATapOnlyTellsIt) {
    Home(2, 500);
    // Asked of the game and not written as a number, so the test holds if the unlock level changes
    // in the tables.
    const int opens = GameManager::GetSystemUnlockLevel(SystemUnlockType::Build);
    EXPECT_TRUE(Shown("Lock"));
    EXPECT_EQ(TextOf(std::string(kButton) + "/Lock/Level"), "LV" + std::to_string(opens));
    EXPECT_FALSE(Shown("RedPoint")) << "nothing to build before the houses open";
    Tap(kButton);
    EXPECT_EQ(TextOf("UITipsPage/Panel/Text"), Localised(61, opens));
    // Gives a page that opens late the time to appear before its absence is checked.
    driver->Wait(1);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIBuildHomePage));
}

// The bubble answers to the shown house alone: a player who comes home before the houses open already sees what the
// house's next step will cost.
TEST_F(BuildButton, TheBubbleShowsTheNextStepsPriceWhileTheHousesAreStillLocked) {
    Home(2, 500);
    const Ref<Node> bubble = FindShown("UIHomePage/Bottm/BuildProcess");
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(bubble->IsActiveInHierarchy());
    EXPECT_EQ(TextOf("UIHomePage/Bottm/BuildProcess/Content/ptext"),
              std::to_string(BuildHomeController::instance().GetCurrentHomeUpgradNeedCost()));
}

TEST_F(BuildButton, ItsDotFollowsTheNutsAndATapSlidesTheHomeAwayForTheHouses) {
    Home(40, 0);
    EXPECT_FALSE(Shown("Lock"));
    EXPECT_FALSE(Shown("RedPoint"));
    const int need = BuildHomeController::instance().GetCurrentHomeUpgradNeedCost();
    // Exactly the price and not one nut more, so the dot must light when the two are equal.
    ItemController::instance().AddItem(ItemId::Nutsert, need);
    driver->Wait(0.1);
    EXPECT_TRUE(Shown("RedPoint")) << "the nuts pay for the next step";
    Tap(kButton);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIBuildHomePage)) << "the edges slide away first";
    Do("until UIBuildHomePage");
    // A height other than 0 means the bottom edge has slid away; 0 is its place at rest, which the
    // wait at the end looks for.
    EXPECT_NE(FindShown("UIHomePage/Bottm")->AnchoredPosition().y, 0);

    Do("back");
    ASSERT_TRUE(driver->WaitUntil([] { return !Pages().IsShowView(UIConfig::UIBuildHomePage); }, 2));
    EXPECT_TRUE(driver->WaitUntil([] { return FindShown("UIHomePage/Bottm")->AnchoredPosition().y == 0; }, 2))
        << "the back key leaves as the page's own button does, and the home slides back";
}

}  // namespace
