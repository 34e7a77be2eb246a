/*
 * Puts each engine test into the same known state, then lets it drive frames, pointer input and
 * content by hand. The constructor fixes the time zone, locale, asset root, random seed and clock,
 * and gathers error lines that the destructor expects to be gone. Wait and the gestures step
 * frames without sleeping, while WaitFor also lets real time pass.
 */
#include "support/EngineTest.h"

#include <thread>

#include "bake/Bakery.h"
#include "bake/Yaml.h"
#include "engine/FrameLoop.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"

std::filesystem::path BuildFolder() {
    // The running binary sits in bin/, so /x/build/bin/test gives /x/build, whatever the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::filesystem::path ProjectFolder() { return BuildFolder().parent_path(); }

ShellResult Shell(const std::string& command) {
    // The parentheses make the redirection cover a whole list such as "a; b", not just its last
    // command.
    FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
    std::string output;
    for (int letter = std::fgetc(pipe); letter != EOF; letter = std::fgetc(pipe)) output += static_cast<char>(letter);
    const int status = pclose(pipe);
    // A shell that a signal ended has no exit code and reports -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

EngineTest::EngineTest() {
    constexpr int64_t kAWednesdayNoon = 1'700'049'600;
    std::string pattern = std::filesystem::temp_directory_path() / "unfasten-test-XXXXXX";
    scratch_ = mkdtemp(pattern.data());
    setenv("TZ", "UTC", 1);
    setenv("LC_ALL", "en_GB.UTF-8", 1);
    tzset();
    Assets::SetRoot(BuildFolder() / "assets");
    Random::Seed(1);
    Clock::Set(kAWednesdayNoon * 1000);
    Log::Listen(self.WhileAlive([this](Log::Severity severity, const std::string& line) {
        if (severity == Log::Severity::Error) errors_.push_back(line);
    }));
}

EngineTest::~EngineTest() {
    EXPECT_THAT(errors_, testing::IsEmpty());
    std::filesystem::remove_all(scratch_);
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) FrameLoop::Step();
}

// Rounding keeps a quotient such as 17.9999 from losing a frame.
void EngineTest::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds / FrameLoop::kFrameSeconds))); }

bool EngineTest::WaitFor(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    for (const auto end = std::chrono::steady_clock::now() + 10s; !condition(); Frames()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// With zero frames the loop in Drag is skipped, and with it the division by `frames`.
void EngineTest::Click(Vec2 at) { Drag(at, at, 0); }

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    Input::Press(0, from);
    Frames();
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Move(0, glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Frames();
    }
    Input::Release(0, to);
    Frames();
}

Ref<Node> EngineTest::Make(const std::string& yaml, const Ref<Node>& parent) {
    static const Bakery bakery(ProjectFolder(), BuildFolder() / "assets");
    return Template(bakery.parts.Expand("Test", ParseYaml(yaml))).Instantiate(parent);
}

Ref<Node> EngineTest::MakeOnCanvas(const std::string& yaml) {
    const Ref<Node> made = Make(yaml, Make("{layer: UI, Canvas: {}, EventSystem: {}}"));
    Frames();
    return made;
}
