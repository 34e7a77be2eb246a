/*
 * Turns raw events into a picture of the player's input that changes frame by frame. Press, Move,
 * Release and the other raw calls queue closures; BeginFrame clears what belonged to the last
 * frame and applies the queue in order until one closure refuses. It then moves the two fingers of
 * a played pinch, which appear in the same touch list as real ones. The query functions read the
 * shared State that results.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <optional>

#include "engine/core/Immortal.h"
#include "engine/render/Screen.h"

namespace Input {
namespace {

constexpr int kPinchFrames = 12;
constexpr float kPinchStartGap = 400;  ///< screen units between the fingers
constexpr float kPinchPerNotch = 48;
// The two played fingers have the ids -100 and -101.
constexpr int64_t kPinchFinger = -100;

struct State {
    /// Each applies one raw event, or answers false when that must wait for the next frame.
    std::deque<std::function<bool()>> events;
    std::vector<Touch> touches;
    // Stays set through the frame of the release, so PointerHeld must look at `released` too; the
    // next BeginFrame clears it.
    std::optional<int64_t> primary;
    Vec2 pointer{0};
    bool pressed = false, released = false;
    float wheel = 0;
    std::map<Key, int> keys;
    std::string typed;
    int pinchFramesLeft = 0;
    float pinchGap = 0, pinchGoal = 0;
};

State& Now() { return Immortal<State>(); }

Touch* Find(int64_t id) {
    const auto found = std::ranges::find(Now().touches, id, &Touch::id);
    return found == Now().touches.end() ? nullptr : &*found;
}

void MoveTo(int64_t id, Vec2 position) {
    if (!Now().primary || Now().primary == id) Now().pointer = position;
    Touch* touch = Find(id);
    if (!touch || touch->position == position || touch->phase == TouchPhase::Ended) return;
    // Several moves in one frame add up: going from 0 to 3 to 5 leaves a delta of 5.
    touch->delta += position - std::exchange(touch->position, position);
    touch->phase = TouchPhase::Moved;
}

// The first frame shows both fingers at the starting gap. The next twelve each cover the remaining
// way divided by the frames left: one notch takes the gap from 400 to 448 in steps of 4. The last
// of them ends both touches.
void PlayPinch() {
    State& state = Now();
    if (state.pinchFramesLeft == 0) return;
    const bool starting = !Find(kPinchFinger);
    if (!starting) state.pinchGap += (state.pinchGoal - state.pinchGap) / static_cast<float>(state.pinchFramesLeft--);
    for (const int side : {0, 1}) {
        const int64_t id = kPinchFinger - side;
        const Vec2 position = Screen::Size() / 2.0f + Vec2((side - 0.5f) * state.pinchGap, 0);
        if (starting) state.touches.push_back({id, TouchPhase::Began, position});
        // Looked up afresh, since `push_back` may have moved the touches in memory.
        Touch& touch = *Find(id);
        touch.delta = position - std::exchange(touch.position, position);
        if (!starting) touch.phase = state.pinchFramesLeft > 0 ? TouchPhase::Moved : TouchPhase::Ended;
    }
}

}  // namespace

const std::vector<Touch>& Touches() { return Now().touches; }
std::vector<Touch> Fingers() {
    std::vector<Touch> fingers;
    std::ranges::copy_if(Now().touches, std::back_inserter(fingers),
                         [](const Touch& touch) { return !touch.IsMouse(); });
    return fingers;
}
bool PointerPressed() { return Now().pressed; }
bool PointerHeld() { return Now().primary.has_value() && !Now().released; }
bool PointerReleased() { return Now().released; }
Vec2 PointerPosition() { return Now().pointer; }
float WheelNotches() { return Now().wheel; }
int KeyPresses(Key key) { return Now().keys[key]; }
const std::string& TypedText() { return Now().typed; }
bool IsPinching() { return Now().pinchFramesLeft > 0; }
bool IsBusy() { return !Now().events.empty() || IsPinching(); }

void Pinch(float notches) {
    State& state = Now();
    if (state.primary) return;
    if (!IsPinching()) state.pinchGap = state.pinchGoal = kPinchStartGap;
    // Notches that come during a pinch shift its goal and start the twelve frames again from the
    // current gap. The lower bound keeps the fingers from crossing.
    state.pinchGoal = std::max(state.pinchGoal + notches * kPinchPerNotch, 1.0f);
    state.pinchFramesLeft = kPinchFrames;
}

void Press(int64_t id, Vec2 position) {
    Now().events.emplace_back([=] {
        State& state = Now();
        // A second press of a touch that is still down is dropped. If the touch has just ended,
        // the press waits, so that the end shows for its frame.
        if (const Touch* touch = Find(id)) return touch->phase != TouchPhase::Ended;
        // While the primary's release shows, `primary` is still taken, so a new touch has to wait
        // to become it.
        if (state.released) return false;
        state.touches.push_back({id, TouchPhase::Began, position});
        if (!state.primary) {
            state.primary = id;
            state.pointer = position;
            state.pressed = true;
        }
        return true;
    });
}

void Move(int64_t id, Vec2 position) {
    Now().events.emplace_back([=] {
        // A touch shows for a frame where it began, and the pointer stays for a frame where it was released.
        const Touch* touch = Find(id);
        if (touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)) return false;
        MoveTo(id, position);
        return true;
    });
}

void Release(int64_t id, Vec2 position) {
    Now().events.emplace_back([=] {
        Touch* touch = Find(id);
        if (!touch) return true;
        // In a slow frame the press and the last move still get a frame each.
        if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Moved) return false;
        MoveTo(id, position);
        touch->phase = TouchPhase::Ended;
        if (Now().primary == id) Now().released = true;
        return true;
    });
}

void Wheel(float notches) {
    Now().events.emplace_back([=] {
        Now().wheel += notches;
        return true;
    });
}

void PressKey(Key key) {
    Now().events.emplace_back([=] {
        // A field handles a frame's keys before its text, so a key must not overtake text.
        if (!Now().typed.empty()) return false;
        ++Now().keys[key];
        return true;
    });
}

void Type(std::string utf8) {
    Now().events.emplace_back([utf8 = std::move(utf8)] {
        Now().typed += utf8;
        return true;
    });
}

// A refused event stays at the front and holds back those behind it, which keeps their order. A
// press, a move and a release queued together show as Began, Moved and Ended in three frames, and
// the fourth drops the touch. `released` is read before it is cleared, as it decides whether
// `primary` is freed.
void BeginFrame() {
    State& state = Now();
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) touch = {touch.id, TouchPhase::Stationary, touch.position};
    if (state.released) state.primary.reset();
    state.pressed = state.released = false;
    state.wheel = 0;
    state.keys.clear();
    state.typed.clear();

    while (!state.events.empty() && state.events.front()()) state.events.pop_front();
    PlayPinch();
}

}  // namespace Input
