#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"

/// Lets the player drag `content` about inside its parent, with inertia and a springy edge.
/// A drag across its direction goes to the scroll view around it, if there is one.
class ScrollRect : public Component, public DragHandler {
public:
    Ref<Node> content;
    bool horizontal = false, vertical = true;
    bool inertia = true;

    FIELDS(content, horizontal, vertical, inertia)

    /// Tells the normalised position whenever the content has moved.
    Signal<Vec2> onValueChanged;

    /// How far the content is scrolled from its top left, and the most that it can be.
    Vec2 Offset() const;
    Vec2 MaxOffset() const;
    void SetOffset(Vec2 offset);
    /// From 0 at the left and the bottom to 1 at the right and the top.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);
    Vec2 ViewportSize() const { return content->Parent()->Size(); }
    bool IsDragging() const { return dragging_; }
    void StopMovement() { velocity_ = Vec2(0); }

    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    Vec2 Axes() const { return {horizontal, vertical}; }

    Vec2 velocity_{0}, lastOffset_{0}, offsetAtPress_{0};
    bool dragging_ = false;
};
