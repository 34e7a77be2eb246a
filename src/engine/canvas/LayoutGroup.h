#pragma once

#include "engine/canvas/Canvas.h"

/// Places its node's active children in a row, a column or a grid. The children keep their own sizes.
class LayoutGroup : public Component, public Layout {
public:
    enum class Kind { Row, Column, Grid };

    Kind kind = Kind::Row;
    Vec2 spacing{0};
    Vec4 padding{0};  ///< left, top, right, bottom
    /// Where the children gather: 0 is the left or the top, 1 the right or the bottom.
    Vec2 align{0.5f};
    /// A grid wraps after so many children; at 0, where the node's width ends.
    int columns = 0;
    /// Sizes the node to hold its children.
    bool fitWidth = false, fitHeight = false;

    FIELDS(kind, spacing, padding, align, columns, fitWidth, fitHeight)

    void Arrange() override;
};

/// Keeps its node out of the parent's layout group.
class IgnoreLayout : public Component {};
