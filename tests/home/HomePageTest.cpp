/*
 * Checks the home page's button handling and its level strip on small templates instead of the
 * full page. The button tests change a rule or call the page, then look at which nodes are active
 * and how often each button was redrawn. The strip tests set a level, publish the progress event
 * and read the drawn nodes back. Redraws and slides take game time, so the waits between cause and
 * check are part of what is tested.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"
#include "gameplay/progress/LevelController.h"
#include "gameplay/startup/GameManager.h"
#include "home/buttons/HomeStartBtn.h"
#include "home/page/UIHomePage.h"
#include "home/strip/UIHomeLevProgress.h"
#include "support/GameTest.h"

/// A home button whose rule the test sets, and which counts its redraws.
class RuledBtn : public HomeBtn {
public:
    // Changing this does nothing by itself: the page notices at its next refresh, timed or by
    // event.
    bool valid = true;
    int redraws = 0;

    bool IsValid() override { return valid; }
    void UpdateUI() override { ++redraws; }
};
// Registration is what lets the template in SetUp create the component by its name.
REGISTER_COMPONENT(RuledBtn);

// Adds no behaviour. It exists so that a lookup by class can be tried against both a base and a
// subclass.
class OtherRuledBtn : public RuledBtn {};
REGISTER_COMPONENT(OtherRuledBtn);

namespace {

/// A home page of its own, whose buttons are the test's.
class HomeButtons : public GameTest {
protected:
    // The tests rely on this layout: First stands before the subclass in Other, Second sits under
    // an inactive node, and no HomeStartBtn exists, so looking for one gives null.
    void SetUp() override {
        Start();
        page = Make(R"(
UIHomePage: {}
children:
  LevelText: {Label: {}}
  Top: {children: {SettingBtn: {AButton: {}}}}
  LeftTop:
    children:
      First: {RuledBtn: {}}
      Hidden: {active: false, children: {Second: {RuledBtn: {}}}}
      Other: {OtherRuledBtn: {}}
  LeftBottom: {}
  RightTop: {}
  RightBottom: {}
  Bottm: {}
)")
                   ->Get<UIHomePage>();
        first = page->node->Find("LeftTop/First")->Get<RuledBtn>();
        second = page->node->Find("LeftTop/Hidden/Second")->Get<RuledBtn>();
    }

    Ref<UIHomePage> page;
    Ref<RuledBtn> first, second;
};

TEST_F(HomeButtons, EachIsFoundInTemplateOrderAndTheFirstOfAClassAnswers) {
    EXPECT_EQ(page->GetHomeBtn<RuledBtn>(), first) << "a subclass counts too, but comes later";
    EXPECT_EQ(page->GetHomeBtn<OtherRuledBtn>(), page->node->Find("LeftTop/Other")->Get<OtherRuledBtn>());
    EXPECT_EQ(page->GetHomeBtn<HomeStartBtn>(), nullptr);
    EXPECT_EQ(second->redraws, 1) << "a button under a hidden node is found and drawn all the same";
}

TEST_F(HomeButtons, ARuleThatTurnsHidesTheButtonWithinASecondOrAtOnceOnTheEvent) {
    first->valid = false;
    // The wait is just over one second, long enough for a timed refresh to come round without any
    // event.
    Wait(1.1);
    EXPECT_FALSE(first->node->IsActive());
    const int redraws = first->redraws;
    Wait(2.1);
    EXPECT_EQ(first->redraws, redraws) << "a hidden button is not redrawn";

    first->valid = true;
    Bus().Publish(EventID_Home_UpdateBtn);
    // Two frames are far less than a second, so it is the event and not the timer that brings the
    // button back, with a single redraw.
    Frames(2);
    EXPECT_TRUE(first->node->IsActive());
    EXPECT_EQ(first->redraws, redraws + 1);
}

TEST_F(HomeButtons, AButtonThatHidesItselfComesBackAtTheNextRefresh) {
    // The rule still says valid, so the hiding lasts only until a refresh asks again. A button
    // that must stay hidden has to answer false from IsValid.
    first->OnHide();
    EXPECT_FALSE(first->node->IsActive());
    Wait(1.1);
    EXPECT_TRUE(first->node->IsActive());
}

TEST_F(HomeButtons, TheEdgeGroupsSlideAwayAndBackInSixTenthsOfASecondEach) {
    const std::vector<Ref<Node>> groups = {page->node->Find("Top"), page->node->Find("LeftTop"),
                                           page->node->Find("Bottm")};
    bool done = false;
    // The flag is set only once the awaited slide has ended. The task captures locals by
    // reference, so it has to finish before the test does.
    self.Run([&]() -> Task {
        co_await page->PlayTransitionOut();
        done = true;
    });
    Wait(0.5);
    EXPECT_FALSE(done);
    // 0.5 s and then 0.65 s in total lie on either side of the 0.6 s slide.
    Wait(0.15);
    EXPECT_TRUE(done);
    EXPECT_GT(groups[0]->AnchoredPosition().y, 1000);
    EXPECT_LT(groups[1]->AnchoredPosition().x, -700);
    EXPECT_LT(groups[2]->AnchoredPosition().y, -1000);

    self.Run(page->PlayTransitionIn());
    Wait(0.7);
    for (const Ref<Node>& group : groups) EXPECT_EQ(group->AnchoredPosition(), Vec2(0));
}

/// The level strip on its own, redrawn as the home page has it redrawn.
class LevelStrip : public GameTest {
protected:
    void SetUp() override {
        Start();
        strip = Make("use: level-strip")->Get<UIHomeLevProgress>();
        // The first level's load redraws it too; let that pass.
        Wait(2);
    }

    // The event carries no level, so the new one must be in the controller before the strip is
    // told to redraw.
    void ShowLevel(int level) {
        LevelController::instance().SetLevelId(level);
        Bus().Publish(EventId_Home_UpdateProgress);
    }

    std::vector<std::string> Numbers() const {
        std::vector<std::string> numbers;
        for (const Ref<Label>& label : strip->levText) numbers.push_back(label->text);
        return numbers;
    }
    // A slot is lit when its own Image is enabled, so every child of bg needs an Image.
    int Lit() const {
        return static_cast<int>(std::ranges::count_if(strip->node->Find("bg")->Children(), [](const Ref<Node>& slot) {
            return slot->Get<Image>()->IsEnabled();
        }));
    }
    /// The slot that holds the highlight, or -1 while it is hidden.
    int Highlighted() const {
        // The highlight is one node that moves from slot to slot, so its parent's zero-based index
        // tells the place: 2 for level 3.
        const Ref<Node> light = strip->node->FindByName("highLight");
        return light->IsActive() ? light->Parent()->SiblingIndex() : -1;
    }
    // Clones left over from an earlier redraw are counted too, which is how a doubled set shows
    // up.
    int Marks() const {
        return static_cast<int>(std::ranges::count_if(
            strip->node->Children(), [](const Ref<Node>& child) { return child->name.starts_with("mark(Clone)"); }));
    }

    Ref<UIHomeLevProgress> strip;
};

TEST_F(LevelStrip, ABlockOfFiveFillsUpToTheLevelToPlayThenTheNextBlockBeginsEmpty) {
    struct Case {
        int level;
        std::vector<std::string> numbers;
        int lit, highlighted;
        float fill;
    };
    const std::vector<std::string> first{"1", "2", "3", "4", "5"}, second{"6", "7", "8", "9", "10"};
    // Level 7 is second in its block: index (7 - 1) % 5 = 1, one slot lit before it, and a line
    // filled 1/4. The fifth level differs, as its own slot is lit as well: five lit, with the
    // highlight at index 4.
    for (const Case& each : {Case{1, first, 0, 0, 0}, Case{3, first, 2, 2, 0.5f}, Case{5, first, 5, 4, 1},
                             Case{6, second, 0, 0, 0}, Case{7, second, 1, 1, 0.25f}}) {
        SCOPED_TRACE(each.level);
        ShowLevel(each.level);
        Wait(2);
        EXPECT_EQ(Numbers(), each.numbers);
        EXPECT_EQ(Lit(), each.lit);
        EXPECT_EQ(Highlighted(), each.highlighted);
        EXPECT_FLOAT_EQ(strip->node->Find("bgline")->Get<Image>()->fillAmount, each.fill);
        EXPECT_EQ(Marks(), UIHomeLevProgress::kSlots) << "every level of the table has a mark";
    }
    EXPECT_EQ(strip->curMaxLev, 10);
}

TEST_F(LevelStrip, ARedrawOfWhatItShowsAlreadyChangesNothing) {
    ShowLevel(3);
    Wait(2);
    Bus().Publish(EventId_Home_UpdateProgress);
    // Checked after two frames and not two seconds, so that a restarted animation would be caught
    // midway.
    Frames(2);
    EXPECT_EQ(Highlighted(), 2) << "no new animation starts";
    EXPECT_EQ(Lit(), 2);
}

// As when the home page opens while a level loads: the second redraw starts while the first still waits.
TEST_F(LevelStrip, OverlappingRedrawsDrawOneSetOfMarksAndNoSlotPastTheFifth) {
    ShowLevel(5);
    Wait(0.3);
    Bus().Publish(EventId_Home_UpdateProgress);
    Wait(0.9);
    Bus().Publish(EventId_Home_UpdateProgress);
    // The redraws start at 0, 0.3 and 1.2 s, and this wait lets them all run out. A second set of
    // marks would make the count 10.
    Wait(3);
    EXPECT_EQ(Marks(), UIHomeLevProgress::kSlots);
    EXPECT_EQ(Lit(), UIHomeLevProgress::kSlots);
    EXPECT_EQ(Highlighted(), 4);
}

}  // namespace
