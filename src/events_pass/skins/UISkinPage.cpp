/*
 * Runs the avatar page, which refills its list from SkinRows in InitView, and the reward popup,
 * which springs its picture out and closes on a timer. InitEvent finds the nodes that InitView
 * uses, so it must come first.
 */
#include "events_pass/skins/UISkinPage.h"

#include "engine/tween/Tweens.h"
#include "events_pass/skins/SkinController.h"
#include "foundation/util/Utils.h"

REGISTER_COMPONENT(UISkinPage);
REGISTER_COMPONENT(UIRewardSkinPage);

namespace {

/// Degrees a second of the light behind a won avatar: a turn in 36 s.
constexpr float kLightSpeed = 10;
constexpr float kSpringSeconds = 0.5f;

}  // namespace

void UISkinPage::InitEvent() {
    closeBtn = Child<AButton>("Panel/CloseBtn");
    conBtn = Child<AButton>("Panel/btn_con");
    scroller = Child<SkinScroller>("Panel/Scroll View");
    closeBtn->SetClickCallback([this] { Close(); });
    conBtn->SetClickCallback([this] { Close(); });
}

void UISkinPage::InitView() {
    scroller->UpdateData(SkinRows());
    scroller->SetPosition(0);
}

void UIRewardSkinPage::InitEvent() {
    itemFly = Child("Panel/ItemFly");
    iconImg = Child<Image>("Panel/ItemFly/Icon");
    iconRect = Child("Panel/ItemFly/Light");
    Utils::AddRotationEffect(iconRect, kLightSpeed, -kForward);
}

void UIRewardSkinPage::InitView() {
    vo = Data().Or(UIRewardSkinPageVo{});
    ShowSkinIcon(iconImg, vo.skinId);
    itemFly->SetLocalPosition(Vec3(0));
    itemFly->SetLocalScale(Vec3(0));
    Tweens::Scale(itemFly, 1, kSpringSeconds).SetEase(Ease::OutBack);
    // A wait left from an earlier opening would close this one too soon.
    closing.Cancel();
    closing = Run([this]() -> Task {
        co_await RealSeconds(kShowSeconds);
        Close();
    });
}

void UIRewardSkinPage::Close() {
    closing.Cancel();
    UIBase::Close();
    // OnClosed is emptied before it runs, so a second Close cannot call it again, and it runs
    // after the base class has closed the popup.
    if (vo.OnClosed) Guarded(std::exchange(vo.OnClosed, nullptr));
}
