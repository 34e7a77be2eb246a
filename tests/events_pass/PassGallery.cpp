/*
 * Takes pictures of the pass pages in both themes by driving the running game with text commands,
 * taps and shots. A test loads a save, starts the game and wraps its own driving functions in a
 * Camera, so the helpers can work as free functions outside the fixture. The helpers prepare the
 * pass through the shared PassController, open a page, wait for its animations and then shoot.
 * They build on the state that earlier steps left in the game, so their order matters.
 */
#include "engine/canvas/Lists.h"
#include "events_pass/pass/PassController.h"
#include "events_pass/pass/pages/UIPassShopPage.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/tables/ConfigData.h"
#include "support/Gallery.h"

namespace {

constexpr int kLevel = 13;
/// Enough waiting points for four levels of either theme, and part of a fifth.
constexpr int kPoints = 9;
/// Seconds that the page takes to spend them.
constexpr int kLevelUpSeconds = 14;

/// What the pictures of one theme need of the test.
struct Camera {
    std::function<Json(const std::string&)> run;
    std::function<void(const std::string&)> tap, shoot;
};

/// The pass page of a theme after a few levels, a reward's bubble, the offer and the introduction.
void ShootThePass(const Camera& camera, int theme) {
    camera.run("until UIHomePage");
    camera.run("wait 3");
    // The race's invitation can open over the home page at this level, so it is closed only when
    // it is there.
    if (Pages().IsShowView(UIConfig::UIRaceJoinPage)) camera.tap("UIRaceJoinPage/Panel/CloseBtn");
    PassController& pass = PassController::instance();
    // The theme is chosen before the cycle starts, and the points are added before the page opens,
    // so the page finds them waiting and plays the level-ups.
    pass.SetPassTheme(theme);
    pass.ActivatePassEvent();
    pass.AddStagingProgress(kPoints);
    Pages().PushView(UIConfig::UIPassPage);
    camera.run("until UIPassPage");
    camera.run(fmt::format("wait {}", kLevelUpSeconds));
    camera.shoot(fmt::format("UIPassPage-Theme{}", theme));

    const Ref<DynamicList> list =
        Pages().GetUI(UIConfig::UIPassPage)->node->Find("Content/ScrollViewMY")->Get<DynamicList>();
    // The bank row comes after the theme's configured rows, so their count is its index.
    list->JumpTo(static_cast<int>(ConfigData::game_pass->FindAllCffByTheme(theme).size()));
    camera.run("wait 0.6");
    camera.shoot(fmt::format("UIPassPage-Theme{}-Bank", theme));
    // Returns to the level rows. The tap below names no level, so the scroll position decides
    // whose bubble opens.
    list->JumpTo(pass.GetTotalProgress() - 1);
    camera.run("wait 0.3");
    camera.tap("UIPassPage/Content/ScrollViewMY/Viewport/Content/Row(Clone)/Body/Free/TipsBtn");
    camera.run("wait 0.6");
    camera.shoot(fmt::format("UIPassPage-Theme{}-Bubble", theme));

    camera.tap("UIPassPage/Content/TitleImage4/Activate");
    camera.run("until UIPassShopPage2");
    camera.run("wait 1");
    camera.shoot(fmt::format("UIPassShopPage2-Theme{}", theme));
    camera.tap("UIPassShopPage2/Panel/closeBtn");
    camera.run("wait 0.5");

    camera.tap("UIPassPage/Content/tipsBtn");
    camera.run("until UIPassTipsPage");
    camera.run("wait 4");
    camera.shoot(fmt::format("UIPassTipsPage-Theme{}", theme));
    camera.tap("UIPassTipsPage/ContinueBtn");
    camera.run("wait 1");
}

/// The offer of every pass, which no registry row names: the picture gives it one.
void ShootTheOfferOfEveryPass(const Camera& camera) {
    constexpr int kPage = 9100;
    Pages().UIController.Register({kPage, "UIPassShopPage", ResLoader::TemplateKey("UI/Pass/UIPassShopPage"),
                                   PopupType::MinToMax, LayerType::Panel});
    Pages().PushView(kPage);
    camera.run("until UIPassShopPage");
    camera.run("wait 1");
    camera.shoot("UIPassShopPage");
    // The flag is set without a purchase, so the open page has to be told to redraw its buttons.
    PassController::instance().passData().IsBuyPass = true;
    Pages().GetUI(kPage).As<UIPassShopPage>()->RefreshButtons();
    camera.run("wait 0.2");
    camera.shoot("UIPassShopPage-Upgrade");
}

Json AtHome() { return {{"level", kLevel}, {"guideDic", {{"11", 1}, {"12", 1}, {"13", 1}, {"14", 1}}}}; }

TEST_P(Gallery, ThePassAtSea) {
    GiveRecord("PlayerSaveData", AtHome());
    Start();
    ShootThePass({[this](const std::string& c) { return Do(c); }, [this](const std::string& p) { Tap(p); },
                  [this](const std::string& n) { Shoot(n); }},
                 1);
    // Runs last because it marks the pass as bought, which would hide the Activate button that
    // ShootThePass taps.
    ShootTheOfferOfEveryPass({[this](const std::string& c) { return Do(c); }, [this](const std::string& p) { Tap(p); },
                              [this](const std::string& n) { Shoot(n); }});
}

TEST_P(Gallery, ThePassAmongTheStars) {
    GiveRecord("PlayerSaveData", AtHome());
    Start();
    ShootThePass({[this](const std::string& c) { return Do(c); }, [this](const std::string& p) { Tap(p); },
                  [this](const std::string& n) { Shoot(n); }},
                 2);
}

}  // namespace
