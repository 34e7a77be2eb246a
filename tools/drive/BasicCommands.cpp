#include <chrono>

#include "drive/Driver.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace {

using Arguments = Driver::Arguments;

/// Wraps a command that has nothing to answer.
Driver::Command Silent(void (*command)(Driver&, Arguments&)) {
    return [command](Driver& driver, Arguments& arguments) {
        command(driver, arguments);
        return Json();
    };
}

void Drag(Driver& driver, Arguments& arguments) {
    const Vec2 from = arguments.Point();
    driver.Drag(from, arguments.Point());
}

/// Draws the scene as it stands that many times, and answers the mean time of a frame in milliseconds.
Json FrameTime(Driver& driver, Arguments& arguments) {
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
    for (int i = 0; i < times; ++i) Input::PressKey(key);
    driver.DeliverInput();
    driver.Frame();
}

void Monkey(Driver& driver, Arguments& arguments) {
    Dice dice(Random::Range(0, INT32_MAX));
    const auto anywhere = [&] { return Screen::Size() * Vec2{dice.Range(0.0f, 1.0f), dice.Range(0.0f, 1.0f)}; };
    for (auto left = static_cast<int64_t>(arguments.Number()); left > 0; --left) {
        const int kind = dice.Range(0, 100);
        const Vec2 at = anywhere();
        if (kind < 40) {
            const std::vector<Canvas::Item> targets = Canvas::Targets();
            const int pick =
                dice.Range(std::max(static_cast<int>(targets.size()) - 12, 0), static_cast<int>(targets.size()));
            driver.Click(targets.empty() ? at : Canvas::ScreenRect(*targets[pick].target).Center());
        } else if (kind < 80) {
            driver.Click(at);
        } else if (kind < 90) {
            driver.Drag(at, anywhere(), kind % 2 == 0);
        } else if (kind < 93) {
            Input::Wheel(dice.Range(-3.0f, 3.0f));
        } else if (kind < 95) {
            Input::Type(kind % 2 == 0 ? "7" : "螺丝 <b>é");
        } else if (kind < 97) {
            PressKey(driver, Input::Key::Back);
        } else {
            driver.Wait(dice.Range(0.0f, 2.0f));
        }
    }
    driver.DeliverInput();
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
         PressKey(driver, Input::Key::Backspace, static_cast<int>(std::min(arguments.Number(), 1000.0)));
     })},
    {"back", Silent([](Driver& driver, Arguments&) { PressKey(driver, Input::Key::Back); })},
    {"monkey", Silent(Monkey)},
    {"clock", Silent([](Driver&, Arguments& arguments) {
         Clock::Set(Clock::UnixMillis() + std::llround(arguments.Number() * 1000));
     })},
    {"shot", Silent([](Driver& driver, Arguments& arguments) { driver.Screen().Capture().Save(arguments.Rest()); })},
    {"quit", Silent([](Driver&, Arguments&) { Application::Get().Quit(); })},
    {"frametime", FrameTime},
    {"calls", [](Driver& driver, Arguments&) { return Json{{"calls", driver.TakeCalls()}}; }},
    {"errors", [](Driver& driver, Arguments&) { return Json{{"errors", driver.TakeErrors()}}; }},
});

}  // namespace
