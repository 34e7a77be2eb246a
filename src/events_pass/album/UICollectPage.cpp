/*
 * Runs the album page, either for browsing or for unveiling one picture. InitView copies the page
 * data, publishes the held picture through the static LockId, fills the list and, when there is a
 * play action, scrolls to the picture and runs it. Close undoes the hold before handing control
 * back to the opener.
 */
#include "events_pass/album/UICollectPage.h"

#include "events_pass/album/CollectController.h"
#include "events_pass/album/CollectScroller.h"
#include "foundation/language/LanguageManager.h"
#include "gameplay/progress/LevelController.h"
#include "home/buttons/HomeStartBtn.h"
#include "home/page/UIHomePage.h"
#include "ingame/result/WinRules.h"
#include "platform/sdk/OrvaneSDK.h"
#include "ui/pages/UIManager.h"

REGISTER_COMPONENT(UICollectPage);

namespace {

constexpr int kAlbumCount = 6002;

}  // namespace

void UICollectPage::InitEvent() {
    closeBtn = Child<AButton>("Panel/CloseBtn");
    backBtn = Child<AButton>("Panel/Group/BackBtn");
    nextBtn = Child<AButton>("Panel/Group/NextBtn");
    shareBtn = Child<AButton>("Panel/ShareBtn");
    scroller = Child<CollectScroller>("Panel/Scroll View");
    descText = Child<Label>("Panel/Text");
    closeBtn->SetClickCallback([this] { Close(); });
    backBtn->SetClickCallback([this] { Close(); });
    nextBtn->SetClickCallback([this] { OnNextBtnClick(); });
    shareBtn->SetClickCallback([] { OrvaneSDK::instance().Share(); });
}

void UICollectPage::InitView() {
    vo = Data().Or(UICollectPageVo{});
    // Must be set before the rows are filled, because the cells read it to decide which picture
    // stays dark.
    LockId = vo.lockId;
    scroller->UpdateData(CollectController::GetRows());
    const CollectController& album = CollectController::instance();
    descText->SetText(Localised(kAlbumCount, album.GetCurrentUnlockNum(), album.GetMaxNum()));
    if (LockId <= 0 || !vo.onPlayAction) return scroller->SetPosition(0);
    scroller->ShowPicture(LockId);
    // Runs last, when the list is filled and moved to the picture, so that the action can ask
    // GetLockItemPos where to aim.
    Guarded(vo.onPlayAction);
}

void UICollectPage::Close() {
    UIBase::Close();
    // Cleared before the close action, so that whatever it runs no longer sees a picture held
    // back.
    LockId = -1;
    if (vo.onCloseAction) Guarded(vo.onCloseAction);
}

void UICollectPage::OnNextBtnClick() {
    // Over the home page there is no level to go on from: Next starts the level to play, as the home's own button does.
    const Ref<UIHomePage> home = Pages().IsShowView(UIConfig::UIHomePage) ? Pages().GetUI<UIHomePage>() : nullptr;
    Close();
    const Ref<HomeStartBtn> start = home ? home->GetHomeBtn<HomeStartBtn>() : nullptr;
    if (start) {
        start->InVokeBtn();
    } else {
        Bus().Publish(EventId_Game_LevelNext);
    }
    WinRules::ShowInterAD(LevelController::instance().LevelId() - 1);
}

Vec3 UICollectPage::GetLockItemPos() const { return CellPosition(node, LockId); }
