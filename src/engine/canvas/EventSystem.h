#pragma once

#include "engine/scene/Node.h"

/// Positions are screen units.
struct PointerEvent {
    Vec2 position{0}, pressPosition{0};
    /// The move of this frame; when a drag begins, the whole move since the press.
    Vec2 delta{0};
    float wheelNotches = 0;
};

/// A component that takes presses on its node's rectangle, and on targets below it that have no handler of their own.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when a drag takes the press over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The held pointer has left the control.
    virtual void OnPointerExit(const PointerEvent&) {}
    /// Released over the control that was pressed, after OnPointerUp.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// True for a control that the back key clicks while nothing covers it.
    virtual bool AnswersBackKey() const { return false; }
};

/// A component that takes drags and the wheel in the same way.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
    /// False passes a drag or a turn of the wheel on to the handlers above.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
};

/// Brings the primary pointer to the canvas. While this component is disabled no new press reaches a control.
class EventSystem : public Component {
public:
    static void Dispatch();
    static bool IsBlocked();
    /// True when a canvas target lies under the pointer, blocked or not.
    static bool IsPointerOverUI();
    /// The control that a press at this point would reach now.
    static Ref<Component> ControlAt(Vec2 screen);

    template <class Handler>
    static Ref<Component> HandlerOn(const Node& node) {
        for (const auto& component : node.Components()) {
            if (component->IsLive() && dynamic_cast<Handler*>(component.get())) return component.get();
        }
        return nullptr;
    }

protected:
    void OnCreate() override;
};
