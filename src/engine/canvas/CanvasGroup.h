#pragma once

#include "engine/canvas/Canvas.h"

/// Fades, tints or greys a whole branch.
class CanvasGroup : public Component, public CanvasModifier {
public:
    float alpha = 1;
    Color tint;
    bool grey = false;
    /// Off lets the pointer through the whole branch.
    bool blocksRaycasts = true;

    FIELDS(alpha, tint, grey, blocksRaycasts)

    void Modify(CanvasState& state) const override;
};

/// Shows and hits only what lies inside its node's upright rectangle.
class Mask : public Component, public CanvasModifier {
public:
    /// Rounds the corners; half the size makes a circle.
    float radius = 0;

    FIELDS(radius)

    void Modify(CanvasState& state) const override;
};
