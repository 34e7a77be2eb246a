/*
 * Checks how the page manager registers, loads, shows, stacks and closes pages. Most tests add
 * small pages under ids of their own. A first push starts a load that needs a frame or two, while
 * a page that was closed but kept is shown again within the call. Results are read from the
 * counters on ProbePage, from IsShowView, and from Shown, whose last entry is the page on top.
 */
#include <map>

#include "engine/canvas/EventSystem.h"
#include "support/PageTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

constexpr int kFront = 9001, kBack = 9002, kPanel = 9003;

/// A popup whose Next button opens the page that its data names.
constexpr const char* kDoor = R"(
    use: popup
    title: 20106
    box: [600, 520]
    children:
      Panel:
        children:
          Next: {use: button, id: 20001, pos: [0, -120]}
)";

// The data of an open is the id that Next pushes. With kFront opened on 9002, Next opens BackDoor;
// a door opened without data falls back to id 0, which has no page.
class DoorPage : public ProbePage {
public:
    void InitEvent() override {
        ProbePage::InitEvent();
        OnClick("Panel/CloseBtn", [this] { Close(); });
        OnClick("Panel/Next", [this] { Pages().PushView(Data().Or(0)); });
    }
};
// The two doors behave alike but need names of their own, since taps and Shown tell pages apart by
// class name.
class FrontDoor : public DoorPage {};
class BackDoor : public DoorPage {};
REGISTER_COMPONENT(FrontDoor);
REGISTER_COMPONENT(BackDoor);

// The totals hang together: 2 + 48 + 2 pages by layer and 14 + 37 + 1 by popup type both make 52.
// A new page therefore changes the size and one count in each map.
TEST_F(PageTest, TheRegistryHoldsEveryPageOnItsLayer) {
    std::map<LayerType, int> layers;
    std::map<PopupType, int> popups;
    for (const UIConfig::PageRow& row : UIConfig::Rows()) {
        const UIData& data = *Pages().UIController.GetUIData(row.id);
        EXPECT_EQ(data.ClassName, row.name);
        EXPECT_EQ(UIConfig::GetId(row.name), row.id);
        EXPECT_TRUE(data.needWaitAni && !data.IsDestroy && !data.IsDarkRect) << row.name;
        ++layers[data.LayerType];
        ++popups[data.PopupType];
    }
    EXPECT_EQ(UIConfig::Rows().size(), 52);
    EXPECT_THAT(layers, ElementsAre(Pair(LayerType::Sole, 2), Pair(LayerType::Panel, 48), Pair(LayerType::Loading, 2)));
    EXPECT_THAT(popups,
                ElementsAre(Pair(PopupType::None, 14), Pair(PopupType::MinToMax, 37), Pair(PopupType::BottomToTop, 1)));
    EXPECT_EQ(Pages().UIController.GetUIData(UIConfig::GetId("UIHomePage"))->TemplatePath,
              "Assets/Adr/Template/UI/Home/UIHomePage.template");
    EXPECT_EQ(Pages().UIController.GetUIData(1000)->TemplatePath, "Assets/Adr/Template/UI/UIGMPage.template");
    EXPECT_EQ(UIConfig::GetId(UIConfig::UIPuzzleSturyPage), 6004);
    // Names are matched with their case, and one without a row gives 0.
    for (const char* unknown : {UIConfig::UIPopup, UIConfig::UITopBar, "uihomepage", ""}) {
        EXPECT_EQ(UIConfig::GetId(unknown), 0) << unknown;
    }
}

// Id 1 already belongs to UIHomePage, so the second row is refused with an error and the first
// stays. UIPopup has no row, so its push becomes id 0: that logs an error, changes nothing on
// screen and never runs the callback.
TEST_F(PageTest, ARepeatedIdKeepsItsFirstRowAndAnUnknownOneOpensNothing) {
    Pages().UIController.Register({.ID = 1, .ClassName = "ProbePage"});
    EXPECT_EQ(Pages().UIController.GetUIData(1)->ClassName, "UIHomePage");
    const std::vector<std::string> before = Shown();
    bool called = false;
    Pages().PushView(UIConfig::UIPopup, {}, [&] { called = true; });
    Frames(2);
    EXPECT_EQ(Shown(), before);
    EXPECT_FALSE(called);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error Same ID = 1"), HasSubstr("Error None ID = 0")));
}

