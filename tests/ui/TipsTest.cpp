/*
 * Plays toasts and a tap-to-continue tips page in the running game, letting game time pass and
 * clicking, then reads back alpha, scale, text and whether the page is still shown. Toasts go
 * through the page manager. The tips page is built straight from SampleTips, so its test hands
 * over the page data and calls InitView itself.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Label.h"
#include "gameplay/startup/GameManager.h"
#include "support/GameTest.h"
#include "ui/SampleTips.h"
#include "ui/tips/UIAnimPage_1.h"

namespace {

class Tips : public GameTest {
protected:
    Tips() { Start(); }

    // Returns only after the page counts as shown, since the node is read from the page manager
    // right afterwards.
    Ref<Node> Toast(PageKey page, std::string text) {
        Pages().PushView(page, std::move(text));
        EXPECT_TRUE(driver->WaitUntil([&] { return Pages().IsShowView(page); }));
        return Pages().GetUI(page)->node;
    }
};

TEST_F(Tips, AToastOpenedAgainTakesTheNewTextAndStartsOver) {
    const Ref<Node> toast = Toast(UIConfig::UITipsPage, "One");
    const Ref<CanvasGroup> panel = toast->Find("Panel")->Get<CanvasGroup>();
    Wait(0.2);
    EXPECT_FLOAT_EQ(panel->alpha, 1);
    Wait(0.5);
    EXPECT_LT(panel->alpha, 1);
    EXPECT_GT(toast->Find("Panel")->LocalPosition().y, 0);

    // `panel` was fetched during the first toast, so these checks also prove that the second push
    // reuses the same node.
    Toast(UIConfig::UITipsPage, "Two");
    EXPECT_FLOAT_EQ(panel->alpha, 0);
    EXPECT_EQ(toast->Find("Panel/Text")->Get<Label>()->text, "Two");
    // The time counts from the second push: shown at 0.95 s, gone by 1.05 s. Had the first toast's
    // time run on, 0.7 + 0.95 s would already have closed it.
    Wait(0.95);
    EXPECT_TRUE(Pages().IsShowView(UIConfig::UITipsPage));
    Wait(0.1);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UITipsPage));
}

TEST_F(Tips, TheSlowToastTakesTwiceAsLongAndAToastWithoutTextCloses) {
    const Ref<Node> toast = Toast(UIConfig::UITipsPage2, "Slow");
    Wait(0.15);
    EXPECT_LT(toast->Find("Panel")->Get<CanvasGroup>()->alpha, 1);
    // Shown at 0.15 + 1.8 = 1.95 s and gone by 2.05 s, against about one second for the plain
    // toast.
    Wait(1.8);
    EXPECT_TRUE(Pages().IsShowView(UIConfig::UITipsPage2));
    Wait(0.1);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UITipsPage2));

    Pages().PushView(UIConfig::UITipsPage);
    Frames(3);
    EXPECT_FALSE(Pages().IsShowView(UIConfig::UITipsPage));
}

class TipsUnderTest : public UIAnimPage_1 {
public:
    // Counts the call and still passes it on, so the real closing runs too.
    void Close() override {
        ++closes;
        UIAnimPage_1::Close();
    }
    int closes = 0;
};
REGISTER_COMPONENT(TipsUnderTest);

TEST_F(Tips, TheFirstTapOnContinueShowsEveryPartAndTheNextCloses) {
    constexpr int kId = 9100;
    Pages().UIController.Register({kId, "TipsUnderTest", "", PopupType::None, LayerType::Panel});
    const Ref<Node> page = Make(SampleTips("TipsUnderTest"), GameManager::instance->uiRoot);
    const Ref<TipsUnderTest> tips = page->Get<TipsUnderTest>();
    tips->UiData = Pages().UIController.GetUIData(kId);
    tips->InitView();
    const Ref<Node> last = page->Find("ContinueBtn/Text (Label)");
    Wait(1);
    EXPECT_EQ(last->LocalScale(), Vec3(0));
    Click({375, 200});
    EXPECT_EQ(last->LocalScale(), Vec3(1));
    EXPECT_EQ(page->Find("Panel/Item3")->LocalScale(), Vec3(1));
    EXPECT_EQ(tips->closes, 0);
    // The tap that shows every part also starts a short lockout: a tap 0.1 s later does nothing,
    // one 0.3 s later closes.
    Wait(0.1);
    Click({375, 200});  // still locked out
    EXPECT_EQ(tips->closes, 0);
    Wait(0.2);
    Click({375, 200});
    EXPECT_EQ(tips->closes, 1);

    // Once the pop-in has run its course, one tap closes.
    tips->InitView();
    EXPECT_EQ(last->LocalScale(), Vec3(0));
    Wait(4.2);
    EXPECT_EQ(last->LocalScale(), Vec3(1));
    Click({375, 200});
    EXPECT_EQ(tips->closes, 2);
}

}  // namespace
