/*
 * Drives canvas controls with simulated taps, drags, keys and typed text, then checks rectangles,
 * scroll offsets, label text and the clicks that arrived. A test builds a small page from a YAML
 * template, feeds Input and lets frames run so that the page can respond. Clicks are gathered in
 * one string, which records their order and number together.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Carousel.h"
#include "engine/canvas/CountdownLabel.h"
#include "engine/canvas/Font.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Lists.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace {

constexpr Vec2 kMiddle{375, 667};

class CanvasTest : public EngineTest {
protected:
    // Buttons are gathered once, at the time of the call, so cells made later are not heard. A
    // test with a Carousel therefore calls this after Setup.
    void ListenTo(const Ref<Node>& root) {
        for (const Ref<Button>& button : root->GetAllInChildren<Button>(true)) {
            button->onClick.Add(&self, [this, button] { clicks += button->node->name; });
        }
    }
    std::string clicks;
};

TEST_F(CanvasTest, AnchorsAndLayoutsPlaceRectangles) {
    const Ref<Node> page = MakeOnCanvas(R"(
        stretch: [10, 20, 30, 40]
        children:
          Corner: {anchor: top-right, pos: [-50, -50], size: 100}
          Row:
            LayoutGroup: {spacing: 10, fitWidth: true}
            children: {A: {size: 100}, Hidden: {size: 100, active: false}, B: {size: 50}})");
    // The insets read left, top, right, bottom, so the page's upper right corner is 750 - 30 = 720
    // by 1334 - 20 = 1314, and Corner must end exactly there.
    const Rect corner = Canvas::ScreenRect(*page->Find("Corner"));
    EXPECT_LT(glm::distance(corner.max, Vec2(720, 1314)), 0.01f);
    // Hidden takes neither width nor a gap: 100 + 10 + 50 = 160. The row runs from -80 to 80, so B
    // fills 30 to 80, with its middle at 55.
    EXPECT_FLOAT_EQ(page->Find("Row")->Size().x, 160);
    EXPECT_FLOAT_EQ(page->Find("Row/B")->LocalPosition().x, 55);
}

TEST_F(CanvasTest, ATapReachesOnlyTheTopmostOpenControl) {
    const Ref<Node> page = MakeOnCanvas(R"(
        children:
          Lifted: {pos: [0, 200], size: 100, Button: {}, Canvas: {overrideSorting: true, sortingOrder: 1}}
          Under: {size: 600, Button: {backKey: true}}
          Window: {size: 100, Mask: {}, children: {Wide: {size: 400, Button: {}}}}
          Ghost: {size: 600, Button: {}, CanvasGroup: {blocksRaycasts: false}}
          Cover: {size: 700, active: false, Image: {raycastTarget: true}})");
    ListenTo(page);
    // The first click passes through Ghost to Wide. The second is 100 to the right, where Window's
    // mask, reaching only 50, has cut Wide off, so Under gets it.
    Click(kMiddle);
    Click(kMiddle + Vec2(100, 0));
    // A press on Wide released outside the mask is no click. Cover then stops both the tap and the
    // Back key that Under listens for, while Lifted, with sorting order 1, stays above Cover until
    // the EventSystem is off.
    Drag(kMiddle, kMiddle + Vec2(100, 0));
    page->Find("Cover")->SetActive(true);
    Click(kMiddle);
    Input::PressKey(Input::Key::Back);
    Click(kMiddle + Vec2(0, 200));
    page->GetInParent<EventSystem>()->SetEnabled(false);
    Click(kMiddle + Vec2(0, 200));
    EXPECT_EQ(clicks, "WideUnderLifted");
}

TEST_F(CanvasTest, PressesAndReleasesWithinOneSlowFrameAreAllSeen) {
    ListenTo(MakeOnCanvas("{children: {A: {size: 100, Button: {}}}}"));
    // No frame runs between these four events, so they have to be queued; keeping just the latest
    // pointer state would lose both taps.
    for (int tap = 0; tap < 2; ++tap) {
        Input::Press(0, kMiddle);
        Input::Release(0, kMiddle);
    }
    Frames(4);
    EXPECT_EQ(clicks, "AA");
}

TEST_F(CanvasTest, NestedDragsGoByDirectionAndAFlingSettlesInside) {
    const Ref<Node> page = MakeOnCanvas(R"(
        size: 600
        ScrollRect: {content: Content}
        children:
          Content:
            size: [600, 1400]
            pos: [0, -400]
            children:
              Pager:
                pos: [0, 400]
                size: [600, 300]
                Carousel: {cellTemplate: Cell, loop: true}
                children: {Cell: {size: [600, 300], Button: {}}})");
    const Ref<ScrollRect> scroll = page->Get<ScrollRect>();
    const Ref<Carousel> pager = page->GetInChildren<Carousel>();
    pager->Setup(3, [](int, const Ref<Node>&) {});
    ListenTo(page);

    // Mostly sideways, so the pager takes it: one page back from 0 wraps round to 2, and the
    // scroll view stays put.
    Drag(kMiddle, kMiddle + Vec2(200, 10));
    Wait(1);
    EXPECT_EQ(pager->Page(), 2);
    EXPECT_NEAR(scroll->Offset().y, 0, 0.01);

    // Mostly upwards, so the scroll view takes it. Content is 1400 high in a view of 600, so it
    // must settle at 1400 - 600 = 800. The drag starts on the Cell's button and must not click it.
    Drag(kMiddle, kMiddle + Vec2(10, 250), 4);
    Wait(3);
    EXPECT_EQ(pager->Page(), 2);
    EXPECT_NEAR(scroll->Offset().y, 800, 0.01);
    EXPECT_EQ(clicks, "");

    Input::Wheel(1);
    Frames();
    EXPECT_LT(scroll->Offset().y, 800);
    EXPECT_FALSE(Input::IsPinching());
}

TEST_F(CanvasTest, ListsKeepCellsOnlyForWhatIsInSight) {
    const std::string inside = "children: {Content: {size: 500, children: {Cell: {size: [500, 80]}}}}, size: 500}";
    const auto name = [](int index, const Ref<Node>& cell) { cell->name = std::to_string(index); };
    const auto recycling =
        MakeOnCanvas("{RecyclingList: {content: Content, cellTemplate: Cell}, " + inside)->Get<RecyclingList>();
    recycling->fillCell = name;
    recycling->SetCount(1000);
    recycling->JumpTo(500, 0.5f);
    EXPECT_EQ(recycling->CellOf(500)->name, "500");
    EXPECT_NEAR(Canvas::ScreenRect(*recycling->CellOf(500)).Center().y, kMiddle.y, 0.1);
    // A view of 500 holds 6.25 cells of 80, so with part cells at both ends eight are enough for a
    // thousand items.
    EXPECT_LE(recycling->content->ChildCount(), 8);
    recycling->SetCount(2);
    EXPECT_TRUE(recycling->CellOf(0) && recycling->CellOf(1) && !recycling->CellOf(500));

    const auto dynamic =
        MakeOnCanvas("{DynamicList: {content: Content, cellTemplate: Cell}, " + inside)->Get<DynamicList>();
    dynamic->fillCell = name;
    dynamic->itemCount = [] { return 20; };
    dynamic->itemSize = [](int index) { return Vec2(500, index % 2 ? 300 : 100); };
    dynamic->UpdateData(false);
    Frames();
    dynamic->ScrollTo(3, 0.5f);
    Wait(1);
    // Items 0 to 2 take 100 + 300 + 100 = 500, so item 3 is brought to the top of the view, unlike
    // the jump above, which centred its cell.
    EXPECT_NEAR(dynamic->Offset().y, 500, 0.1);
    EXPECT_FLOAT_EQ(dynamic->CellOf(3)->Size().y, 300);
}

TEST_F(CanvasTest, TextWrapsOrShrinksAndSaysWhenItCannot) {
    struct Case {
        std::string text;
        Vec2 box;
        bool overflows;
    };
    const Ref<Label> label = MakeOnCanvas("Label: {fontSize: 40}")->Get<Label>();
    // Chinese has no spaces and must break between characters. Tags take no room, so the coloured
    // Go fits in 60. A single long word cannot be broken, however high its box is.
    for (const Case& each : std::vector<Case>{{"Pull the screws out", {220, 50}, false},
                                              {"Pull the screws out", {120, 40}, true},
                                              {"Pull the screws out", {120, 140}, false},
                                              {"把螺丝拧下来，放进盒子", {120, 140}, false},
                                              {"<color=#FF0000>Go</color>", {60, 50}, false},
                                              {"Unbreakable", {80, 400}, true}}) {
        label->text = each.text;
        label->node->SetSize(each.box);
        EXPECT_EQ(label->Overflows(), each.overflows) << each.text << " in " << each.box.x;
        EXPECT_EQ(label->MissingGlyphs(), "");
    }
    label->text = "a\U0001F9A9";
    EXPECT_EQ(label->MissingGlyphs(), "\U0001F9A9");
}

// A dilated face is wider by its dilation on each side; a soft outline has room round it to fade.
TEST_F(CanvasTest, AGlyphGrowsByItsDilationAndASoftOutlineByItsFade) {
    for (const char32_t letter : {U'O', U'螺'}) {
        const Vec2 plain = Font::Rasterise(letter, 64).box.Size();
        const Vec2 dilated = Font::Rasterise(letter, 64, {.dilate = 3}).box.Size();
        EXPECT_NEAR(dilated.x - plain.x, 6, 1.5);
        EXPECT_NEAR(dilated.y - plain.y, 6, 1.5);
        const Vec2 hard = Font::Rasterise(letter, 64, {.outline = 4}).box.Size();
        const Vec2 soft = Font::Rasterise(letter, 64, {.outline = 4, .softness = 6}).box.Size();
        EXPECT_NEAR(soft.x - hard.x, 12, 1);
        EXPECT_EQ(Font::Rasterise(letter, 64, {.softness = 6}).box.Size(), plain) << "the face itself stays sharp";
    }
}

TEST_F(CanvasTest, AFieldEditsWholeCharacters) {
    const auto field =
        MakeOnCanvas("{size: 200, Label: {}, InputField: {label: ., characterLimit: 3}}")->Get<InputField>();
    // Typed without focus, so it is dropped. After the click the limit of 3 keeps a螺丝, and
    // Backspace then removes one whole character, though it is three bytes long in UTF-8.
    Input::Type("lost");
    Frames();
    Click(kMiddle);
    Input::Type("a螺丝bc");
    Input::PressKey(Input::Key::Backspace);
    Frames(2);
    EXPECT_EQ(field->GetText(), "a螺");
    Click({5, 5});
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(CanvasTest, ACountdownFollowsTheDeviceClockAndEndsOnce) {
    const Ref<Node> node = MakeOnCanvas("{Label: {}, CountdownLabel: {}}");
    // 90000 seconds are 86400 + 3600, a day and an hour. Setting the clock 89998 seconds on leaves
    // two, which the wait outlasts; a second callback would show as zerozero.
    node->Get<CountdownLabel>()->StartCountdown(Clock::UnixSeconds() + 90000, [this] { clicks += "zero"; });
    EXPECT_EQ(node->Get<Label>()->text, "1D 1H");
    Clock::Set(Clock::UnixMillis() + 89'998'000);
    Wait(4);
    EXPECT_EQ(node->Get<Label>()->text, "0M 00S");
    EXPECT_EQ(clicks, "zero");
}

}  // namespace
