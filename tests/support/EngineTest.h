#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

/// The bare engine with the baked assets, a seed and a fixed clock. A test fails if it leaves an error log unread.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static void Frames(int count = 1);
    static void Wait(double seconds);
    /// Runs frames at a real pace, for something outside the process to happen. False after ten real seconds.
    static bool WaitFor(const std::function<bool()>& condition);
    static void Click(Vec2 at);
    static void Drag(Vec2 from, Vec2 to, int frames = 10);

    /// Makes a live copy of a template written as content is, with the game's parts to use.
    static Ref<Node> Make(const std::string& yaml, const Ref<Node>& parent = nullptr);
    /// The same on a canvas.
    static Ref<Node> MakeOnCanvas(const std::string& yaml);

    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    /// An empty folder that goes with the test.
    const std::filesystem::path& Scratch() const { return scratch_; }

    /// An owner for listeners and tasks.
    Object self;

private:
    std::vector<std::string> errors_;
    std::filesystem::path scratch_;
};

/// The folder that holds bin/ and assets/.
std::filesystem::path BuildFolder();
std::filesystem::path ProjectFolder();

struct ShellResult {
    int status;
    std::string output;  ///< standard output and error together
};
ShellResult Shell(const std::string& command);
