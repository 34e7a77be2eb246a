/*
 * Holds the frame clocks, which Advance moves together, and a calendar clock that follows the
 * system until Set ties it to real frame time.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace {

/// A stall must not throw pieces across the level, so game time skips what lies beyond this.
constexpr double kLongestGameFrame = 0.1;

float delta = 0, realDelta = 0, timeScale = 1;
double now = 0, realNow = 0;
int64_t frame = 0;
std::optional<int64_t> clockAtFrameZero;

int64_t RealMillis() { return std::llround(realNow * 1000); }

}  // namespace

float Time::Delta() { return delta; }
float Time::RealDelta() { return realDelta; }
double Time::Now() { return now; }
double Time::RealNow() { return realNow; }
int64_t Time::Frame() { return frame; }
float Time::Scale() { return timeScale; }
void Time::SetScale(float scale) { timeScale = std::max(scale, 0.0f); }

void Time::Advance(double seconds) {
    // The cap comes before the scale: a stall of 0.5 s at scale 2 moves game time by 0.2 s and
    // real time by 0.5 s.
    const double gameSeconds = std::min(seconds, kLongestGameFrame) * timeScale;
    realDelta = static_cast<float>(seconds);
    delta = static_cast<float>(gameSeconds);
    realNow += seconds;
    now += gameSeconds;
    ++frame;
}

int64_t Clock::UnixMillis() {
    using namespace std::chrono;
    if (clockAtFrameZero) return *clockAtFrameZero + RealMillis();
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Stores what the clock would have shown at real time zero: setting 1000000 after 5 s stores
// 995000, so 2 s later it shows 1002000.
void Clock::Set(int64_t unixMillis) { clockAtFrameZero = unixMillis - RealMillis(); }