TEST_F(PageTest, APageIsMadeOnceAndEachOpenRunsItsViewAgain) {
    AddPage({.ID = kFront, .ClassName = "FrontDoor", .PopupType = PopupType::MinToMax, .LayerType = LayerType::Panel},
            kDoor);
    std::vector<std::string> calls;
    Pages().PushView(kFront, 1, [&] { calls.emplace_back("first"); });
    // While its template is on its way, a second push counts for nothing.
    Pages().PushView(kFront, 2, [&] { calls.emplace_back("second"); });
    // Asked before any frame has run, because the load is over two frames later.
    EXPECT_TRUE(Pages().IsLoading(kFront));
    Frames(2);
    const Ref<ProbePage> page = Opened(kFront);
    ASSERT_TRUE(page);
    EXPECT_THAT(calls, ElementsAre("first"));
    // The second push lost its data along with its callback: the view ran once, with 1.
    ASSERT_EQ(page->seen.size(), 1);
    EXPECT_EQ(page->seen[0].As<int>(), 1);
    // Lets the opening animation end, so that the panel's scale is 1 before the next push.
    Wait(0.3);

    // Pushed while shown, it only builds its view again.
    const Ref<Node> panel = page->node->Find("Panel");
    Pages().PushView(kFront, 3, [&] { calls.emplace_back("shown"); });
    EXPECT_EQ(page->views, 2);
    // A scale still at 1 shows that the opening animation did not start over; a real reopen,
    // further down, begins at 0.1.
    EXPECT_EQ(panel->LocalScale().x, 1);

    // Closing hides the page but keeps it, as its row does not ask for it to be destroyed. That is
    // why the next push needs no frames and inits stays at 1.
    page->Close();
    EXPECT_EQ(Pages().GetUI(kFront), page);
    EXPECT_FALSE(Pages().IsShowView(kFront));
    EXPECT_EQ(page->removes, 1);

    // The callback comes after the view is built, as the page starts to grow.
    int viewsThen = 0;
    float scaleThen = 0;
    // The values are taken inside the callback because the moment matters: the third view has been
    // built, yet the panel is still at its starting scale.
    Pages().PushView(kFront, 4, [&] {
        viewsThen = page->views;
        scaleThen = panel->LocalScale().x;
    });
    EXPECT_TRUE(Pages().IsShowView(kFront));
    EXPECT_EQ(page->inits, 1);
    EXPECT_EQ(page->seen.back().As<int>(), 4);
    EXPECT_EQ(viewsThen, 3);
    EXPECT_FLOAT_EQ(scaleThen, 0.1f);
}

/// A page with a setting of its own, which its template may give.
class TunedPage : public ProbePage {
public:
    // The default must differ from the 7 in the template, or the test could not tell whether the
    // template was applied.
    int row = 1;
    FIELDS(row)
};
REGISTER_COMPONENT(TunedPage);

// One template already carries its page component and the other page gets the default template.
// The first must keep the component that came with row 7, and the second gets one with row 1.
TEST_F(PageTest, ATemplateThatHoldsItsPageSetsThePagesFields) {
    AddPage({.ID = kFront, .ClassName = "TunedPage", .LayerType = LayerType::Panel},
            "{use: page, TunedPage: {row: 7}}");
    AddPage({.ID = kBack, .ClassName = "TunedPage", .LayerType = LayerType::Panel});
    Pages().PushView(kFront, 1);
    Pages().PushView(kBack, 2);
    Frames(2);
    const Ref<TunedPage> tuned = Opened<TunedPage>(kFront), plain = Opened<TunedPage>(kBack);
    ASSERT_TRUE(tuned && plain);
    EXPECT_EQ(tuned->row, 7);
    EXPECT_EQ(plain->row, 1);
    for (const Ref<TunedPage>& page : {tuned, plain}) {
        // Adding a page beside the one from the template would make two here.
        EXPECT_EQ(page->node->GetAllInChildren<TunedPage>(true).size(), 1u) << "one page on the node";
        EXPECT_EQ(page->inits, 1);
        EXPECT_EQ(page->views, 1);
        EXPECT_TRUE(Pages().IsShowView(page->UiData->ID));
    }
}

