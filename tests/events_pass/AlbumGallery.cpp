#include "events_pass/album/CollectTypes.h"
#include "support/Gallery.h"
#include "ui/pages/UIManager.h"

namespace {

// Three levels won, seen from the game page of level 4: the album opens at its top.
TEST_P(Gallery, TheAlbum) {
    GiveRecord("PlayerSaveData", {{"level", 4}, {"collectUnlockList", {1, 2, 3}}, {"autoReview", 1}});
    Start();
    Do("until UIGamePage");
    Wait(4);
    Pages().PushView(UIConfig::UICollectPage, UICollectPageVo{});
    Wait(1.2);
    Shoot("UICollectPage");
}

}  // namespace
