/*
 * Animates pages in and out, by scale or by a slide along one axis, and hands `complete` to the
 * tween's end. Heading splits the types: a zero vector means scaling, any other gives the
 * direction. Type None has no tween, so `complete` runs at once; the page manager relies on it to
 * detach a closing page.
 */
#include "ui/pages/UIPopup.h"

#include "engine/tween/Tweens.h"

namespace {

constexpr float kSlideDistance = 1000;
constexpr float kQuick = 0.25f, kSlow = 0.5f;

/// The way that a sliding page travels; zero for the types that scale.
Vec3 Heading(PopupType type) {
    switch (type) {
        case PopupType::LeftToRight: return kRight;
        case PopupType::RightToLeft: return -kRight;
        case PopupType::TopToBottom: return -kUp;
        case PopupType::BottomToTop: return kUp;
        default: return Vec3(0);
    }
}

Tween Slide(const Ref<Node>& node, Vec3 heading, float from, float to, float seconds) {
    // A heading has one non-zero component here, as the callers deal with zero themselves. The
    // other coordinates keep their values.
    const int axis = heading.x != 0 ? 0 : 1;
    Vec3 start = node->LocalPosition();
    start[axis] = from;
    node->SetLocalPosition(start);
    return axis == 0 ? Tweens::LocalMoveX(node, to, seconds) : Tweens::LocalMoveY(node, to, seconds);
}

}  // namespace

void UIPopup::AddPopup(const Ref<UIBase>& ui, PopupType type, const Action& complete) {
    if (type == PopupType::None) return complete ? complete() : void();
    const Ref<Node> panel = ui->node->Find("Panel");
    // If there is a child named Panel, it alone is animated and the rest of the page stands still.
    const Ref<Node> target = panel ? panel : ui->node;
    const Vec3 heading = Heading(type);
    if (heading == Vec3(0)) {
        target->SetLocalScale(type == PopupType::MinToMax ? 0.1f : 3);
        Tweens::Scale(target, 1, kQuick).SetEase(Ease::OutBack).OnComplete(complete);
    } else {
        // The sum picks out the one component: LeftToRight starts at -1000 and TopToBottom at
        // 1000, and both end at 0. The half second of a horizontal slide matches that of a
        // replaced sole page.
        Slide(target, heading, -(heading.x + heading.y) * kSlideDistance, 0, heading.x != 0 ? kSlow : kQuick)
            .SetEase(Ease::OutSine)
            .OnComplete(complete);
    }
}

void UIPopup::RemovePopup(const Ref<UIBase>& ui, PopupType type, const Action& complete) {
    if (type == PopupType::None) return complete ? complete() : void();
    const Vec3 heading = Heading(type);
    // The whole page shrinks to 0, from 1 for MinToMax and from 3 otherwise. AddLayerAsync
    // restores the scale on the next open.
    if (heading == Vec3(0)) ui->node->SetLocalScale(type == PopupType::MinToMax ? 1 : 3);
    const Tween tween = heading == Vec3(0) ? Tweens::Scale(ui->node, 0, kQuick)
                                           : Tweens::LocalMove(ui->node, heading * kSlideDistance, kQuick);
    tween.SetEase(heading.x != 0 ? Ease::InSine : Ease::InBack).OnComplete(complete);
}

void UIPopup::RemovePopup(const Ref<UIBase>& ui, const Action& complete) {
    const Vec3 heading = Heading(ui->UiData->PopupType);
    // A horizontal slide here needs the parent's width, so a page without a parent takes the fixed
    // distance instead.
    if (heading == Vec3(0) || (heading.x != 0 && !ui->node->Parent()))
        return RemovePopup(ui, ui->UiData->PopupType, complete);
    const Tween tween = heading.x != 0 ? Slide(ui->node, heading, -heading.x * ui->node->Parent()->Size().x,
                                               ui->node->LocalPosition().x, kQuick)
                                       : Slide(ui->node, heading, heading.y * kSlideDistance, 0, kQuick);
    tween.SetEase(heading.x != 0 ? Ease::InSine : Ease::InBack).OnComplete(complete);
}
