/*
 * Runs the game one frame at a time on behalf of text commands. Execute splits a line into a name
 * and its arguments, finds the command in a table shared by all drivers, and turns its result or
 * exception into JSON. Waiting and every gesture advance the game through Frame, which is where
 * failures surface, web requests are waited for and steps are timed. The constructor must seed the
 * random numbers, set the clock and attach its listeners before it boots the game.
 */
#include "drive/Driver.h"

#include "app/Game.h"
#include "engine/FrameLoop.h"
#include "engine/core/Application.h"
#include "engine/core/Immortal.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/host/HostBridge.h"
#include "engine/input/Input.h"
#include "engine/net/Web.h"
#include "platform/desktop/DesktopHost.h"

namespace {

constexpr int64_t kFinger = 1;
/// Longer than any request's own time-out; one without a time-out stops holding frames up after this.
constexpr float kLongestWebWait = 10;

using Commands = std::map<std::string, Driver::Command>;

}  // namespace

// Takes the word off the front and puts the remainder back: "12 30" gives "12" and leaves " 30",
// whose blank the next Rest trims. Without a blank, min turns npos into the full length.
std::string Driver::Arguments::Word() {
    const std::string rest = Rest();
    if (rest.empty()) throw std::runtime_error("an argument is missing");
    const size_t blank = std::min(rest.find(' '), rest.size());
    text_ = rest.substr(blank);
    return rest.substr(0, blank);
}

double Driver::Arguments::Number() {
    constexpr double kLargest = 1e12;
    const std::string word = Word();
    const std::optional<double> number = Text::ParseNumber<double>(word);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!number || !(std::abs(*number) < kLargest)) throw std::runtime_error(word + " is not a number");
    return *number;
}

// Braces guarantee evaluation from left to right, so x is read before y; parentheses would not.
Vec2 Driver::Arguments::Point() { return Vec2{Number(), Number()}; }

// Empties the line as it reads it, so a second call gives an empty string.
std::string Driver::Arguments::Rest() { return std::string(Text::Trim(std::exchange(text_, ""))); }

Driver::Driver(const Options& options) : size_(options.size) {
    const auto number = [&](const std::string& name, int64_t fallback) {
        const auto given = options.extra.find(name);
        const auto value = given == options.extra.end() ? fallback : Text::ParseNumber<int64_t>(given->second);
        // The upper bound leaves room for the conversion of --now from seconds to milliseconds,
        // which would otherwise overflow.
        if (!value || *value < 0 || *value > INT64_MAX / 4000) throw std::runtime_error(name + " takes a whole number");
        return *value;
    };
    Random::Seed(number("--seed", 1));
    Clock::Set(number("--now", Clock::UnixSeconds()) * 1000);

    Log::Listen(WhileAlive([this](Log::Severity severity, const std::string& line) {
        if (severity == Log::Severity::Error) errors_.push_back(line);
    }));
    HostBridge::OnCall().Add(this, [this](const std::string& method, const Json& arguments) {
        // Stored as one array with the method in front: a method "m" called with [1, 2] becomes
        // ["m", 1, 2].
        Json& call = calls_.emplace_back(arguments);
        call.insert(call.begin(), method);
    });
    BootGame(options);
    const Ref<DesktopHost> host = HostBridge::Current().As<DesktopHost>();
    host->adAnswer = DesktopHost::AdAnswer::finish;
    host->storeAnswer = DesktopHost::StoreAnswer::ok;
}

bool Driver::Define(std::initializer_list<std::pair<const std::string, Command>> commands) {
    // Inserting into a map keeps the entry that is already there, so a name defined twice keeps
    // its first command.
    Immortal<Commands>().insert(commands);
    return true;
}

Json Driver::Execute(const std::string& line) {
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word();
        if (!Immortal<Commands>().contains(name)) throw std::runtime_error("there is no command " + name);
        Json answer{{"ok", true}};
        if (const Json members = Immortal<Commands>()[name](*this, arguments); members.is_object())
            answer.update(members);
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Driver::Frame() {
    // A failure recorded during one step is thrown at the start of the next frame, and so ends the
    // command that is running.
    if (const std::string& failure = Application::Get().Failure(); !failure.empty()) throw std::runtime_error(failure);
    static bool gaveUp = false;
    // After one wait that runs out, later frames only check without waiting, so a hanging request
    // costs the full wait once rather than every frame. Once the web is idle again, full waits
    // return.
    gaveUp = !Web::WaitUntilIdle(gaveUp ? 0 : kLongestWebWait);
    if (!onStep) return FrameLoop::Step();
    const auto start = std::chrono::steady_clock::now();
    FrameLoop::Step();
    onStep(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void Driver::Wait(double seconds) {
    // Rounds to the nearest frame, so less than half a frame runs none, as do zero and negative
    // times.
    for (int64_t frames = std::llround(seconds / FrameLoop::kFrameSeconds); frames > 0; --frames) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time, so one that already holds runs no frame, and one
    // that comes true on the last frame still counts.
    for (const double end = Time::RealNow() + seconds; !condition(); Frame()) {
        if (Time::RealNow() >= end) return false;
    }
    return true;
}

void Driver::DeliverInput() {
    while (Input::IsBusy()) Frame();
}

void Driver::Press(Vec2 at) {
    Input::Press(kFinger, at);
    DeliverInput();
}

void Driver::Release() {
    // Lets go wherever the pointer last was, so a drag ends at its final move without passing the
    // point again.
    Input::Release(kFinger, Input::PointerPosition());
    DeliverInput();
    Frame();
}

void Driver::Click(Vec2 at) {
    Press(at);
    Release();
}

void Driver::Drag(Vec2 from, Vec2 to, bool fling) {
    constexpr float kUnitsPerFrame = 25;
    constexpr double kRestSeconds = 0.25;
    Press(from);
    // 500 units take 20 frames. Short drags still get 4, and beyond 3000 units the 120-frame cap
    // makes the hand faster instead.
    const int frames = std::clamp(static_cast<int>(glm::distance(from, to) / kUnitsPerFrame), 4, 120);
    for (int frame = 1; frame <= frames; ++frame) {
        // Runs from 1/frames up to exactly 1. Eased, half the frames cover 0.75 of the way, and
        // the last of 20 covers only 1/400, against 1/20 in a fling.
        const float share = static_cast<float>(frame) / static_cast<float>(frames);
        // A hand slows down before it stops; the last move decides whether something spins on.
        Input::Move(kFinger, glm::mix(from, to, fling ? share : share * (2 - share)));
        Frame();
    }
    if (!fling) Wait(kRestSeconds);
    Release();
}

Display& Driver::Screen() {
    // Made on first use, so a driver that never draws creates no display.
    if (!display_) display_ = std::make_unique<Display>(Display::Mode::Offscreen, size_, "Unfasten");
    return *display_;
}
