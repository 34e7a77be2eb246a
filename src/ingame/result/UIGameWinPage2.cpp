/*
 * Opening runs as one coroutine: it takes the payload, fills the album and its count, then either
 * rests at the top or scrolls to the won picture and runs the caller's action, and last offers the
 * review. The static LockId carries the picture's id from there until Close resets it.
 */
#include "ingame/result/UIGameWinPage2.h"

#include "events_pass/album/CollectController.h"
#include "events_pass/album/CollectScroller.h"
#include "foundation/language/LanguageManager.h"
#include "gameplay/progress/LevelController.h"
#include "ingame/result/WinRules.h"
#include "platform/sdk/OrvaneSDK.h"
#include "ui/controls/AButton.h"

REGISTER_COMPONENT(UIGameWinPage2);

namespace {

constexpr int kAlbumCount = 6002;
constexpr float kUnveilSeconds = 0.5f, kReviewDelaySeconds = 0.5f;

}  // namespace

void UIGameWinPage2::InitEvent() {
    scroller = Child<CollectScroller>("Panel/Scroll View");
    text = Child<Label>("Panel/Text");
    Child<AButton>("Panel/CloseBtn")->onClick.Add(this, [this] { Close(); });
    WinRules::BindNextAndHome(*this);
    Child<AButton>("Panel/ShareBtn")->onClick.Add(this, [] { OrvaneSDK::instance().Share(); });
}

void UIGameWinPage2::InitView() { Run(Open()); }

void UIGameWinPage2::SetButtons(bool shown) {
    Child("Panel/Group/BackBtn")->SetActive(shown);
    Child("Panel/Group/NextBtn")->SetActive(shown);
}

Task UIGameWinPage2::Open() {
    Bus().Publish(EventId_PlayAudio, "GameWin");
    vo = Data().Or(UICollectPageVo{});
    LockId = vo.lockId;

    scroller->UpdateData(CollectController::GetRows());
    const CollectController& album = CollectController::instance();
    text->SetText(Localised(kAlbumCount, album.GetCurrentUnlockNum(), album.GetMaxNum()));

    // Unveiling needs both an id of at least 1 and an action to play; with either missing, the
    // album just opens at its top.
    if (LockId < 1 || !vo.onPlayAction) {
        scroller->SetPosition(0);
    } else {
        scroller->ShowPicture(LockId);
        Guarded(vo.onPlayAction);
        co_await Seconds(kUnveilSeconds);
        SetButtons(true);
    }
    co_await Seconds(kReviewDelaySeconds);
    OfferReview(LevelController::instance().LevelId() - 1);
}

void UIGameWinPage2::Close() {
    // The caller's action comes last, so it runs with the page already closed and LockId back at
    // -1.
    UIBase::Close();
    LockId = -1;
    if (vo.onCloseAction) Guarded(vo.onCloseAction);
}

Vec3 UIGameWinPage2::GetLockItemPos() const { return CellPosition(node, LockId); }
