#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/tween/Tween.h"

/// One cell for each item, side by side, with one in view. A swipe or a timer turns the page.
class Carousel : public Component, public DragHandler, public Layout {
public:
    /// Copied for each item, under its own parent; it is itself kept hidden.
    Ref<Node> cellTemplate;
    /// Copied in the same way. The first child of a dot shows while its page is the current one.
    Ref<Node> dotTemplate;
    float spacing = 20;
    bool loop = false;
    /// A looping carousel turns by itself after so many seconds; at 0, never.
    float autoSeconds = 0;

    FIELDS(cellTemplate, dotTemplate, spacing, loop, autoSeconds)

    Signal<int> onPageChanged;

    /// Builds the cells anew and goes to the first.
    void Setup(int count, const std::function<void(int index, Ref<Node> cell)>& fillCell);
    int Count() const { return static_cast<int>(cells_.size()); }
    int Page() const;
    /// Turns by so many pages, as far as the ends allow.
    void Turn(int pages);

    void Arrange() override;
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    float Pitch() const { return cellTemplate->Size().x + spacing; }

    std::vector<Ref<Node>> cells_, dots_;
    int page_ = 0;        ///< runs past the ends while looping
    float position_ = 0;  ///< in pages
    float idleSeconds_ = 0;
    bool dragging_ = false;
    Tween glide_;
};
