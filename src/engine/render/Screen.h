#pragma once

#include "engine/core/Math.h"

/// The portrait screen in its own units, with the origin at the bottom left, whatever the window's size in pixels.
namespace Screen {

constexpr float kWidth = 750;
constexpr float kDefaultHeight = 1334;

Vec2 Size();
inline float Width() { return Size().x; }
inline float Height() { return Size().y; }

/// Gives the screen the shape of a window of this size.
void MatchShape(int windowWidth, int windowHeight);

/// The largest rectangle of the screen's shape in the middle of a surface; bars fill the rest.
Rect FitInto(Vec2 surface);

}  // namespace Screen
