/*
 * Draws the tutorial overlay and keeps its finger on a moving target. InitEvent looks up the nodes
 * once, and InitView returns them to a hidden state at each opening before it runs the opener's
 * callback. A follow call stores one target, and Follow then places the finger both at once and on
 * every late update. Copied controls are gathered under one node, so they can be cleared together.
 */
#include "ingame/tutorial/UIGuidePage.h"

#include "engine/canvas/Canvas.h"
#include "gameplay/level/rules/LevelManager.h"

REGISTER_COMPONENT(UIGuidePage);

namespace {

/// Where the fingertip lies in the finger's picture.
constexpr Vec2 kFingertip{-10, 8};

}  // namespace

void UIGuidePage::InitEvent() {
    fingerTran = Child("Panel/Finger");
    roll = Child<Image>("Panel/Finger/Step1");
    fingerRotateTran = Child("Panel/FingerRotate");
    fingerScaleTran = Child("Panel/FingerScale");
    mask = Child("Panel/Mask");
    fingerParentTran = fingerTran->Parent();
    FingerCS = Child<ToggleVisibility>("FingerCS");
    CopyBtn = Child("CopyBtn");
    whileMask = Child("WhileMask");
}

void UIGuidePage::InitView() {
    // Data of another type, or none, gives an empty vo, so no callback runs.
    vo = Data().Is<UIGuidePageVo>() ? Data().As<UIGuidePageVo>() : UIGuidePageVo{};
    fingerFollowTarget2D = fingerFollowTarget3D = nullptr;
    for (const Ref<Node>& finger : {fingerTran, fingerRotateTran, fingerScaleTran}) finger->SetActive(false);
    ActiveRoll(false);
    ActiveMask(false);
    ActiveWhileMask(false);
    // The pointing finger shows only for the steps that use it.
    FingerCS->node->SetActive(false);
    // This comes last because the callback may show a finger or the mask, which the resets above
    // would hide again.
    if (vo.openCallBack) vo.openCallBack();
}

void UIGuidePage::SetFingerFollow3D(const Ref<Node>& target, bool isRev) { SetFollow(target, isRev, true); }

void UIGuidePage::SetFingerFollow2D(const Ref<Node>& target, bool isRev) { SetFollow(target, isRev, false); }

void UIGuidePage::SetFollow(const Ref<Node>& target, bool isRev, bool inLevel) {
    // One target is always cleared as the other is set, so a new call replaces whatever the finger
    // followed before.
    fingerFollowTarget2D = inLevel ? nullptr : target;
    fingerFollowTarget3D = inLevel ? target : nullptr;
    fingerTran->SetActive(true);
    fingerTran->SetLocalScale({isRev ? -1.0f : 1.0f, 1, 1});
    // Placing the finger now keeps it from showing at its old spot until the next late update.
    Follow();
}

void UIGuidePage::OnLateUpdate() { Follow(); }

void UIGuidePage::Follow() {
    if (fingerFollowTarget3D) {
        const Ref<NailObj> screw = fingerFollowTarget3D->Get<NailObj>();
        const Ref<LevelManager>& level = LevelManager::instance;
        // A screw that has left its None state, or a lost level or camera, ends the following for
        // good: the target is dropped and the finger hidden. A target without a NailObj is not
        // stopped by the state test.
        if ((screw && screw->State() != NailObjState::None) || !level || !level->mainCamera) {
            fingerFollowTarget3D = nullptr;
            fingerTran->SetActive(false);
            return;
        }
        const Vec3 screen = level->mainCamera->WorldToScreen(fingerFollowTarget3D->Position());
        // The camera's screen point becomes a canvas point and then one local to the finger's
        // parent, the space in which the finger is placed. The fingertip offset is added last:
        // (100, 50) gives (90, 58).
        const Vec2 local(fingerParentTran->ToLocal(Canvas::ToWorld(Vec2(screen))));
        fingerTran->SetAnchoredPosition(local + kFingertip);
    } else if (fingerFollowTarget2D) {
        fingerTran->SetPosition(fingerFollowTarget2D->Position());
    }
}

void UIGuidePage::ActiveRoll(bool active) {
    if (roll) roll->color = Color(1, 1, 1, active ? 1 : 0);
}

void UIGuidePage::ActiveFingerCS(bool active, Vec2 times) {
    FingerCS->node->SetActive(active);
    if (active) FingerCS->displayATime = times.y;
}

Ref<Node> UIGuidePage::CopyOnTop(const Ref<Node>& source) {
    if (!source) return nullptr;
    const Ref<Node> copy = Instantiate(source, CopyBtn);
    // The copy hangs under CopyBtn, not the source's parent, so its position is set from the
    // source to make the two coincide.
    copy->SetPosition(source->Position());
    return copy;
}

void UIGuidePage::ClearCopyObject() {
    for (const Ref<Node>& child : CopyBtn->Children()) child->Destroy();
}
