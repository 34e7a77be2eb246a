/*
 * Drives buttons, toggles, texts and item lists as a player would, with presses and clicks at
 * points on the canvas. The fixture gathers the clips named in play-audio events on the bus, and
 * builds buttons in the middle of the canvas, where the clicks land. Timing decides many of the
 * results: lock-out, hold and pulse last fractions of a second, so the waits allow for the frames
 * that a click or press takes itself.
 */
#include "engine/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/audio/AudioConfig.h"
#include "support/EngineTest.h"
#include "ui/controls/AButton.h"
#include "ui/controls/AItemList.h"
#include "ui/controls/AText.h"
#include "ui/controls/AToggle.h"
#include "ui/controls/AVirtualScrollView.h"

namespace {

// A button 200 wide around kMiddle has its lower edge at y 567, so kAway, at 200, is well off it.
constexpr Vec2 kMiddle{375, 667};
constexpr Vec2 kAway{375, 200};

class Controls : public EngineTest {
protected:
    Controls() {
        Bus().Register(EventId_PlayAudio, &self,
                       [this](const Payload& clip) { sounds.push_back(clip.As<std::string>()); });
    }

    Ref<AButton> MakeButton(const std::string& fields = "") {
        return MakeOnCanvas("{size: 200, AButton: {" + fields + "}}")->Get<AButton>();
    }
    /// Seconds since the test began, to the nearest frame.
    double Now() const { return std::round((Time::Now() - start) * 60) / 60; }

