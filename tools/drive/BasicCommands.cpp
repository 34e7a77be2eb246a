/*
 * Registers the general commands in the driver's table while static objects are initialised,
 * before any line is executed. Each command takes its arguments off the line from left to right,
 * then acts on the driver, the input or the clock. Input is first queued and then delivered by
 * running frames, so the game has seen it by the time the command answers. What a command returns
 * is merged into the answer by Driver::Execute.
 */
#include <chrono>

#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace {

using Arguments = Driver::Arguments;

/// Wraps a command that has nothing to answer.
Driver::Command Silent(void (*command)(Driver&, Arguments&)) {
    return [command](Driver& driver, Arguments& arguments) {
        command(driver, arguments);
        // A null Json is no object, so Execute adds nothing and the answer stays {"ok": true}.
        return Json();
    };
}

void Drag(Driver& driver, Arguments& arguments) {
    // Read in a statement of its own because C++ leaves the order of evaluating call arguments
    // open; with both reads inside the call, the two ends could be swapped.
    const Vec2 from = arguments.Point();
    driver.Drag(from, arguments.Point());
}

/// Draws the scene as it stands that many times, and answers the mean time of a frame in milliseconds.
Json FrameTime(Driver& driver, Arguments& arguments) {
    // At least one frame, so the mean below never divides by zero.
    const int frames = std::clamp(static_cast<int>(arguments.Number()), 1, 1000);
    driver.Screen().DrawAndFinish();  // the first draw also packs sprites and builds programs
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) driver.Screen().DrawAndFinish();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return Json{{"ms", spent.count() / frames}};
}

void Wheel(Driver& driver, Arguments& arguments) {
    Input::Wheel(static_cast<float>(arguments.Number()));
    driver.DeliverInput();
}

void Type(Driver& driver, Arguments& arguments) {
    Input::Type(arguments.Rest());
    driver.DeliverInput();
}

void PressKey(Driver& driver, Input::Key key, int times = 1) {
    // All presses are queued before any frame runs; the frame after delivery gives the game one
    // more step to act on them.
    for (int i = 0; i < times; ++i) Input::PressKey(key);
    driver.DeliverInput();
    driver.Frame();
}

/// Plays so many random inputs, and answers how many; fails at the first fault that they find.
Json RunMonkey(Driver& driver, Arguments& arguments) {
    // The seed is drawn from Random, which the driver seeds from --seed, so the monkey's inputs
    // depend on that option and on the draws made before.
    Monkey monkey(driver, static_cast<uint64_t>(Random::Range(0, INT32_MAX)));
    monkey.Play(static_cast<int64_t>(arguments.Number()));
    return {{"inputs", monkey.Played()}};
}

[[maybe_unused]] const bool kDefined = Driver::Define({
    {"wait", Silent([](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Number()); })},
    {"click", Silent([](Driver& driver, Arguments& arguments) { driver.Click(arguments.Point()); })},
    {"press", Silent([](Driver& driver, Arguments& arguments) { driver.Press(arguments.Point()); })},
    {"release", Silent([](Driver& driver, Arguments&) { driver.Release(); })},
    {"drag", Silent(Drag)},
    {"wheel", Silent(Wheel)},
    {"type", Silent(Type)},
    {"erase", Silent([](Driver& driver, Arguments& arguments) {
         // The cap is applied before the cast to int; a count of zero or less presses nothing but
         // still runs a frame.
         PressKey(driver, Input::Key::Backspace, static_cast<int>(std::min(arguments.Number(), 1000.0)));
     })},
    {"back", Silent([](Driver& driver, Arguments&) { PressKey(driver, Input::Key::Back); })},
    {"monkey", RunMonkey},
    {"clock", Silent([](Driver&, Arguments& arguments) {
         // Relative to the present clock and in seconds: 1.5 moves it on by 1500 ms, a negative
         // number moves it back.
         Clock::Set(Clock::UnixMillis() + std::llround(arguments.Number() * 1000));
     })},
    {"shot", Silent([](Driver& driver, Arguments& arguments) { driver.Screen().Capture().Save(arguments.Rest()); })},
    {"quit", Silent([](Driver&, Arguments&) { Application::Get().Quit(); })},
    {"frametime", FrameTime},
    {"calls", [](Driver& driver, Arguments&) { return Json{{"calls", driver.TakeCalls()}}; }},
    {"errors", [](Driver& driver, Arguments&) { return Json{{"errors", driver.TakeErrors()}}; }},
});

}  // namespace
