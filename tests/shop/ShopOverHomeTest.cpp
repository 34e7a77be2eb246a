#include "engine/canvas/EventSystem.h"
#include "engine/render/Screen.h"
#include "platform/PlatformTest.h"
#include "ui/pages/UIManager.h"

namespace {

/// The shop opened from the home page, which clears its edges for it.
class ShopOverHome : public PlatformTest {
protected:
    void SetUp() override {
        // Past the decoration's tutorial, so that the home page has nothing of its own to show.
        GiveRecord("PlayerSaveData", {{"level", 5}, {"guideDic", {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}}}});
        Start();
        Do("until UIHomePage");
        Wait(1.5);
    }
    static Vec2 Group(const char* name) {
        return Pages().GetUI(UIConfig::UIHomePage)->node->Find(name)->AnchoredPosition();
    }
    static bool AllAway() {
        return Group("Top").y == Screen::Height() && Group("LeftTop").x == -Screen::Width() &&
               Group("LeftBottom").x == -Screen::Width() && Group("RightTop").x == Screen::Width() &&
               Group("RightBottom").x == Screen::Width() && Group("Bottm").y == -Screen::Height();
    }
    static bool AllHome() {
        for (const char* name : {"Top", "LeftTop", "LeftBottom", "RightTop", "RightBottom", "Bottm"}) {
            if (Group(name) != Vec2(0)) return false;
        }
        return true;
    }
    static bool ShopShown() { return Pages().IsShowView(UIConfig::UIShopFullPage); }
};

TEST_F(ShopOverHome, TheHomeClearsItsEdgesBeforeTheShopRisesAndTakesThemBackAtEveryClose) {
    const std::vector<std::pair<const char*, std::function<void()>>> closes{
        {"its close button", [this] { Tap("UIShopFullPage/CloseBtn"); }},
        {"the back key", [this] { Do("back"); }},
        {"another page's close", [] { Pages().CloseView(UIConfig::UIShopFullPage); }},
    };
    for (const auto& [how, close] : closes) {
        SCOPED_TRACE(how);
        Tap("UIHomePage/RightBottom/HomeShopBtn");
        // The groups go first, and the shop waits for them with taps held.
        Wait(0.2);
        EXPECT_FALSE(ShopShown());
        EXPECT_FALSE(AllHome());
        EXPECT_TRUE(EventSystem::IsBlocked());
        Do("until UIShopFullPage");
        EXPECT_TRUE(AllAway());
        Wait(0.5);
        close();
        Wait(0.1);
        EXPECT_FALSE(ShopShown());
        Wait(0.6);
        EXPECT_TRUE(AllHome());
        EXPECT_FALSE(EventSystem::IsBlocked());
    }
}

TEST_F(ShopOverHome, TheHomeBehindALevelClearsAndTakesBackItsEdgesAllTheSame) {
    Tap("UIHomePage/Bottm/HomeStartBtn");
    Do("until UIGamePage");
    Wait(1);
    ASSERT_FALSE(Pages().IsShowView(UIConfig::UIHomePage));
    // As a level's pages open it when no card can be spent.
    Pages().PushView(UIConfig::UIShopFullPage);
    Wait(0.2);
    EXPECT_FALSE(ShopShown()) << "the hidden home's edges go first";
    Wait(0.6);
    EXPECT_TRUE(ShopShown());
    EXPECT_TRUE(AllAway());
    Pages().CloseView(UIConfig::UIShopFullPage);
    Wait(0.7);
    EXPECT_TRUE(AllHome());
    EXPECT_FALSE(EventSystem::IsBlocked());
}

}  // namespace