    std::vector<std::string> sounds;
    // The hold test moves this to the frame in which its press is seen, so its log counts from
    // there.
    double start = Time::Now();
};

TEST_F(Controls, ACallbackRunsOncePerTapAndNotAgainWithinTheLockOut) {
    const Ref<AButton> button = MakeButton();
    int callbacks = 0, listened = 0;
    button->SetClickCallback([&] { ++callbacks; });
    button->onClick.Add(&self, [&] { ++listened; });

    Click(kMiddle);  // the callback runs as this release is seen
    // The two frames taken off are those of the next Click, so that 0.1 s pass from release to
    // release.
    Wait(0.1 - 2 * FrameLoop::kFrameSeconds);
    Click(kMiddle);  // 0.1 s later: locked out
    EXPECT_EQ(callbacks, 1);
    Wait(0.15 - 2 * FrameLoop::kFrameSeconds);
    Click(kMiddle);  // 0.25 s after the first
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(listened, 3);

    button->ResetData();
    // Outlasts the lock-out, so the callback can be silent just because of ResetData, which leaves
    // the onClick listeners in place.
    Wait(0.3);
    Click(kMiddle);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(listened, 4);
}

TEST_F(Controls, APressClicksAudiblyEvenWhenTheButtonIsOff) {
    const Ref<AButton> off = MakeButton("interactable: false");
    int callbacks = 0;
    off->SetClickCallback([&] { ++callbacks; });
    Click(kMiddle);
    EXPECT_EQ(callbacks, 0);
    EXPECT_THAT(sounds, testing::ElementsAre(AudioConfig::ButtonClick));

    // Both buttons take the middle of the canvas, so the first goes before the second is made and
    // clicked.
    off->node->Destroy();
    MakeButton("Sound: Empty")->SetClickCallback([&] { ++callbacks; });
    Click(kMiddle);
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(sounds, testing::SizeIs(1));
}

TEST_F(Controls, AHoldRepeatsEveryTenthOfASecondUntilTheFingerSlidesOff) {
    const Ref<AButton> button = MakeButton("EnableHoldToTrigger: true");
    std::vector<std::string> log;
    const auto note = [&](const char* what) {
        // The parameter is gone once note returns, while the lambda runs later during the hold, so
        // what is captured by copy.
        return [&, what] { log.push_back(fmt::format("{} {:.2f}", what, Now())); };
    };
    button->SetContinueClickCallback(note("tick"), note("start"), note("end"));

    Input::Press(0, kMiddle);
    start = Time::Now() + FrameLoop::kFrameSeconds;
    // The finger leaves at 0.35 s, between two ticks. The loop notices at its next tenth, so the
    // end is logged at 0.40 and no fifth tick comes.
    Wait(0.35 + FrameLoop::kFrameSeconds);
    Input::Move(0, kAway);
    Wait(0.2);
    Input::Release(0, kAway);
    Frames();
    EXPECT_THAT(log,
                testing::ElementsAre("start 0.00", "tick 0.00", "tick 0.10", "tick 0.20", "tick 0.30", "end 0.40"));
}

// A lifted finger ends the hold within its release, so that release's click taps once more; the mouse reports no
// finger, so its hold lasts a frame past the release and the click finds it still held.
TEST_F(Controls, AReleaseOfAHeldButtonTapsOnceMoreForAFingerButNotForTheMouse) {
    // A press ticks at once, then at each full tenth held; a finger's release adds one more. Held
    // 0.15 s, that gives a finger 1 + 1 + 1 = 3 and the mouse 1 + 1 = 2; held 0.35 s, the mouse
    // gets 1 + 3 = 4.
    struct Case {
        const char* pointer;
        int64_t id;
        double held;
        int ticks;
    };
    for (const Case& each : std::vector<Case>{{"finger, tap", 0, 0, 2},
                                              {"finger, hold", 0, 0.15, 3},
                                              {"mouse, tap", kMouseTouch, 0, 1},
                                              {"mouse, hold", kMouseTouch, 0.15, 2},
                                              {"mouse, long hold", kMouseTouch, 0.35, 4}}) {
        SCOPED_TRACE(each.pointer);
        const Ref<AButton> button = MakeButton("EnableHoldToTrigger: true");
        int ticks = 0, ends = 0;
        button->SetContinueClickCallback([&] { ++ticks; }, nullptr, [&] { ++ends; });
        Input::Press(each.id, kMiddle);
        Frames();
        Wait(each.held);
        Input::Release(each.id, kMiddle);
        Frames();
        EXPECT_EQ(ticks, each.ticks);
        // Longer than a tenth, so a loop still waiting out its step has woken by then: it may
        // report the end but must not tick again.
        Wait(0.2);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(ticks, each.ticks);
        button->node->Destroy();
        Wait(0.3);
    }
}

// A second press that comes while the first hold's loop still waits out its tenth of a second is a hold of its own: it
// starts, ticks at once and repeats at its own pace, never beside the first loop at twice the pace.
TEST_F(Controls, APressJustAfterAHoldEndedBeginsAHoldOfItsOwn) {
    // A finger's first tap ticks twice, at press and release, a mouse's once. The second press
    // adds one: two mouse clicks make 2, and two finger taps make 3, as the second release, so
    // soon after the first, adds none. Held 0.25 s, the finger's second press ticks at 0, 0.1 and
    // 0.2 s and its release once more: 2 + 3 + 1 = 6.
    struct Case {
        const char* pointer;
        int64_t id;
        double secondHeld;
        int ticks;
    };
    for (const Case& each : std::vector<Case>{{"finger, two taps", 0, 0, 3},
                                              {"mouse, two clicks", kMouseTouch, 0, 2},
                                              {"finger, a tap and a hold", 0, 0.25, 6}}) {
        SCOPED_TRACE(each.pointer);
        const Ref<AButton> button = MakeButton("EnableHoldToTrigger: true");
        int starts = 0, ticks = 0, ends = 0;
        button->SetContinueClickCallback([&] { ++ticks; }, [&] { ++starts; }, [&] { ++ends; });
        Input::Press(each.id, kMiddle);
        Frames();
        Input::Release(each.id, kMiddle);
        Frames(2);  // the mouse's hold lasts a frame past its release
        Input::Press(each.id, kMiddle);
        Frames();
        Wait(each.secondHeld);
        Input::Release(each.id, kMiddle);
        Frames();
        Wait(0.3);
        EXPECT_EQ(ticks, each.ticks);
        EXPECT_EQ(starts, 2);
        EXPECT_EQ(ends, 2);
        button->node->Destroy();
        Wait(0.3);
    }
}

TEST_F(Controls, APulseSwellsToItsPeakAndStopsAtExactlyItsOwnSize) {
    const Ref<AButton> button = MakeButton("ScaleMultiplier: 1.2, BreathingSpeed: 0.5");
    button->EnableBreathingEffect(true);
    // The swell takes 0.5 s, so at 0.25 s the scale is halfway from 1 to 1.2, and at 0.52 s it is
    // at its peak or just past it.
    Wait(0.25);
    EXPECT_NEAR(button->node->LocalScale().x, 1.1f, 0.01f);
    Wait(0.27);
    EXPECT_NEAR(button->node->LocalScale().x, 1.2f, 0.01f);
    button->StopBreathingEffect();
    EXPECT_EQ(button->node->LocalScale(), Vec3(1));
    // A pulse still running would have moved the scale again by now.
    Wait(0.3);
    EXPECT_EQ(button->node->LocalScale(), Vec3(1));
}

TEST_F(Controls, AToggleReportsChangesWithItsDatumAndSelectsSilently) {
    const Ref<Node> list = MakeOnCanvas(R"(
        ToggleGroup: {}
        children:
          A: {pos: [-150, 0], size: 100, AToggle: {group: ..}}
          B: {pos: [150, 0], size: 100, AToggle: {group: ..}})");
    std::vector<int> picked;
    const std::function<void(int)> pick = [&](int which) { picked.push_back(which); };
    list->Find("A")->Get<AToggle>()->SetClickCallback(pick, 1);
    list->Find("B")->Get<AToggle>()->SetClickCallback(pick, 2);

    // A comes on (1); then A goes off and B comes on (1, 2); the repeated click adds nothing; the
    // last call turns B off and A on (2, 1).
    Click(kMiddle - Vec2(150, 0));
    Click(kMiddle + Vec2(150, 0));
    Click(kMiddle + Vec2(150, 0));  // already on: no change, no report
    list->Find("A")->Get<AToggle>()->TouchCallback();
    // Each switch reports, the one that goes off as well as the one that comes on.
    EXPECT_THAT(picked, testing::ElementsAre(1, 1, 2, 2, 1));
}

TEST_F(Controls, ATextCutsOnlyWhatIsWiderThanItsLimit) {
    const Ref<AText> text = MakeOnCanvas("{size: [600, 60], AText: {fontSize: 32}}")->Get<AText>();
    const std::string sentence = "A rather long line of words";
    text->SetText(sentence);
    EXPECT_EQ(text->text, sentence);  // no limit

    // Rounded up, since a limit cut down to a whole number would fall short of the width and the
    // sentence would lose its end.
    text->MaxWigth = static_cast<int>(std::ceil(text->MeasureWidth(sentence)));
    text->SetText(sentence);
    EXPECT_EQ(text->text, sentence);
    EXPECT_FALSE(text->IsMaxWidth());

    text->MaxWigth = 200;
    text->SetText(sentence);
    EXPECT_TRUE(text->IsMaxWidth());
    EXPECT_THAT(text->text, testing::EndsWith("..."));
    EXPECT_LE(text->MeasureWidth(text->text), 200);
    // Without its three dots the text is what was kept, so index size - 3 of the sentence is the
    // first character left out. With that one added the text would pass 200, so no more could have
    // been kept.
    EXPECT_GT(text->MeasureWidth(text->text.substr(0, text->text.size() - 3) + sentence[text->text.size() - 3]) +
                  text->MeasureWidth("..."),
              200);
}

class Word : public AItemRenderer<std::string> {
public:
    void DataChange() override { node->name = Data(); }
};
REGISTER_COMPONENT(Word);

TEST_F(Controls, AnItemListPoolsItsViewsAndTapsThemWithTheirItem) {
    const Ref<Node> root = MakeOnCanvas(R"(
        children:
          Template: {active: false, size: 100, Word: {}, AButton: {}}
          List: {size: [700, 100], LayoutGroup: {spacing: 10}, AItemList: {itemGo: ../Template}})");
    const Ref<AItemList> list = root->Find("List")->Get<AItemList>();
    std::vector<std::string> tapped;
    list->SetItemTap([&](const Ref<IAItemRenderer>& item) { tapped.push_back(item->SubData().As<std::string>()); });
    list->RefreshData(std::vector<std::string>{"red", "blue", "gold"});
    Frames();
    const Ref<Node> first = root->Find("List")->Child(0);
    list->RefreshData(std::vector<std::string>{"green"});
    Frames();
    EXPECT_EQ(root->Find("List")->ChildCount(), 1);
    // The same node serves again with a new item, and the two views no longer needed have left the
    // list.
    EXPECT_EQ(root->Find("List")->Child(0), first);
    EXPECT_EQ(first->name, "green");

    Click(Canvas::ScreenRect(*first).Center());
    list->RefreshData(std::vector<std::string>{"red", "blue", "gold"});
    list->SetDefaultItemTapTo(std::string("gold"));
    // There is no item 7 among three, so nothing is tapped.
    list->SetDefaultItemTap(7);
    EXPECT_THAT(tapped, testing::ElementsAre("green", "gold"));
}

}  // namespace