TEST_F(PageTest, InputComesBackWhateverBecomesOfAnOpen) {
    // Acts, lets the given seconds pass and reports whether input is still blocked. The time is
    // part of each check: an open must have let go by 0.1 seconds, while an animated close must
    // still hold on.
    const auto blockedAfter = [&](const std::function<void()>& act, double seconds) {
        act();
        Wait(seconds);
        return EventSystem::IsBlocked();
    };
    AddPage({.ID = kFront, .ClassName = "FrontDoor", .PopupType = PopupType::MinToMax, .LayerType = LayerType::Panel},
            kDoor);
    // Registered directly with a path that leads to no template, so that the load itself fails.
    Pages().UIController.Register({.ID = kBack, .ClassName = "BackDoor", .TemplatePath = "Test/Missing.template"});

    EXPECT_FALSE(blockedAfter([] { Pages().PushView(kFront); }, 0.1));
    // The page is already shown here, so this covers a push that only builds the view again.
    EXPECT_FALSE(blockedAfter([] { Pages().PushView(kFront); }, 0.1));
    // An animated close holds input until the page has gone.
    EXPECT_TRUE(blockedAfter([] { Pages().CloseView(kFront, true); }, 0.1));
    // Together with the 0.1 above this makes 0.3 seconds since the close began, enough for the
    // page to go.
    Wait(0.2);
    EXPECT_FALSE(Pages().IsShowView(kFront));
    EXPECT_FALSE(EventSystem::IsBlocked());
    EXPECT_FALSE(blockedAfter([] { Pages().PushView(kFront); }, 0.1));

    // A template that is missing, and a page that is not written yet.
    EXPECT_FALSE(blockedAfter([] { Pages().PushView(kBack); }, 0.1));
    EXPECT_FALSE(Pages().IsLoading(kBack));
    EXPECT_FALSE(blockedAfter([] { Pages().PushView(UIConfig::UIRankingPage); }, 0.1));
    // This page has a row, but opening it fails with an error. It must leave no page behind and no
    // block on input, just as the missing template does.
    EXPECT_FALSE(Pages().HasUI(UIConfig::UIRankingPage));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test/Missing.template"), HasSubstr("UIRankingPage cannot open")));
}

TEST_F(PageTest, PopupsStackCloseAndReopenByTaps) {
    AddPage({.ID = kFront, .ClassName = "FrontDoor", .PopupType = PopupType::MinToMax, .LayerType = LayerType::Panel},
            kDoor);
    AddPage({.ID = kBack, .ClassName = "BackDoor", .PopupType = PopupType::MinToMax, .LayerType = LayerType::Panel},
            kDoor);
    // The data kBack is what makes FrontDoor's Next button open BackDoor.
    Pages().PushView(kFront, kBack);
    Do("until FrontDoor");
    Tap("FrontDoor/Panel/Next");
    // A superset is asked for, so other pages may be up as well; the order is checked apart,
    // through the last entry.
    EXPECT_THAT(Shown(), testing::IsSupersetOf({"FrontDoor", "BackDoor"}));
    EXPECT_EQ(Shown().back(), "BackDoor");
    // The upper popup's dimming keeps taps from the one beneath.
    EXPECT_THAT(driver->Execute("tap FrontDoor/Panel/Next")["error"].get<std::string>(), HasSubstr("would take"));

    Tap("BackDoor/Panel/CloseBtn");
    EXPECT_EQ(Shown().back(), "FrontDoor");
    Tap("FrontDoor/Panel/Next");
    EXPECT_EQ(Shown().back(), "BackDoor");
    // BackDoor was closed and opened again, so it has one init and two views. FrontDoor stayed up
    // beneath it all along, and being uncovered does not build its view again.
    EXPECT_EQ(Opened(kBack)->inits, 1);
    EXPECT_EQ(Opened(kBack)->views, 2);
    EXPECT_EQ(Opened(kFront)->views, 1);

    // The back key closes the top one.
    Do("back");
    Wait(0.3);
    EXPECT_EQ(Shown().back(), "FrontDoor");
    Tap("FrontDoor/Panel/CloseBtn");
    EXPECT_THAT(Shown(), testing::Not(testing::Contains("FrontDoor")));
}

