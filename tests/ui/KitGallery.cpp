#include "engine/canvas/CountdownLabel.h"
#include "engine/core/Time.h"
#include "foundation/language/LanguageManager.h"
#include "gameplay/startup/GameManager.h"
#include "platform/sdk/OrvaneSDK.h"
#include "support/Gallery.h"
#include "ui/reward/BubbleItemReward.h"
#include "ui/reward/RewardHelper.h"
#include "ui/reward/UIRewardFlyPage.h"

namespace {

TEST_P(Gallery, TheKit) {
    Start();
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
    page->GetInChildren<CountdownLabel>()->StartCountdown(Clock::UnixSeconds() + 1'141'500);
    page->GetInChildren<BubbleItemReward>(true)->Play({{6, 50}, {2, 1}}, page->FindByName("Bubble")->Position());
    Wait(1);
    Shoot("Kit");
}

TEST_P(Gallery, RewardsToastsAndCovers) {
    Start();
    RewardHelper::OnReward({{6, 120}, {1, 2}, {2, 1}, {3, 1}, {4, 3}}, 3, "");
    Wait(1.9);
    Shoot("UIRewardPage");
    Tap("UIRewardPage/Panel/Btn");

    const auto show = [&](const char* page, Payload data, double seconds) {
        Pages().PushView(page, std::move(data));
        Wait(seconds);
        Shoot(page);
        Pages().CloseView(page);
    };
    show(UIConfig::UIRewardFlyPage, UIRewardFlyPageVo{.itemId = 1}, 1);
    show(UIConfig::UITipsPage, Localised(20107), 0.3);
    show(UIConfig::UITipsPage2, Localised(20008), 0.5);
    show(UIConfig::UILoadingPage, {}, 0.4);
    show(UIConfig::UILoadingScenePage, {}, 1.2);
}

TEST_P(Gallery, TheHostsSheets) {
    Start();
    Do("host ad ask");
    OrvaneSDK::instance().ShowReward("Ad_reborn", nullptr);
    Wait(0.5);
    Shoot("HostVideo");
    Tap("HostSheet/Sheet/Panel/Buttons/Decline");
    OrvaneSDK::instance().ShowInterstitial();
    Wait(0.5);
    Shoot("HostInterstitial");
}

}  // namespace