TEST_F(Controls, AVirtualListKeepsOnlyTheViewsInSightAndRecyclesThemAsItScrolls) {
    const Ref<Node> root = MakeOnCanvas(R"(
        children:
          Template: {active: false, size: [600, 100], Word: {}}
          List:
            size: [600, 500]
            AVirtualScrollView: {content: Viewport/Content, ItemRenderer: ../Template}
            children:
              Viewport:
                stretch: 0
                children: {Content: {anchors: [0, 1, 1, 1], pivot: [0.5, 1], LayoutGroup: {kind: Column}}})");
    const Ref<AVirtualScrollView> list = root->Find("List")->Get<AVirtualScrollView>();
    std::vector<Payload> words;
    for (int i = 0; i < 100; ++i) words.emplace_back(std::to_string(i));
    list->RefreshData(words);
    Frames();
    const Ref<Node> content = root->Find("List/Viewport/Content");
    // Five rows of 100 fill the 500 in sight; the sixth view covers the row that comes in while
    // another is partly scrolled out.
    EXPECT_EQ(content->ChildCount(), 6);
    EXPECT_FLOAT_EQ(content->Size().y, 10000);

    // The sight now runs from 2550 to 3050, which touches rows 25 (from 2500) to 30 (up to 3100),
    // six in all.
    list->SetOffset({0, 2550});
    Wait(0.1);
    const float top = Canvas::ScreenRect(*root->Find("List")).max.y;
    std::map<std::string, float> shown;
    // Two views of one row would share a key, and the size check would show it. Screen y grows
    // upwards, so top minus a view's top is its distance down.
    for (const Ref<Node>& view : content->Children()) shown[view->name] = top - Canvas::ScreenRect(*view).max.y;
    EXPECT_EQ(shown.size(), 6U);
    // Must hold before the next line, because operator[] would insert 0 for a missing key.
    ASSERT_TRUE(shown.contains("25"));
    EXPECT_NEAR(shown["25"], -50, 0.01f);  // half of it scrolled out of sight
    EXPECT_TRUE(shown.contains("30"));
}
