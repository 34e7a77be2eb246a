/*
 * Checks how pages move when they open, close or replace one another, and how the layers stack
 * them. The tests register probe pages under ids counted from kFirst, open them with PushView, and
 * read the page's node, the page manager and the event system at chosen moments of a move. A page
 * keeps its node after it closes, which lets a test read where it came to rest and open it again.
 */
#include "engine/canvas/EventSystem.h"
#include "gameplay/startup/GameManager.h"
#include "support/PageTest.h"

namespace {

using enum PopupType;

constexpr int kFirst = 9100;
constexpr const char* kWithPanel = "{use: page, children: {Panel: {size: [400, 400]}}}";

/// Which of a node's values a transition moves.
enum class Moves { Scale, X, Y };

// One axis stands for the whole scale, so a wrong scale in y or z alone goes unseen here.
float ValueOf(const Ref<Node>& node, Moves what) {
    switch (what) {
        case Moves::Scale: return node->LocalScale().x;
        case Moves::X: return node->LocalPosition().x;
        case Moves::Y: return node->LocalPosition().y;
    }
    return 0;
}

// The opening test reads start as the value the panel begins at, the closing test as the value the
// page ends at.
struct OpenCase {
    PopupType type;
    Moves moves;
    float start;
    double seconds;
};

TEST_F(PageTest, EachKindOfOpenMovesThePanelFromItsStartToItsPlace) {
    const OpenCase cases[] = {
        {MinToMax, Moves::Scale, 0.1f, 0.25}, {MaxToMin, Moves::Scale, 3, 0.25},   {LeftToRight, Moves::X, -1000, 0.5},
        {RightToLeft, Moves::X, 1000, 0.5},   {TopToBottom, Moves::Y, 1000, 0.25}, {BottomToTop, Moves::Y, -1000, 0.25},
    };
    int id = kFirst;
    for (const OpenCase& each : cases) {
        SCOPED_TRACE(EnumName(each.type));
        AddPage({.ID = ++id, .ClassName = "ProbePage", .PopupType = each.type, .LayerType = LayerType::Panel},
                kWithPanel);
        float startSeen = 0;
        // Read inside the callback, which runs before the move has changed the panel; after a few
        // frames the value would have left its start.
        Pages().PushView(id, {}, [&] { startSeen = ValueOf(Opened(id)->node->Find("Panel"), each.moves); });
        Frames();
        const Ref<Node> panel = Opened(id)->node->Find("Panel");
        EXPECT_FLOAT_EQ(startSeen, each.start);
        // Half the time must leave the panel short of its rest; the other half, with 0.05 s to
        // spare, must bring it there.
        Wait(each.seconds / 2);
        const float rest = each.moves == Moves::Scale ? 1 : 0;
        EXPECT_GT(std::abs(ValueOf(panel, each.moves) - rest), 0.01f);
        Wait(each.seconds / 2 + 0.05);
        EXPECT_NEAR(ValueOf(panel, each.moves), rest, 0.001f);
        // The panel alone moves; the page around it keeps its size.
        EXPECT_EQ(Opened(id)->node->LocalScale().x, 1);
        Opened(id)->Close();
    }

    // Without a Panel the whole page grows.
    AddPage({.ID = ++id, .ClassName = "ProbePage", .PopupType = MinToMax, .LayerType = LayerType::Panel});
    float scaleSeen = 0;
    Pages().PushView(id, {}, [&] { scaleSeen = Opened(id)->node->LocalScale().x; });
    Frames();
    EXPECT_FLOAT_EQ(scaleSeen, 0.1f);
}

TEST_F(PageTest, AnAnimatedCloseMovesThePageAwayAndTheNextOpenPutsItBack) {
    const OpenCase cases[] = {
        {MinToMax, Moves::Scale, 0, 0.25},    {MaxToMin, Moves::Scale, 0, 0.25},    {LeftToRight, Moves::X, 1000, 0.25},
        {RightToLeft, Moves::X, -1000, 0.25}, {TopToBottom, Moves::Y, -1000, 0.25}, {BottomToTop, Moves::Y, 1000, 0.25},
    };
    AddPage({.ID = kFirst, .ClassName = "ProbePage", .LayerType = LayerType::Panel});
    Pages().PushView(kFirst);
    Frames();
    const Ref<ProbePage> page = Opened(kFirst);
    for (const OpenCase& each : cases) {
        SCOPED_TRACE(EnumName(each.type));
        page->Close(true, each.type);
        // This close jumps to three times the size at once and then shrinks to 0.
        if (each.type == MaxToMin) EXPECT_EQ(page->node->LocalScale().x, 3);
        // All six closes last 0.25 s, so the first look comes at 0.15 s, during the move, and the
        // second at 0.3 s, when it is over.
        Wait(each.seconds - 0.1);
        EXPECT_TRUE(Pages().IsShowView(kFirst));
        EXPECT_TRUE(EventSystem::IsBlocked());
        Wait(0.15);
        EXPECT_FALSE(Pages().IsShowView(kFirst));
        EXPECT_FALSE(EventSystem::IsBlocked());
        EXPECT_NEAR(ValueOf(page->node, each.moves), each.start, 0.001f);

        // No frame passes before the checks: opening must itself undo what the close did, or the
        // page would come back at scale 0 or 1000 off its place.
        Pages().PushView(kFirst);
        EXPECT_EQ(page->node->LocalScale(), Vec3(1));
        EXPECT_EQ(page->node->LocalPosition(), Vec3(0));
    }
}

struct LeaveCase {
    PopupType incoming;
    bool incomingWaits;
    PopupType leaving;
    bool leavingWaits;
    Vec2 end;  ///< where the page that leaves goes; nowhere when it closes at once
};

TEST_F(PageTest, ASolePageThatIsReplacedSlidesAwayOrClosesAtOnce) {
    // An incoming slide that waits takes the old page along the same way, as LeftToRight does to x
    // 1000. When the incoming kind is None and the leaving page does not wait, the leaving page's
    // own kind moves it, BottomToTop down to -1500. The two rows that fit neither rule close at
    // once.
    const LeaveCase cases[] = {
        {LeftToRight, true, None, true, {1000, 0}},      {RightToLeft, true, None, true, {-1000, 0}},
        {TopToBottom, true, None, true, {0, -1000}},     {BottomToTop, true, None, true, {0, 1000}},
        {MinToMax, true, LeftToRight, true, {0, 0}},     {None, true, BottomToTop, false, {0, -1500}},
        {None, true, TopToBottom, false, {0, 1000}},     {None, true, LeftToRight, false, {1000, 0}},
        {LeftToRight, false, LeftToRight, true, {0, 0}},
    };
    int id = kFirst;
    for (const LeaveCase& each : cases) {
        SCOPED_TRACE(fmt::format("{} replaces {}", EnumName(each.incoming), EnumName(each.leaving)));
        const int leaving = ++id, incoming = ++id;
        AddPage({.ID = leaving,
                 .ClassName = "ProbeA",
                 .PopupType = each.leaving,
                 .LayerType = LayerType::Sole,
                 .needWaitAni = each.leavingWaits});
        AddPage({.ID = incoming,
                 .ClassName = "ProbeB",
                 .PopupType = each.incoming,
                 .LayerType = LayerType::Sole,
                 .needWaitAni = each.incomingWaits});
        Pages().PushView(leaving);
        // Outlasts the longest opening, 0.5 s, so the page stands still when it is replaced.
        Wait(0.6);
        Pages().PushView(incoming);
        Wait(0.1);
        const bool slides = each.end != Vec2(0);
        EXPECT_EQ(Pages().IsShowView(leaving), slides);
        EXPECT_TRUE(Pages().IsShowView(incoming));
        // Input waits for the page that leaves.
        EXPECT_EQ(EventSystem::IsBlocked(), slides);
        Wait(0.5);
        EXPECT_FALSE(Pages().IsShowView(leaving));
        EXPECT_FALSE(EventSystem::IsBlocked());
        EXPECT_NEAR(Opened(leaving)->node->LocalPosition().x, each.end.x, 0.001f);
        EXPECT_NEAR(Opened(leaving)->node->LocalPosition().y, each.end.y, 0.001f);
        // Closes the page that is left, so that the next case again replaces just its own.
        Opened(incoming)->Close();
    }
}

TEST_F(PageTest, PanelsStackInOpeningOrderUnderTheCoversAndTheDimmingFollowsItsPage) {
    const Ref<Node> root = GameManager::instance->uiRoot;
    // A later sibling is drawn over an earlier one, so this order puts scene lowest and loading on
    // top.
    EXPECT_LT(root->Find("scene")->SiblingIndex(), root->Find("sole")->SiblingIndex());
    EXPECT_LT(root->Find("sole")->SiblingIndex(), root->Find("panel")->SiblingIndex());
    EXPECT_LT(root->Find("panel")->SiblingIndex(), root->Find("loading")->SiblingIndex());

    AddPage({.ID = kFirst, .ClassName = "ProbeA", .LayerType = LayerType::Panel});
    AddPage({.ID = kFirst + 1, .ClassName = "ProbeB", .LayerType = LayerType::Panel, .IsDarkRect = true});
    AddPage({.ID = kFirst + 2, .ClassName = "ProbePage", .LayerType = LayerType::Panel});
    const Ref<Node> overlay = Pages().uiLayer.panelBlack;
    // Opened before the panels, yet it must come last in Shown(), since its layer outranks the
    // order of opening.
    Pages().OpenLoading();
    for (int id = kFirst; id <= kFirst + 2; ++id) Pages().PushView(id);
    Frames(2);
    const std::vector<std::string> shown = Shown();
    EXPECT_THAT(shown, testing::IsSupersetOf({"ProbeA", "ProbeB", "ProbePage"}));
    EXPECT_EQ(shown.back(), "UILoadingPage");
    EXPECT_EQ(*(shown.end() - 2), "ProbePage");
    EXPECT_TRUE(overlay->IsActive());
    // The dimming is one node, kept directly under the page that asks for it: ProbeB, although
    // ProbePage stands higher.
    EXPECT_EQ(overlay->SiblingIndex() + 1, Opened(kFirst + 1)->node->SiblingIndex());

    // Closing the upper page leaves the lower one as it was.
    Opened(kFirst + 2)->Close();
    EXPECT_EQ(overlay->SiblingIndex() + 1, Opened(kFirst + 1)->node->SiblingIndex());
    Opened(kFirst + 1)->Close();
    EXPECT_FALSE(overlay->IsActive());
    EXPECT_TRUE(Pages().IsShowView(kFirst));
    // The page was neither drawn again nor removed while those above it closed.
    EXPECT_EQ(Opened(kFirst)->views, 1);
    EXPECT_EQ(Opened(kFirst)->removes, 0);
    Pages().CloseLoading();
}

// A popup opened again while it is shown only draws itself anew: it keeps its place under any popup that stands over
// it, and that popup keeps its dimming and the player's taps.
TEST_F(PageTest, APanelOpenedAgainWhileShownRedrawsInItsPlace) {
    AddPage({.ID = kFirst, .ClassName = "ProbeA", .LayerType = LayerType::Panel});
    AddPage({.ID = kFirst + 1, .ClassName = "ProbeB", .LayerType = LayerType::Panel, .IsDarkRect = true});
    Pages().PushView(kFirst);
    Pages().PushView(kFirst + 1);
    Frames(2);
    ASSERT_EQ(Shown().back(), "ProbeB");
    Pages().PushView(kFirst);
    Frames(2);
    EXPECT_EQ(Shown().back(), "ProbeB");
    EXPECT_EQ(Opened(kFirst)->views, 2) << "its content is drawn anew";
    const Ref<Node> overlay = Pages().uiLayer.panelBlack;
    // Had the redraw raised ProbeA or taken the dimming along, the overlay would no longer sit
    // just under ProbeB.
    EXPECT_EQ(overlay->SiblingIndex() + 1, Opened(kFirst + 1)->node->SiblingIndex());
}

}  // namespace
