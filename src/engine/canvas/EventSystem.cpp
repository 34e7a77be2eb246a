/*
 * Turns pointer, wheel and back key input into calls on the handlers under the pointer. Dispatch
 * goes through Press, Follow and Release, which share one State that remembers the pressed control
 * and the dragged component between frames. A press starts out as a possible click; once it moves
 * far enough, a component that wants the drag takes it over and the control loses its click.
 * Receivers are held as Refs and tested before each call.
 */
#include "engine/canvas/EventSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Immortal.h"
#include "engine/input/Input.h"

REGISTER_COMPONENT(EventSystem);

namespace {

constexpr float kDragThreshold = 12;  ///< screen units

struct State {
    Ref<EventSystem> current;
    Ref<Node> pressedTarget;
    Ref<Component> pressed, dragged;
    bool inside = false;
    PointerEvent event;
};

template <class Handler>
void Send(const Ref<Component>& receiver, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (!receiver) return;
    Guarded([&] { (dynamic_cast<Handler&>(*receiver).*hook)(event); });
}

Ref<Node> TargetAt(Vec2 screen) {
    const Canvas::Item hit = Canvas::Hit(screen);
    // While input is blocked, only a hit in a branch that ignores the block counts. A hit
    // elsewhere gives nothing, and what lies beneath it is not tried.
    return !EventSystem::IsBlocked() || hit.ignoresInputBlock ? hit.target : nullptr;
}

Ref<Component> ControlAbove(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        if (Ref<Component> handler = EventSystem::HandlerOn<PointerHandler>(*node)) return handler;
    }
    return nullptr;
}

Ref<Component> DraggerAbove(Ref<Node> node, const PointerEvent& event) {
    for (; node; node = node->Parent()) {
        Ref<Component> handler = EventSystem::HandlerOn<DragHandler>(*node);
        // A handler that declines is passed over, so a vertical drag that starts on a Carousel can
        // still reach a scroller further up.
        if (handler && dynamic_cast<DragHandler&>(*handler).WantsDrag(event)) return handler;
    }
    return nullptr;
}

void Press(State& state) {
    state.event = {Input::PointerPosition(), Input::PointerPosition()};
    state.pressedTarget = TargetAt(state.event.position);
    state.pressed = ControlAbove(state.pressedTarget);
    state.inside = true;
    Send(state.pressed, &PointerHandler::OnPointerDown, state.event);
}

void Follow(State& state) {
    PointerEvent& event = state.event;
    event.delta = Input::PointerPosition() - event.position;
    event.position = Input::PointerPosition();
    if (event.delta == Vec2(0)) return;

    if (state.dragged) {
        Send(state.dragged, &DragHandler::OnDrag, event);
    } else if (state.pressedTarget && glm::distance(event.position, event.pressPosition) > kDragThreshold) {
        // Replaces the step of this frame with the whole way since the press, so WantsDrag judges
        // the true direction and the first OnDrag makes up for the distance spent on the
        // threshold.
        event.delta = event.position - event.pressPosition;
        // Clearing the target gives each press a single chance to become a drag. If nobody wants
        // it, the control stays pressed and can still be clicked.
        state.dragged = DraggerAbove(std::exchange(state.pressedTarget, nullptr), event);
        if (state.dragged) {
            Send(state.pressed, &PointerHandler::OnPointerExit, event);
            // Forgetting the control here keeps Release from clicking it after the drag.
            Send(std::exchange(state.pressed, nullptr), &PointerHandler::OnPointerUp, event);
            Send(state.dragged, &DragHandler::OnBeginDrag, event);
            Send(state.dragged, &DragHandler::OnDrag, event);
        }
    }
    if (!state.pressed) return;
    const bool inside = ControlAbove(Canvas::Hit(event.position).target) == state.pressed;
    // Sent only on the step from inside to outside. Coming back sends nothing, yet a release over
    // the control still clicks, since Release tests the position itself.
    if (std::exchange(state.inside, inside) && !inside) Send(state.pressed, &PointerHandler::OnPointerExit, event);
}

void Release(State& state) {
    const Ref<Component> pressed = std::exchange(state.pressed, nullptr);
    // Decided before any handler runs, because OnPointerUp might change what lies under the
    // pointer.
    const bool clicked = pressed && EventSystem::ControlAt(state.event.position) == pressed;
    state.pressedTarget = nullptr;
    Send(pressed, &PointerHandler::OnPointerUp, state.event);
    if (clicked) Send(pressed, &PointerHandler::OnPointerClick, state.event);
    Send(std::exchange(state.dragged, nullptr), &DragHandler::OnEndDrag, state.event);
}

void TurnWheel() {
    const PointerEvent event{.position = Input::PointerPosition(), .wheelNotches = Input::WheelNotches()};
    const Ref<Component> scroller = DraggerAbove(TargetAt(event.position), event);
    // A wheel event has no delta, so a Carousel declines it. When nobody above the target accepts,
    // the notches become a pinch.
    scroller ? Send(scroller, &DragHandler::OnScroll, event) : Input::Pinch(event.wheelNotches);
}

void GoBack() {
    const std::vector<Canvas::Item> targets = Canvas::Targets();
    for (const Canvas::Item& item : targets | std::views::reverse) {
        const Ref<Component> control = EventSystem::HandlerOn<PointerHandler>(*item.target);
        if (!control || !dynamic_cast<PointerHandler&>(*control).AnswersBackKey()) continue;
        const Vec2 middle = Canvas::ScreenRect(*item.target).Center();
        // A control that is covered at its middle or blocked is skipped, and the search goes on
        // with the next one below.
        if (EventSystem::ControlAt(middle) != control) continue;
        for (const auto hook :
             {&PointerHandler::OnPointerDown, &PointerHandler::OnPointerUp, &PointerHandler::OnPointerClick}) {
            Send(control, hook, {middle, middle});
        }
        return;
    }
}

}  // namespace

void EventSystem::OnCreate() { Immortal<State>().current = this; }

bool EventSystem::IsBlocked() {
    const Ref<EventSystem>& current = Immortal<State>().current;
    // Without an event system nothing is blocked; one that exists but is not live blocks.
    return current && !current->IsLive();
}

bool EventSystem::IsPointerOverUI() { return Canvas::Hit(Input::PointerPosition()).target != nullptr; }

Ref<Component> EventSystem::ControlAt(Vec2 screen) { return ControlAbove(TargetAt(screen)); }

void EventSystem::Dispatch() {
    State& state = Immortal<State>();
    if (Input::PointerPressed()) {
        Press(state);
    } else if (Input::PointerHeld() || Input::PointerReleased()) {
        Follow(state);
    }
    // Not part of the chain above, so a tap that begins and ends within one frame gets both its
    // press and its release.
    if (Input::PointerReleased()) Release(state);
    if (Input::WheelNotches() != 0) TurnWheel();
    if (Input::KeyPresses(Input::Key::Back) > 0 && !Input::PointerHeld()) GoBack();
}
