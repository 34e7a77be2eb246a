/*
 * Checks which guide step runs at each moment of real play, what it shows and whether it lands in
 * the save. Each test brings the game to a starting point, acts by taps, drags or console
 * commands, then waits for the running step to change before it looks at anything else. That wait
 * matters because steps change over frames, not within the call that causes them. The level-one
 * steps must leave the record empty, while the card step is recorded as soon as it shows.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Label.h"
#include "engine/core/Log.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "gameplay/startup/GameManager.h"
#include "ingame/InGameTest.h"
#include "ingame/tutorial/GuideController.h"
#include "ingame/tutorial/UIGuidePage.h"

namespace {

/// The tutorial, followed through the real pages by the driver's input.
class Tutorial : public InGameTest {
protected:
    static GuideController& Guides() { return GuideController::instance(); }
    // No command counts as None, so None means that no step is running.
    static GuideType Running() { return Guides().guideCommand ? Guides().guideCommand->GuideType() : GuideType::None; }
    // Waits for the step's page as well as its type, since callers look inside that page next. Not
    // for None: with no command there would be no page to read, so tests for the end of a step
    // wait on Running() instead.
    bool Reaches(GuideType type) {
        return driver->WaitUntil([type] { return Running() == type && Guides().guideCommand->page; }, 5);
    }
    // A hidden line reads as empty, whatever text its label still holds.
    std::string Hint() const {
        const Ref<Node> hint = FindShown("UIGamePage/BottomText")->Find("Text");
        return hint->IsActiveInHierarchy() ? hint->Get<Label>()->text : "";
    }
    // Takes a path below the guide page's node; a node that is missing and one that is inactive
    // both come back as null.
    static Ref<Node> Shown(const char* path) {
        const Ref<Node> node = Pages().GetUI(UIConfig::UIGuidePage)->node->Find(path);
        return node && node->IsActiveInHierarchy() ? node : nullptr;
    }
    /// Fills the one spare cell of a level-2 player, so that the revive page opens.
    void FillTheOneCell() {
        Play(2);
        // Changed between two loads of the level: the second load is the one that sets up a bar of
        // a single cell, which one pulled screw then fills.
        GlobalConfig::DefaultSpareSlotNum = 1;
        Do("level 2");
        driver->Wait(kIntroSeconds);
        PullOneToTheBar();
        Do("until UIGameRevivePage");
    }
};

TEST_F(Tutorial, LevelOneTeachesTapThenTurnThenZoomAndRecordsNothing) {
    Play(1);
    ASSERT_TRUE(Reaches(GuideType::Step1));
    EXPECT_EQ(Hint(), Localised(5));
    EXPECT_FALSE(GlobalConfig::IsRotate) << "the model holds still for the first tap";
    const Ref<Node> finger = Shown("Panel/Finger");
    ASSERT_TRUE(finger);
    const Ref<Node> screw = Level().node->Find("Model/Level_1(Clone)/Stripe/Hole3/Screw");
    ASSERT_TRUE(screw) << "the first step points at a screw of level 1";
    // The camera gives the screw's place in screen units, the same space as the finger's rectangle
    // and the click below.
    const Vec2 head(Level().mainCamera->WorldToScreen(screw->Position()));
    EXPECT_LT(glm::distance(Canvas::ScreenRect(*finger).Center(), head), 120) << "the finger is at the screw";

    driver->Click(head);
    ASSERT_TRUE(Reaches(GuideType::Step2));
    EXPECT_TRUE(GlobalConfig::IsRotate);
    EXPECT_EQ(Hint(), Localised(6));
    EXPECT_TRUE(Shown("Panel/FingerRotate"));
    EXPECT_FALSE(Shown("Panel/Finger")) << "the tapped screw has left, and the finger with it";

    driver->Wait(0.5);  // a moment to read the hint: a drag in the step's first instant is not taken
    // Almost level: 300 units across for 20 up.
    Do("drag 200 500 500 520");
    ASSERT_TRUE(Reaches(GuideType::Step3));
    EXPECT_EQ(Hint(), Localised(50));
    EXPECT_TRUE(Shown("Panel/FingerScale"));

    Do("wheel 3");
    ASSERT_TRUE(driver->WaitUntil([] { return Running() == GuideType::None; }, 3));
    EXPECT_EQ(Hint(), "");
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIGuidePage));
    EXPECT_TRUE(Saved<PlayerSaveData>().guideDic.empty());
}

// The first step starts under the level's opening card: its finger must leave the card's goal and count readable from
// the card's growth to its fading, and then the hint line, while it points at a screw that a box on show takes.
TEST_F(Tutorial, TheFirstFingerLeavesTheOpeningCardAndTheHintReadable) {
    // The save has to be in place before the game starts. The test then stops as soon as the game
    // page shows, so that the opening card is still to be watched.
    GiveRecord("PlayerSaveData", {{"level", 1}});
    Start();
    Do("until UIGamePage");
    const Ref<Node> page = Pages().GetUI(UIConfig::UIGamePage)->node;
    const Ref<Node> stage = page->Find("Stage");
    const Ref<CanvasGroup> card = page->Find("Stage/Move/Bg2")->Get<CanvasGroup>();
    const std::vector<Ref<Node>> onCard = {page->Find("Stage/Move/Bg2/Text"), page->Find("Stage/Move/Bg2/Target")};
    const Ref<Node> hint = page->Find("BottomText/Text");
    // The letters of a one-line label, not its whole box: the count's box reaches well past its one digit.
    const auto covers = [](const Ref<Node>& hand, const Ref<Node>& text) {
        const Label& label = *text->Get<Label>();
        const Rect box = Canvas::ScreenRect(*text);
        // The label measures in its own units, so the width is scaled to the screen: text
        // measuring 40 in a node 600 wide that covers 300 on screen gives 40 * 300 / 600 = 20. A
        // text wider than its box is cut to the box.
        const float width = std::min(box.Size().x, label.MeasureWidth(label.text) * box.Size().x / text->Size().x);
        // With a box from 100 to 400 and letters 20 wide, the left edge is 100, 380 or 240 for
        // left, right and centred text.
        const float left = label.align == Label::Align::Left    ? box.min.x
                           : label.align == Label::Align::Right ? box.max.x - width
                                                                : box.Center().x - width / 2;
        const Rect letters{{left, box.min.y}, {left + width, box.max.y}};
        return !Canvas::ScreenRect(*hand).Intersection(letters).IsEmpty();
    };
    // Frames with the finger in view, counted for each phase; without them the test would pass if
    // the finger never showed.
    int underCard = 0, afterCard = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        // One frame per look, 240 in all, so that even a brief overlap is caught.
        driver->Wait(1.0 / 60);
        const Ref<Node> hand = Shown("Panel/Finger/Hand");
        if (!hand) continue;
        if (stage->IsActiveInHierarchy() && card->alpha > 0) {
            ++underCard;
            for (const Ref<Node>& text : onCard) {
                EXPECT_FALSE(covers(hand, text)) << "frame " << frame << ": the finger is over " << text->name;
            }
        } else {
            ++afterCard;
            ASSERT_TRUE(hint->IsActiveInHierarchy());
            EXPECT_FALSE(covers(hand, hint)) << "frame " << frame << ": the finger is over the hint";
        }
    }
    // At 60 frames a second, more than one second under the card and more than half a second after
    // it.
    EXPECT_GT(underCard, 60) << "the finger shows with the card";
    EXPECT_GT(afterCard, 30) << "and after it";

    ASSERT_EQ(Running(), GuideType::Step1);
    const Ref<Node> screw = Level().node->Find("Model/Level_1(Clone)/Stripe/Hole3/Screw");
    ASSERT_TRUE(screw);
    driver->Click(Vec2(Level().mainCamera->WorldToScreen(screw->Position())));
    ASSERT_TRUE(Reaches(GuideType::Step2));
    // The bar is counted only once the screw has landed, as a screw still in flight would say
    // nothing about where it ends.
    ASSERT_TRUE(driver->WaitUntil([] { return !LevelManager::IsNailMoving(); }, 3));
    EXPECT_EQ(Level().GetSpareObjNum(), 0) << "the screw went into its box, not the bar";
}

TEST_F(Tutorial, ARestartEndsTheStepUnrecordedAndLevelOneBeginsAgain) {
    Play(1);
    ASSERT_TRUE(Reaches(GuideType::Step1));
    // Pulling by command moves the tutorial on just as a tap does, so the restart comes in the
    // middle of the second step.
    Do("pull 1");
    ASSERT_TRUE(Reaches(GuideType::Step2));
    Tap("UIGamePage/Top/PauseBtn");
    Tap("UIGamePausePage/Panel/Btns/RestartBtn");
    ASSERT_TRUE(Reaches(GuideType::Step1));
    EXPECT_TRUE(Saved<PlayerSaveData>().guideDic.empty());
}

TEST_F(Tutorial, TheFirstReviveGivesACardAndPointsAtItUntilATap) {
    FillTheOneCell();
    ASSERT_TRUE(Reaches(GuideType::AdCard));
    // The step starts before its finger shows, so reaching the step is not enough to measure the
    // finger.
    ASSERT_TRUE(driver->WaitUntil([] { return static_cast<bool>(Shown("Panel/Finger")); }, 5))
        << "once the card has flown in";
    EXPECT_EQ(Count(ItemId::UniversalCard), 1);
    EXPECT_TRUE(Guides().IsCompleteGuide(GuideType::AdCard)) << "recorded before any tap";
    const Rect button = Canvas::ScreenRect(*FindShown("UIGameRevivePage/Panel/Content/AdCard/Btn"));
    EXPECT_TRUE(button.Contains(Canvas::ScreenRect(*Shown("Panel/Finger")).Center()));

    Tap("UIGameRevivePage/Panel/Content/AdCard/Btn");
    ASSERT_TRUE(driver->WaitUntil([] { return Running() == GuideType::None; }, 2));
    EXPECT_EQ(Count(ItemId::UniversalCard), 0) << "the card paid for the revive";
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIGameRevivePage));
}

TEST_F(Tutorial, TheCardStepEndsWhenTheRevivePageClosesWhileTheCardFlies) {
    FillTheOneCell();
    ASSERT_TRUE(Reaches(GuideType::AdCard));
    // Closed without waiting for the finger, hence while the card is on its way. The player still
    // keeps the card, and the step still counts as done.
    Pages().CloseView(UIConfig::UIGameRevivePage);
    ASSERT_TRUE(driver->WaitUntil([] { return Running() == GuideType::None; }, 5));
    EXPECT_TRUE(Guides().IsCompleteGuide(GuideType::AdCard));
    EXPECT_EQ(Count(ItemId::UniversalCard), 1);
}

// The win page's close button leads home as its back button does, and waits out the first half-second with it; the
// houses' first step starts only over a win page that still shows, and one that did not start is not recorded.
TEST_F(Tutorial, TheWinPagesFirstStepWaitsForThePageAndOnlyStartsOverIt) {
    Play(4, {{"autoReview", 1}});
    Do("level 5");
    // Settled first, so that a step missing below cannot be put down to a locked feature.
    ASSERT_TRUE(GameManager::IsSystemUnlock(SystemUnlockType::Build, false));
    driver->Wait(kIntroSeconds);

    Pages().PushView(UIConfig::UIGameWinPage3);
    Do("until UIGameWinPage3");
    // Closed as soon as it shows, before the step has begun; the wait then gives a late start time
    // to appear.
    Pages().CloseView(UIConfig::UIGameWinPage3);
    driver->Wait(1.5);
    EXPECT_EQ(Running(), GuideType::None) << "no step over a page that has gone";
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UIGuidePage));
    EXPECT_TRUE(Guides().IsShowGuide(GuideType::BHStep1)) << "still to come";

    Pages().PushView(UIConfig::UIGameWinPage3);
    Do("until UIGameWinPage3");
    // Once the page has grown in, but before its buttons wake.
    driver->Wait(0.3);
    driver->Click(Canvas::ScreenRect(*FindShown("UIGameWinPage3/Panel/closeBtn")).Center());
    driver->Wait(0.1);
    EXPECT_TRUE(Pages().IsShowView(UIConfig::UIGameWinPage3)) << "the close button waits with the others";
    ASSERT_TRUE(Reaches(GuideType::BHStep1));
    EXPECT_TRUE(Pages().IsShowView(UIConfig::UIGameWinPage3));
    EXPECT_TRUE(Shown("CopyBtn/closeBtn(Clone)")) << "the step's copies lie over the page";
}

TEST_F(Tutorial, AStepAskedForWhileAnotherRunsIsDroppedAndEachRefusalNamesTheStep) {
    std::vector<std::string> warnings;
    // Listens before the game starts and keeps warnings only.
    Log::Listen(self.WhileAlive([&](Log::Severity severity, const std::string& line) {
        if (severity == Log::Severity::Warning) warnings.push_back(line);
    }));
    Play(1);
    ASSERT_TRUE(Reaches(GuideType::Step1));
    // Refused because a step is running; the warning names that running step, not the one asked
    // for.
    Guides().ShowGuide(GuideType::AdCard);
    EXPECT_EQ(Running(), GuideType::Step1);
    // The running step must end first, or the next request would be refused for the same reason as
    // the last instead of for its missing command.
    Guides().ExitAndSaveGuide();
    Guides().ShowGuide(GuideType::Prop1);
    EXPECT_EQ(Running(), GuideType::None) << "a type without a command is never shown";
    // Other warnings may come in between, and the order is not checked.
    EXPECT_THAT(warnings, testing::IsSupersetOf({"FerolinLogger - Guide - 引导进行中。。。Step1",
                                                 "FerolinLogger - Guide - 不存在引导指令。。。Prop1"}));
}

}  // namespace
