/*
 * Folds each component's settings into the state from above, so nested groups multiply their tints
 * and nested masks narrow the clip.
 */
#include "engine/canvas/CanvasGroup.h"

REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Mask);

void CanvasGroup::Modify(CanvasState& state) const {
    state.tint = state.tint * tint.WithAlpha(tint.a * alpha);
    state.grey = state.grey || grey;
    state.takesPointer = state.takesPointer && blocksRaycasts;
}

void Mask::Modify(CanvasState& state) const {
    const Rect local = node->LocalRect();
    const Vec2 a = TransformPoint(state.toScreen, node->ToWorld({local.min, 0}));
    const Vec2 b = TransformPoint(state.toScreen, node->ToWorld({local.max, 0}));
    const Rect rect{glm::min(a, b), glm::max(a, b)};
    state.clip = state.clip.Intersection(rect);
    if (radius <= 0 || local.IsEmpty()) return;
    state.rounded = rect;
    // The radius follows the width: 10 on a node 100 wide that covers 50 on screen becomes 5.
    state.radius = radius * rect.Size().x / local.Size().x;
}