TEST_F(PageTest, ASolePageReplacesTheOtherAndLeavesThePanelsBe) {
    AddPage({.ID = kFront, .ClassName = "ProbeA", .LayerType = LayerType::Sole});
    AddPage({.ID = kBack, .ClassName = "ProbeB", .LayerType = LayerType::Sole});
    AddPage({.ID = kPanel, .ClassName = "ProbePage", .LayerType = LayerType::Panel});
    Pages().PushView(kFront);
    Pages().PushView(kPanel);
    Frames(3);
    Pages().PushView(kBack);
    Frames(3);
    EXPECT_THAT(Shown(), testing::IsSupersetOf({"ProbeB", "ProbePage"}));
    EXPECT_FALSE(Pages().IsShowView(kFront));
    // The push of the second sole page closed the first one properly, through its remove hook, and
    // did not merely cover it.
    EXPECT_EQ(Opened(kFront)->removes, 1);

    // No frames are needed this time, as the page is kept from before. The swap works in both
    // directions, and the panel sees neither a new view nor a remove.
    Pages().PushView(kFront);
    EXPECT_TRUE(Pages().IsShowView(kFront));
    EXPECT_FALSE(Pages().IsShowView(kBack));
    EXPECT_EQ(Opened(kPanel)->views, 1);
    EXPECT_EQ(Opened(kPanel)->removes, 0);
}

TEST_F(PageTest, TheOpensThatNoFeatureUsesYetStillWork) {
    AddPage({.ID = kFront, .ClassName = "ProbeA", .PopupType = PopupType::RightToLeft, .LayerType = LayerType::Sole});
    AddPage({.ID = kBack, .ClassName = "ProbeB", .LayerType = LayerType::Sole});
    AddPage({.ID = kPanel, .ClassName = "ProbePage", .LayerType = LayerType::Panel},
            "{use: page, children: {Panel: {}}}");

    // There and then, without waiting for a frame.
    Pages().PreloadView(kFront, nullptr);
    // The preload has only been asked for and has not arrived. ShowView must still bring the page
    // up within its own call.
    EXPECT_FALSE(Pages().HasUI(kFront));
    Pages().ShowView(kFront);
    EXPECT_TRUE(Pages().IsShowView(kFront));
    // Lets the sideways entrance of ProbeA finish before another sole page replaces it.
    Wait(0.6);
    Pages().ShowView(kBack, 7);
    EXPECT_TRUE(Pages().IsShowView(kBack));
    EXPECT_FALSE(Pages().IsShowView(kFront));
    // The type given here overrides the row, which has none. After one frame the panel is
    // therefore still far to the left, beyond -900.
    Pages().ShowViewAsync(kPanel, {}, PopupType::LeftToRight);
    Frames();
    EXPECT_LT(Opened(kPanel)->node->Find("Panel")->LocalPosition().x, -900);

    // Going back reopens the page beneath with the data of the one on top, coming in from the other side.
    Pages().UIStack = {Opened(kFront), Opened(kBack)};
    // The stack was filled by hand with the top page last, so this closes kBack and reopens
    // kFront.
    Pages().PopView();
    Frames();
    // The row of kFront says RightToLeft, so starting from the left shows that going back turns
    // the direction round.
    EXPECT_LT(Opened(kFront)->node->LocalPosition().x, -900);
    Wait(0.6);
    EXPECT_TRUE(Pages().IsShowView(kFront));
    EXPECT_FALSE(Pages().IsShowView(kBack));
    // The 7 was handed to kBack by ShowView; kFront itself was opened without data.
    EXPECT_EQ(Opened(kFront)->seen.back().As<int>(), 7);
}

}  // namespace
