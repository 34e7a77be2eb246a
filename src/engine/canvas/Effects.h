#pragma once

#include "engine/canvas/Graphic.h"

/// Drains the colour from a graphic while it is enabled.
class GreyEffect : public MeshEffect {
public:
    void Modify(std::vector<Quad>&, QuadBatch::Style& style) override { style.grey = true; }
};

/// A band of light that sweeps across a graphic now and then.
class ShineEffect : public MeshEffect {
public:
    float sweepSeconds = 0.8f, pauseSeconds = 2;
    float width = 0.18f;  ///< of the graphic's own

    FIELDS(sweepSeconds, pauseSeconds, width)

    void Modify(std::vector<Quad>& quads, QuadBatch::Style& style) override;
};

/// A dark copy of a graphic beneath it.
class ShadowEffect : public MeshEffect {
public:
    Color color = kBlack.WithAlpha(0.3f);
    Vec2 offset{0, -4};

    FIELDS(color, offset)

    void Modify(std::vector<Quad>& quads, QuadBatch::Style& style) override;
};
