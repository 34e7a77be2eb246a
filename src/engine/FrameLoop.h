#pragma once

/// The order of one frame. Whoever owns the loop, a window or a test, calls Step and then draws if it wants to.
namespace FrameLoop {

constexpr double kFrameSeconds = 1.0 / 60;

/// Runs a frame that lasts so many real seconds, and commits what it flushed to the preferences.
void Step(double seconds = kFrameSeconds);

/// Tells the game that it is ending, and writes the preferences one last time. After a failure it writes nothing.
void Shutdown();

}  // namespace FrameLoop
