#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// The id of the touch that the left mouse button makes.
inline constexpr int64_t kMouseTouch = -1;

struct Touch {
    int64_t id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0}, delta{0};  ///< screen units
    bool IsMouse() const { return id == kMouseTouch; }
};

/// What the player does, frame by frame. The left mouse button is a touch; the primary pointer is the first touch.
namespace Input {

enum class Key { Back, Backspace, Enter };

/// A touch is listed up to and including the frame in which it ends.
const std::vector<Touch>& Touches();
/// The touches of fingers alone, as a phone reports them: the mouse's is left out.
std::vector<Touch> Fingers();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
/// Follows the mouse even while no button is down.
Vec2 PointerPosition();

float WheelNotches();
int KeyPresses(Key key);
const std::string& TypedText();

/// Plays the wheel as two fingers that spread (positive) or close over the next frames.
void Pinch(float notches);
bool IsPinching();
/// True while events wait for a frame, or a pinch is being played.
bool IsBusy();

// Raw events, from the window or from a test. They show from the next BeginFrame.
void Press(int64_t id, Vec2 position);
void Move(int64_t id, Vec2 position);
void Release(int64_t id, Vec2 position);
void Wheel(float notches);
void PressKey(Key key);
void Type(std::string utf8);

void BeginFrame();

}  // namespace Input
