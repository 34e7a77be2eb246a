#pragma once

#include <cstdint>

/// Frame time. Game time is scaled and real time is not; both move only when a frame runs.
namespace Time {

constexpr float kFixedStep = 0.02f;  ///< seconds of one physics step

float Delta();
float RealDelta();
double Now();
double RealNow();
int64_t Frame();

float Scale();
void SetScale(float scale);

/// Begins a frame that lasts this many real seconds.
void Advance(double seconds);

}  // namespace Time

/// The device's calendar clock.
namespace Clock {

int64_t UnixMillis();
inline int64_t UnixSeconds() { return UnixMillis() / 1000; }

/// Takes the clock off the system's: from now on it shows this time and moves with the frames.
void Set(int64_t unixMillis);

}  // namespace Clock
