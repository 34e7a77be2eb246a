#include "events_pass/skins/SkinTypes.h"
#include "support/Gallery.h"
#include "ui/pages/UIManager.h"

namespace {

// Five avatars unlocked, the fox worn, over the home page.
TEST_P(Gallery, TheAvatars) {
    GiveRecord("PlayerSaveData", {{"level", 14}, {"skinUnlockList", {1, 2, 3, 4, 16}}, {"currentSkinId", 3}});
    Start();
    Do("until UIHomePage");
    Wait(3);
    DeclineTheRaceInvitation();
    Pages().PushView(UIConfig::UISkinPage);
    Wait(1.2);
    Shoot("UISkinPage");
}

// The Garden's avatar, just won.
TEST_P(Gallery, TheAvatarWon) {
    GiveRecord("PlayerSaveData", {{"level", 14}});
    Start();
    Do("until UIHomePage");
    Wait(3);
    DeclineTheRaceInvitation();
    UIRewardSkinPageVo vo;
    vo.skinId = 17;
    Pages().PushView(UIConfig::UIRewardSkinPage, vo);
    Wait(0.8);
    Shoot("UIRewardSkinPage");
}

}  // namespace
