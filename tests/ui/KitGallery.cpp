/*
 * Puts the shared interface pieces on screen and takes pictures of them; the tests state no
 * expected values themselves. One lays the kit's templates out on a popup and takes its picture
 * during a press and a reward bubble, the other opens two loading covers in turn. Both run for
 * each parameter of the Gallery fixture.
 */
#include "engine/canvas/CountdownLabel.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/assets/ResLoader.h"
#include "foundation/inventory/ItemController.h"
#include "foundation/language/LanguageManager.h"
#include "gameplay/startup/GameManager.h"
#include "support/Gallery.h"
#include "ui/reward/BubbleItemReward.h"

namespace {

TEST_P(Gallery, TheKit) {
    Start();
    // Stocked before the page is made, so a count read while it is built is already 1284.
    ItemController::instance().AddItem(ItemId::Nutsert, 1284);
    const Ref<Node> page = Make(R"(
        use: popup
        title: 20007
        box: [700, 1180]
        children:
          Panel:
            children:
              Nuts: {use: currency-bar, pos: [-170, 420]}
              Timer: {use: timer, pos: [70, 420]}
              Gear: {use: sign-button, pos: [250, 415], children: {Badge: {use: badge, text: 3, pos: [42, 46]}}}
              Items:
                pos: [0, 200]
                size: [620, 300]
                LayoutGroup: {kind: Grid, spacing: 12}
                children:
                  A: {use: reward-cell, sprite: PropItem/icon_card, children: {Num: {text: x2}}}
                  B: {use: reward-cell, sprite: PropItem/icon_hole}
                  C: {use: reward-cell, sprite: PropItem/icon_hammer}
                  D: {use: reward-cell, sprite: PropItem/icon_broom}
                  E: {use: reward-cell, sprite: PropItem/icon_unlock}
                  F: {use: reward-cell, sprite: PropItem/icon_nail_2}
                  G: {use: reward-cell, sprite: PropItem/icon_coin}
                  H: {use: reward-cell, sprite: PropItem/icon_pig}
              Row:
                use: card
                pos: [0, -30]
                size: [610, 130]
                children:
                  Bar: {use: progress, pos: [-80, 4], children: {Text: {text: 18/54}}}
                  Switch: {use: toggle, pos: [215, 4], AToggle: {isOn: true}}
              Field: {use: text-field, hint: 20008, pos: [-110, -160], size: [380, 92]}
              Bubble: {use: reward-bubble, pos: [200, -270]}
              Video: {use: icon-button, id: 20009, color: $sky, pos: [-155, -320], size: [290, 120]}
              Buy: {use: button, id: 20004, color: $gold, pos: [155, -320], size: [290, 120]}
              Go: {use: button, id: 20012, pos: [0, -455], size: [420, 128]})",
                                GameManager::instance->uiRoot);
    // The end is an absolute time in seconds. Set from the clock, it lies 13 days, 5 hours and 5
    // minutes ahead on whatever day the picture is taken.
    page->GetInChildren<CountdownLabel>()->StartCountdown(Clock::UnixSeconds() + 1'141'500);
    // A button held down shows how it sinks.
    Frames();
    Input::Press(0, Canvas::ScreenRect(*page->FindByName("Buy")).Center());
    Frames(2);
    page->GetInChildren<BubbleItemReward>(true)->Play({{6, 50}, {2, 1}}, page->FindByName("Bubble")->Position());
    Wait(1);
    Shoot("Kit");
    // Lifted after the shot and away from Buy, so the press does not end as a tap on it.
    Input::Release(0, {0, 0});
    Frames();
}

TEST_P(Gallery, TheLoadingCovers) {
    Start();
    // The page's name also names its picture. The page is closed afterwards, so the first cover
    // does not stand in the second picture.
    const auto show = [&](const char* page, double seconds) {
        Pages().PushView(page);
        Wait(seconds);
        Shoot(page);
        Pages().CloseView(page);
    };
    show(UIConfig::UILoadingPage, 0.4);
    // The scene cover changes its dots every half second, so 1.2 s falls between two steps and not
    // on a change.
    show(UIConfig::UILoadingScenePage, 1.2);
}

}  // namespace
