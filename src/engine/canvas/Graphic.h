#pragma once

#include <vector>

#include "engine/render/QuadBatch.h"
#include "engine/scene/Fields.h"

/// Something flat, drawn in its node's plane: on a canvas, or in the world when the node is not on the UI layer.
class Graphic : public Component {
public:
    struct View {
        float pixelsPerUnit;        ///< how sharp the pictures must be
        Quat facing = kNoRotation;  ///< the local rotation that faces the camera
    };

    Color color;
    /// Stops the pointer from reaching what lies beneath. Controls take the pointer without this.
    bool raycastTarget = false;
    /// Other than 0, it is drawn after everything of a lower order.
    int sortingOrder = 0;

    FIELDS(color, raycastTarget, sortingOrder)

    /// Replaces `quads` with this graphic's, in local space, with the node's effects applied.
    QuadBatch::Style Render(const View& view, std::vector<Quad>& quads);

protected:
    virtual void Build(const View& view, std::vector<Quad>& quads) = 0;
};

/// Changes the quads of the graphics on the same node, each time they are drawn.
class MeshEffect : public Component {
public:
    virtual void Modify(std::vector<Quad>& quads, QuadBatch::Style& style) = 0;
};
