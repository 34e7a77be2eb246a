/*
 * Checks what a page gets from its base: components bound by name, the data of the latest open, a
 * show that can be put off, and a clean end when the page is destroyed. The last test covers the
 * cached path lookup of ComponentFindUtil. Tests that open a page register it under one id, push
 * it and run frames until its template has arrived, and only then read it.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/time/TimerManager.h"
#include "support/PageTest.h"
#include "ui/pages/ComponentFindUtil.h"

namespace {

using testing::ElementsAre;

constexpr int kProbe = 9001;

/// Holds its show back until the test lets it go, as a page does that first prepares a picture.
class SlowPage : public ProbePage {
public:
    // Storing the callback without calling it leaves the page loaded but not shown, so a test can
    // look at the state in between and end it with Finish.
    void Preload(Action cb) override { PreloadCb = std::move(cb); }
    void Finish() { PreloadComplete(); }
};
REGISTER_COMPONENT(SlowPage);

/// Counts its timer's ticks and its subscription's events where the test can read them after it is gone.
class TickingPage : public ProbePage {
public:
    // Nothing here sets these back to zero, so the exact counts of 1 below hold as long as a
    // single test in the process opens this page.
    static inline int ticks = 0, heard = 0, destroyed = 0;

    void InitEvent() override {
        TimerManager::instance().Register(0.1f, this, &TickingPage::Tick, true);
        Bus().Register("Test_Ping", this, [] { ++heard; });
    }
    void DestroyView() override { ++destroyed; }
    void Tick() { ++ticks; }
};
REGISTER_COMPONENT(TickingPage);

TEST_F(PageTest, BindsChildrenByNameWhereverTheyAreAndWhateverTheyCarry) {
    const Ref<ProbePage> page = Make(R"(
        children:
          Title: {Label: {text: outer}}
          Panel:
            active: false
            children:
              Title: {Label: {text: inner}, Image: {}}
              Icon: {Image: {}}
    )")
                                    ->Add<ProbePage>();
    // The page's own node can be bound too; its name is read from the node, not written out, so
    // the test doesn't depend on what Make calls it.
    const std::string root = page->node->name;
    page->InitUIComponents({"Title", "Icon", root});

    // Of two namesakes the later in the tree wins, inactive or not, and a name gives any component of its node.
    EXPECT_EQ(page->GetUIComponent<Label>("Title")->text, "inner");
    EXPECT_TRUE(page->GetUIComponent<Image>("Title"));
    EXPECT_FALSE(page->GetUIComponent<Label>("Icon"));
    EXPECT_EQ(page->GetUIComponent(root), page->node);

    // A second binding adds to the first.
    page->InitUIComponents({"Panel"});
    // Panel is the parent of the inner Title, so this also shows that the first binding chose the
    // inner namesake.
    EXPECT_EQ(page->GetUIComponent("Panel"), page->GetUIComponent("Title")->Parent());
    EXPECT_TRUE(page->GetUIComponent<Image>("Icon"));

    // A name that was never bound gives an empty result and logs an error. Asking Icon for a Label
    // that it lacks, as above, is silent: the list holds exactly one entry.
    EXPECT_FALSE(page->GetUIComponent<Label>("Nowhere"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("No UI component found with name: Nowhere")));
}

TEST_F(PageTest, DataIsWhatTheLatestOpenWasHanded) {
    AddPage({.ID = kProbe, .ClassName = "ProbePage", .LayerType = LayerType::Panel});
    Pages().PushView(kProbe, 1);
    Frames(2);
    const Ref<ProbePage> page = Opened(kProbe);
    Pages().PushView(kProbe, std::string("two"));
    EXPECT_EQ(page->Data().As<std::string>(), "two");
    page->Close();
    Pages().PushView(kProbe);
    // A push without data clears what the page held; "two" must not linger from the open before.
    EXPECT_TRUE(page->Data().IsEmpty());
    ASSERT_EQ(page->seen.size(), 3);
    EXPECT_EQ(page->seen[0].As<int>(), 1);
    EXPECT_EQ(page->seen[1].As<std::string>(), "two");
    EXPECT_EQ(page->inits, 1);
}

TEST_F(PageTest, APageThatPreparesIsShownWhenReadyUnlessClosedMeanwhile) {
    AddPage({.ID = kProbe, .ClassName = "SlowPage", .LayerType = LayerType::Panel});
    int called = 0;
    Pages().PushView(kProbe, {}, [&] { ++called; });
    Frames(2);
    const Ref<SlowPage> page = Opened<SlowPage>(kProbe);
    ASSERT_TRUE(page);
    EXPECT_FALSE(Pages().IsShowView(kProbe));

    page->Finish();
    EXPECT_TRUE(Pages().IsShowView(kProbe));
    EXPECT_EQ(called, 1);

    page->Close();
    Pages().PushView(kProbe, {}, [&] { ++called; });
    // Closed while its second show is still pending. Finish must then neither show the page nor
    // run the callback, so called and views both stay at 1.
    page->Close();
    page->Finish();
    EXPECT_FALSE(Pages().IsShowView(kProbe));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(page->views, 1);
}

TEST_F(PageTest, ADestroyedPageRunsItsLastHookAndLeavesNoTimerOrSubscription) {
    // Its row asks for it to go when it closes.
    AddPage({.ID = kProbe, .ClassName = "TickingPage", .LayerType = LayerType::Panel, .IsDestroy = true});
    Pages().PushView(kProbe);
    Frames();
    Bus().Publish("Test_Ping");
    Wait(0.25);
    EXPECT_EQ(TickingPage::heard, 1);
    // At 0.1 seconds a tick, 0.25 seconds give at least two. The count is kept because the same
    // wait after the close would raise it if the timer had outlived the page.
    const int ticks = TickingPage::ticks;
    EXPECT_GE(ticks, 2);

    Pages().CloseView(kProbe);
    EXPECT_FALSE(Pages().HasUI(kProbe));
    EXPECT_EQ(TickingPage::destroyed, 1);
    Bus().Publish("Test_Ping");
    Wait(0.25);
    EXPECT_EQ(TickingPage::heard, 1);
    EXPECT_EQ(TickingPage::ticks, ticks);
}

TEST_F(PageTest, TheLookupCacheKeepsTheFirstAnswerAndLooksAgainOnceItDied) {
    const Ref<Node> root = Make("children: {A: {children: {B: {Label: {}}}}}");
    const Ref<Node> b = ComponentFindUtil::Find("A/B", root);
    EXPECT_EQ(ComponentFindUtil::Find<Label>("A/B", root), b->Get<Label>());
    EXPECT_EQ(ComponentFindUtil::GetCache("A/B", root), b);

    b->Destroy();
    // The new node sits at the same path as the destroyed one, so a cache that kept its dead entry
    // would not return it.
    const Ref<Node> newB = Make("{}", root->Find("A"));
    newB->name = "B";
    EXPECT_EQ(ComponentFindUtil::Find("A/B", root), newB);
    EXPECT_FALSE(ComponentFindUtil::Find("A/C", root));
}

}  // namespace
