/*
 * Takes pictures of the reward chest, the flying icon, the toasts, the chest art and a tips page.
 * The tests make no checks of their own: each starts the game, brings up its screen, waits until
 * the animation is at the wanted moment and calls Shoot with a name for the picture. The waits
 * therefore decide what is seen, and a change in an animation's timing calls for new ones.
 */
#include "foundation/inventory/ItemController.h"
#include "foundation/language/LanguageManager.h"
#include "gameplay/startup/GameManager.h"
#include "support/Gallery.h"
#include "ui/SampleTips.h"
#include "ui/reward/RewardHelper.h"
#include "ui/reward/UIRewardFlyPage.h"
#include "ui/tips/UIAnimPage_1.h"

namespace {

/// A popup that stands behind the toasts and the flying icon, as a page of the game would.
constexpr const char* kSomePage = R"(
    use: popup
    title: 20106
    box: [640, 620]
    children:
      Panel:
        children:
          Nuts: {use: currency-bar, pos: [0, 140]}
          Cells:
            pos: [0, -40]
            size: [600, 160]
            LayoutGroup: {spacing: 16}
            children:
              A: {use: reward-cell, sprite: PropItem/icon_hole, children: {Num: {text: x2}}}
              B: {use: reward-cell, sprite: PropItem/icon_hammer, children: {Num: {text: x1}}}
              C: {use: reward-cell, sprite: PropItem/icon_broom, children: {Num: {text: x3}}}
          Ok: {use: button, id: 20001, pos: [0, -220]})";

TEST_P(Gallery, TheRewardChest) {
    Start();
    // Each pair is an item id and a count, so {6, 120} stands for 120 of item 6. Five pairs fill
    // several slots at once, unlike the single reward shown afterwards.
    RewardHelper::OnReward({{6, 120}, {1, 2}, {2, 1}, {3, 1}, {4, 3}}, 3, "");
    Do("until UIRewardPage");
    Wait(0.7);
    Shoot("UIRewardPageDrop");
    // With the 0.7 seconds above this makes 2.5, by which time the chest has opened and its button
    // can be tapped.
    Wait(1.8);
    Shoot("UIRewardPage");
    // The first chest has to be closed here, or the wait for UIRewardPage below would be met by
    // the page that is still up.
    Tap("UIRewardPage/Panel/Btn");

    RewardHelper::OnRewardShowView({{7, 500}}, nullptr, nullptr, 2);
    Do("until UIRewardPage");
    Wait(2.5);
    Shoot("UIRewardPageOne");
}

TEST_P(Gallery, TheFlyAndTheToasts) {
    Start();
    ItemController::instance().AddItem(ItemId::Nutsert, 1284);
    const Ref<Node> page = Make(kSomePage, GameManager::instance->uiRoot);
    page->SetSiblingIndex(0);  // beneath the layers of the pages
    // The icon of item 6 flies to the currency bar of the page made above, which is why that page
    // must exist first. The empty braces mean that no callback runs at the close.
    Pages().PushView(UIConfig::UIRewardFlyPage, UIRewardFlyPageVo{{}, 6, page->Find("Panel/Nuts")});
    Do("until UIRewardFlyPage");
    Wait(1);
    Shoot("UIRewardFlyPage");
    // The first picture has the icon popped up at 1 second; this wait brings it to 2.4, after it
    // has landed.
    Wait(1.4);
    Shoot("UIRewardFlyPageLanded");

    Pages().PushView(UIConfig::UITipsPage, Localised(20107));
    Do("until UITipsPage");
    Wait(0.3);
    Shoot("UITipsPage");
    Wait(0.8);
    Pages().PushView(UIConfig::UITipsPage2, Localised(20008));
    Do("until UITipsPage2");
    Wait(0.5);
    Shoot("UITipsPage2");
}

TEST_P(Gallery, TheChests) {
    Start();
    // Closed and open chests stand side by side in four rows. Two columns of 300 with a gap of 30
    // take 630 of the 700 in width, and four rows of 300 fill the height of 1200 exactly, so a
    // further pair would need a larger box.
    Make(R"(
        use: page
        children:
          Backdrop: {stretch: 0, Image: {solid: true, color: $ink}}
          Chests:
            size: [700, 1200]
            LayoutGroup: {kind: Grid, columns: 2, spacing: [30, 0]}
            children:
              Wood: {use: image, sprite: Reward/chest_wood, size: 300}
              WoodOpen: {use: image, sprite: Reward/chest_wood_open, size: 300}
              Blue: {use: image, sprite: Reward/chest_blue, size: 300}
              BlueOpen: {use: image, sprite: Reward/chest_blue_open, size: 300}
              Purple: {use: image, sprite: Reward/chest_purple, size: 300}
              PurpleOpen: {use: image, sprite: Reward/chest_purple_open, size: 300}
              Gold: {use: image, sprite: Reward/chest_gold, size: 300}
              GoldOpen: {use: image, sprite: Reward/chest_gold_open, size: 300})",
         GameManager::instance->uiRoot);
    Wait(0.2);
    Shoot("KitChests");
}

// Adds nothing to its base; it only gives it a registered class name that the sample template can
// ask for.
class SampleTipsPage : public UIAnimPage_1 {};
REGISTER_COMPONENT(SampleTipsPage);

TEST_P(Gallery, ATipsPage) {
    Start();
    const Ref<Node> page = Make(SampleTips("SampleTipsPage"), GameManager::instance->uiRoot);
    // The page is placed straight under the UI root and not opened through the page manager, so
    // its view has to be started by hand.
    page->Get<SampleTipsPage>()->InitView();
    // Catches the page while its parts are still popping in; the later picture, at 4.5 seconds,
    // shows it settled.
    Wait(1.5);
    Shoot("TipsPopping");
    Wait(3);
    Shoot("TipsPage");
}

}  // namespace
