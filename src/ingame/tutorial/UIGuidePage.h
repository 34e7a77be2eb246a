#pragma once

#include "engine/canvas/Image.h"
#include "ui/pages/UIBase.h"
#include "ui/widgets/Flipping.h"

/// The overlay page's data: what to run once it has opened.
struct UIGuidePageVo : UIVo {
    Action openCallBack, closeCallBack;
};

/// The one overlay that every tutorial step draws on: a finger that follows a screw or a control, fingers that
/// show a turn and a pinch, a blinking pointer, a mask, and copies of buttons lifted above the mask.
class UIGuidePage : public UIBase {
public:
    void InitEvent() override;
    void InitView() override;

    /// The finger follows a thing of the level, mirrored with `isRev`, until it is gone or leaves the model.
    void SetFingerFollow3D(const Ref<Node>& target, bool isRev);
    /// The finger follows a control of a page.
    void SetFingerFollow2D(const Ref<Node>& target, bool isRev);
    void ActiveRoll(bool active);
    void ActiveMask(bool active) { mask->SetActive(active); }
    void ActiveWhileMask(bool active) { whileMask->SetActive(active); }
    void ActiveFingerRotate(bool active) { fingerRotateTran->SetActive(active); }
    void ActiveFingerScale(bool active) { fingerScaleTran->SetActive(active); }
    /// `times.y` is how long the pointer's first frame shows.
    void ActiveFingerCS(bool active, Vec2 times);

    /// A copy of a control, where it stands, above the mask; its clicks are its own.
    template <class T>
    Ref<T> CopyUIObject(const Ref<Node>& source) {
        const Ref<Node> copy = CopyOnTop(source);
        return copy ? copy->Get<T>() : nullptr;
    }
    void ClearCopyObject();

    Ref<ToggleVisibility> FingerCS;

protected:
    void OnLateUpdate() override;

private:
    void SetFollow(const Ref<Node>& target, bool isRev, bool inLevel);
    void Follow();
    Ref<Node> CopyOnTop(const Ref<Node>& source);

    Ref<Node> fingerTran, fingerRotateTran, fingerScaleTran, mask, fingerParentTran, CopyBtn, whileMask;
    Ref<Image> roll;
    UIGuidePageVo vo;
    Ref<Node> fingerFollowTarget2D, fingerFollowTarget3D;
};
