/*
 * Parses the command line, boots the game and runs frames until the application quits or a signal
 * arrives. Exceptions end in main as a message on stderr and exit code 1; a failure recorded by
 * the application is reported after shutdown instead.
 */
#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "app/Game.h"
#include "engine/FrameLoop.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/render/Display.h"

namespace {

// Set by the signal handler and polled once a frame, so a signal ends the loop between frames and
// the shutdown still runs.
volatile std::sig_atomic_t signalled = 0;

void RunFrames(Display& display) {
    using Timer = std::chrono::steady_clock;
    using Span = std::chrono::duration<double>;
    const Application& application = Application::Get();
    Timer::time_point last = Timer::now(), due = last;
    while (!application.IsQuitting() && !signalled) {
        display.PollEvents();
        const Timer::time_point now = Timer::now();
        // exchange stores the new time and returns the previous one, so the step covers the whole
        // last pass, its sleep included.
        FrameLoop::Step(Span(now - std::exchange(last, now)).count());
        if (!display.IsMinimised()) display.Present();

        // A late frame is not made up for by hurrying the next.
        const auto frame = std::chrono::duration_cast<Timer::duration>(Span(1.0 / application.targetFrameRate));
        // At 50 frames a second a frame lasts 20 ms. If the work took 30 ms, due becomes the
        // present time and the sleep ends at once.
        due = std::max(due + frame, Timer::now());
        std::this_thread::sleep_until(due);
    }
}

int Play(const Options& options) {
    Application& application = Application::Get();
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { signalled = 1; });

    BootGame(options);
    // Made after BootGame, so a start that throws there opens no window.
    Display display(Display::Mode::Window, options.size, "Unfasten");
    AudioSource::OpenDevice();
    RunFrames(display);
    FrameLoop::Shutdown();
    if (application.Failure().empty()) return 0;
    fmt::print(stderr, "unfasten: {}\n", application.Failure());
    display.ShowMessage(application.Failure());
    return 1;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        const Options options = Options::Parse({arguments + 1, arguments + count});
        if (options.help) fmt::print("usage: unfasten [options]\n{}", Options::Usage());
        if (options.version) fmt::print("Unfasten {}\n", Application::Get().version);
        return options.help || options.version ? 0 : Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "unfasten: {}\n", error.what());
        return 1;
    }
}
